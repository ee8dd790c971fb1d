#pragma once
// The riding framework's only calls up into the open world. World components fill these
// slots when they start, bound weakly to themselves; every call is skipped while its slot
// is empty or its owner is gone, so the framework runs (and is tested) without the world.
#include <functional>

#include "platform/engine/Component.h"

namespace com::brennix::games {

class zvRidingLinks {
 public:
  /// One slot: the call and the component that provides it.
  template <class... Args>
  struct Link {
    engine::LifeHandle owner;
    std::function<void(Args...)> call;
    /// Fills the slot for as long as `provider` lives.
    void Set(const engine::Component& provider, std::function<void(Args...)> fn) {
      owner = provider.life();
      call = std::move(fn);
    }
    void Clear() {
      owner.reset();
      call = nullptr;
    }
    bool present() const { return owner && owner->alive && call; }
    /// Calls it when present; returns whether it did.
    bool operator()(Args... args) const {
      if (!present()) return false;
      call(args...);
      return true;
    }
  };

  /// The door checker: the player got into (OnEnter) or out of (OnExit) a car.
  Link<> doorCheckerOnEnter, doorCheckerOnExit;
  /// Makes the mission manager's on-screen control group `index` block raycasts and interactable again.
  Link<int> restoreControlGroup;

  /// The slots of the running engine: empty at each launch, gone with the engine.
  static zvRidingLinks& world();
};

}  // namespace com::brennix::games
