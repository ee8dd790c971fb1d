#include "platform/engine/DelayedCalls.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

void DelayedCalls::push(Call c) {
  heap_.push_back(std::move(c));
  std::push_heap(heap_.begin(), heap_.end(), later);
  ++live_;
}

void DelayedCalls::Schedule(Component& owner, const MethodKey& key, std::function<void()> fn, double due, float rate) {
  push(Call{due, ++seq_, &owner, {}, key, std::move(fn), rate, false});
}

void DelayedCalls::ScheduleDestroy(SceneObject& o, double due) {
  push(Call{due, ++seq_, nullptr, Ref<SceneObject>(o), {}, {}, -1.f, false});
}

void DelayedCalls::Cancel(const Component& owner, const MethodKey* key) {
  for (auto* calls : {&heap_, &deferred_})
    for (Call& c : *calls)
      if (!c.cancelled && c.owner == &owner && (!key || c.key == *key)) {
        c.cancelled = true;
        c.fn = nullptr;
        --live_;
      }
}

bool DelayedCalls::Has(const Component& owner, const MethodKey* key) const {
  auto match = [&](const Call& c) { return !c.cancelled && c.owner == &owner && (!key || c.key == *key); };
  return std::any_of(heap_.begin(), heap_.end(), match) || std::any_of(deferred_.begin(), deferred_.end(), match);
}

void DelayedCalls::RunDue(double now) {
  uint64_t horizon = seq_;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Call c = std::move(heap_.back());
    heap_.pop_back();
    if (c.cancelled) continue;
    if (c.seq > horizon) {
      deferred_.push_back(std::move(c));
      continue;
    }
    --live_;
    if (!c.owner) {
      if (SceneObject* o = c.target.get()) Engine::Get().Destroy(*o);
      continue;
    }
    if (c.rate > 0) {
      // Re-armed before the call so that the call may cancel itself.
      Call next = c;
      next.due = c.due + c.rate;
      next.seq = ++seq_;
      push(std::move(next));
    }
    c.fn();
  }
  for (Call& c : deferred_) {
    heap_.push_back(std::move(c));
    std::push_heap(heap_.begin(), heap_.end(), later);
  }
  deferred_.clear();
}

}  // namespace engine
