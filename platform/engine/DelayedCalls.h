#pragma once
// Delayed calls on scaled time, in order of due time then of scheduling.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class DelayedCalls {
 public:
  void Schedule(Component& owner, const MethodKey& key, MethodCall call, double due, float rate);
  /// Object destruction after a delay.
  void ScheduleDestroy(SceneObject& o, double due);
  /// Cancels the owner's calls of `key` (all of them when key is null).
  void Cancel(const Component& owner, const MethodKey* key);
  bool Has(const Component& owner, const MethodKey* key) const;
  /// Runs every call due at `now`; calls scheduled while running wait for a later pass.
  void RunDue(double now);
  size_t pending() const { return live_; }

 private:
  // A call sits in a reused slot; the heap orders small plain entries that name their slot,
  // one entry per slot, so scheduling moves no closures and allocates nothing once warm.
  struct Call {
    Component* owner = nullptr;  // null for a destruction
    Ref<SceneObject> target;
    MethodKey key;
    MethodCall call = nullptr;
    float rate = -1.f;
    bool cancelled = false;
  };
  struct Entry {
    double due;
    uint64_t seq;
    uint32_t slot;
  };
  static bool later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  static bool earlier(const Entry& a, const Entry& b) { return later(b, a); }
  uint32_t take();
  void push(double due, uint32_t slot) { place({due, ++seq_, slot}); }
  void place(Entry e);
  void placeSoon(Entry e);
  void pushHeap(Entry e);
  bool empty() const { return soonHead_ == soon_.size() && heap_.empty(); }
  const Entry& first() const { return soonHead_ < soon_.size() ? soon_[soonHead_] : heap_.front(); }
  Entry popFirst();
  bool matches(const Call& c, const Component& owner, const MethodKey* key) const;

  std::vector<Call> calls_;
  std::vector<uint32_t> freeSlots_;
  // The calls due first sit sorted in a short run read from soonHead_, each before every call
  // of the heap: a call due before all others is placed and taken without a heap walk.
  static constexpr size_t kSoon = 32;
  std::vector<Entry> soon_;
  size_t soonHead_ = 0;
  std::vector<Entry> heap_;
  std::vector<Entry> deferred_;  // due, but scheduled during the running pass
  uint64_t seq_ = 0;
  size_t live_ = 0;
};

}  // namespace engine
