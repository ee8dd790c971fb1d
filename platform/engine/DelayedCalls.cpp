/*
 * Stores delayed calls and delayed destructions and runs those that are due. The details stay in a
 * slot of calls_, while a small entry naming the slot waits in the sorted run soon_ or in heap_.
 * RunDue takes entries from the front and frees their slots. Cancel just marks the slot, which is
 * reused once its entry has come out.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

uint32_t DelayedCalls::take() {
  if (freeSlots_.empty()) {
    // Growing calls_ moves its elements, so take references to slots after this call.
    calls_.emplace_back();
    return static_cast<uint32_t>(calls_.size() - 1);
  }
  uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return slot;
}

void DelayedCalls::pushHeap(Entry e) {
  heap_.push_back(e);
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::place(Entry e) {
  if (heap_.empty() || earlier(e, heap_.front()))
    placeSoon(e);
  else
    pushHeap(e);
}

void DelayedCalls::placeSoon(Entry e) {
  if (soon_.size() - soonHead_ >= kSoon) {
    // Full: its latest call moves to the heap, where it becomes the first.
    pushHeap(soon_.back());
    soon_.pop_back();
    // With the run ending at 9, the heap starting at 12 and a new call due at 10, the 9 is now the
    // heap's front, so the 10 must go to the heap too.
    if (!earlier(e, heap_.front())) {
      pushHeap(e);
      return;
    }
  }
  if (soonHead_ > kSoon) {
    soon_.erase(soon_.begin(), soon_.begin() + static_cast<std::ptrdiff_t>(soonHead_));
    soonHead_ = 0;
  }
  auto begin = soon_.begin() + static_cast<std::ptrdiff_t>(soonHead_);
  auto at = std::upper_bound(begin, soon_.end(), e, earlier);
  if (soonHead_ > 0 && at - begin < soon_.end() - at) {
    // Nearer the head: the calls before it step back into the taken space.
    std::move(begin, at, begin - 1);
    *(at - 1) = e;
    --soonHead_;
  } else {
    soon_.insert(at, e);
  }
}

DelayedCalls::Entry DelayedCalls::popFirst() {
  if (soonHead_ < soon_.size()) {
    Entry e = soon_[soonHead_++];
    if (soonHead_ == soon_.size()) {
      soon_.clear();
      soonHead_ = 0;
    }
    return e;
  }
  std::pop_heap(heap_.begin(), heap_.end(), later);
  Entry e = heap_.back();
  heap_.pop_back();
  return e;
}

void DelayedCalls::Schedule(Component& owner, const MethodKey& key, MethodCall call, double due, float rate) {
  uint32_t slot = take();
  Call& c = calls_[slot];
  c.owner = &owner;
  c.key = key;
  c.call = call;
  c.rate = rate;
  c.cancelled = false;
  push(due, slot);
  ++live_;
}

void DelayedCalls::ScheduleDestroy(SceneObject& o, double due) {
  uint32_t slot = take();
  Call& c = calls_[slot];
  c.owner = nullptr;
  c.target = Ref<SceneObject>(o);
  c.key = {};
  c.call = nullptr;
  c.rate = -1.f;
  c.cancelled = false;
  push(due, slot);
  ++live_;
}

bool DelayedCalls::matches(const Call& c, const Component& owner, const MethodKey* key) const {
  // Destructions have a null owner, so a component's cancel does not reach them.
  return !c.cancelled && c.owner == &owner && (!key || c.key == *key);
}

void DelayedCalls::Cancel(const Component& owner, const MethodKey* key) {
  // Free slots keep cancelled set, so only pending calls match.
  for (Call& c : calls_)
    if (matches(c, owner, key)) {
      c.cancelled = true;
      --live_;
    }
}

bool DelayedCalls::Has(const Component& owner, const MethodKey* key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return matches(c, owner, key); });
}

void DelayedCalls::RunDue(double now) {
  // If seq_ is 7 here, a call scheduled during the pass gets 8 or more and waits, so a call that
  // reschedules itself with no delay cannot loop forever.
  uint64_t horizon = seq_;
  while (!empty() && first().due <= now) {
    Entry e = popFirst();
    Call& c = calls_[e.slot];
    if (c.cancelled) {
      c.target.reset();
      freeSlots_.push_back(e.slot);
      continue;
    }
    if (e.seq > horizon) {
      deferred_.push_back(e);
      continue;
    }
    if (!c.owner) {
      --live_;
      c.cancelled = true;
      // The slot is emptied and freed before Destroy, so calls scheduled from there may reuse it.
      Ref<SceneObject> target = std::move(c.target);
      freeSlots_.push_back(e.slot);
      if (SceneObject* o = target.get()) Engine::Get().Destroy(*o);
      continue;
    }
    // The call may schedule (moving calls_), so it runs from copies.
    Component& owner = *c.owner;
    MethodKey key = c.key;
    MethodCall call = c.call;
    // The next due time counts from the last one, not from now, so late passes add no drift. Due
    // 1.0 at rate 0.1 with now 1.5 runs once; 1.1 waits for the next pass.
    if (c.rate > 0) {
      // Re-armed in its slot before the call so that the call may cancel itself.
      push(e.due + c.rate, e.slot);
    } else {
      --live_;
      c.cancelled = true;
      freeSlots_.push_back(e.slot);
    }
    call(owner, key);
  }
  for (const Entry& e : deferred_) place(e);
  deferred_.clear();
}

}  // namespace engine
