#pragma once
// Delayed calls on scaled time, in order of due time then of scheduling.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class DelayedCalls {
 public:
  void Schedule(Component& owner, const MethodKey& key, std::function<void()> fn, double due, float rate);
  /// Object destruction after a delay.
  void ScheduleDestroy(SceneObject& o, double due);
  /// Cancels the owner's calls of `key` (all of them when key is null).
  void Cancel(const Component& owner, const MethodKey* key);
  bool Has(const Component& owner, const MethodKey* key) const;
  /// Runs every call due at `now`; calls scheduled while running wait for a later pass.
  void RunDue(double now);
  size_t pending() const { return live_; }

 private:
  struct Call {
    double due;
    uint64_t seq;
    Component* owner;  // null for a destruction
    Ref<SceneObject> target;
    MethodKey key;
    std::function<void()> fn;
    float rate;
    bool cancelled;
  };
  static bool later(const Call& a, const Call& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  void push(Call c);

  std::vector<Call> heap_;
  std::vector<Call> deferred_;  // due, but scheduled during the running pass
  uint64_t seq_ = 0;
  size_t live_ = 0;
};

}  // namespace engine
