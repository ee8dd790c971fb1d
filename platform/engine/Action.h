#pragma once
// A callback without arguments, bound weakly to the component that owns it: once the
// owner is destroyed (its scene unloaded) running it does nothing. Callbacks that
// outlive a scene (ad callbacks kept by the SDK, listeners) are held as these.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace engine {

class Action {
 public:
  Action() = default;
  /// Unbound: runs as long as it exists.
  Action(std::function<void()> fn) : fn_(std::move(fn)) {}
  Action(const Component* owner, std::function<void()> fn)
      : owner_(owner ? owner->life() : nullptr), bound_(owner != nullptr), fn_(std::move(fn)) {}
  template <class T>
  Action(T* owner, void (T::*method)()) : Action(owner, [owner, method] { (owner->*method)(); }) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  /// False once a bound owner is gone.
  bool live() const { return fn_ && (!bound_ || (owner_ && owner_->alive)); }
  void operator()() const {
    if (live()) fn_();
  }

 private:
  LifeHandle owner_;
  bool bound_ = false;
  std::function<void()> fn_;
};

}  // namespace engine
