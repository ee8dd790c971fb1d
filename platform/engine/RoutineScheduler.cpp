#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
}

// Inlined into the frame pass: a call per resume would cost as much as the resume.
[[gnu::always_inline]] inline void RoutineScheduler::resume(Entry e, int64_t frame) {
  slots_[e.slot].resuming = true;
  slots_[e.slot].handle.resume();
  Slot& s = slots_[e.slot];  // the routine may have started others, moving the slots
  s.resuming = false;
  if (s.stopRequested || s.handle.done()) {
    free(e.slot);
    return;
  }
  s.suspendedFrame = frame;
  (s.handle.promise().wait.kind == WaitKind::EndOfFrame ? endOfFrame_ : waiting_).push_back(e);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, int64_t frame) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  uint32_t idx;
  if (!freeSlots_.empty()) {
    idx = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    idx = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[idx];
  s.handle = h;
  s.owner = &owner;
  s.live = true;
  s.stopRequested = false;
  ++live_;
  uint32_t gen = s.generation;
  resume({idx, gen}, frame);
  if (!slots_[idx].live || slots_[idx].generation != gen) return {};
  return RoutineHandle(idx, gen);
}

void RoutineScheduler::free(uint32_t idx) {
  Slot& s = slots_[idx];
  if (s.handle) s.handle.destroy();
  s.handle = {};
  s.owner = nullptr;
  s.live = false;
  s.stopRequested = false;
  ++s.generation;
  --live_;
  freeSlots_.push_back(idx);
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!Running(h)) return;
  // A frame on the stack (this routine's, or one that started the routine now running) is
  // freed once its resume returns.
  if (slots_[h.slot()].resuming) {
    slots_[h.slot()].stopRequested = true;
    return;
  }
  free(h.slot());
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].owner == &owner) Stop(RoutineHandle(i, slots_[i].generation));
}

bool RoutineScheduler::Running(RoutineHandle h) const {
  return !h.empty() && h.slot() < slots_.size() && slots_[h.slot()].live &&
         slots_[h.slot()].generation == h.generation() && !slots_[h.slot()].stopRequested;
}

bool RoutineScheduler::ready(const Slot& s, int64_t frame, double scaledNow, double realNow) const {
  if (s.suspendedFrame >= frame) return false;  // never in the frame it suspended
  const RoutineWait& w = s.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame: return true;
    case WaitKind::Seconds: return scaledNow >= w.until;
    case WaitKind::SecondsRealtime: return realNow >= w.until;
    case WaitKind::Until: return !w.predicate || w.predicate();
    case WaitKind::Operation: return !w.operation || w.operation->isDone();
  }
  return true;
}

void RoutineScheduler::ResumeFrame(int64_t frame, double scaledNow, double realNow) {
  scratch_.swap(waiting_);
  for (const Entry& e : scratch_) {
    const Slot& s = slots_[e.slot];
    if (s.generation != e.generation) continue;  // freeing a slot moves its generation on
    bool go;
    if (s.handle.promise().wait.kind == WaitKind::NextFrame) {
      go = s.suspendedFrame < frame;  // the common wait runs no game code
    } else {
      // A condition is game code: it may stop this very routine, whose frame holds it.
      slots_[e.slot].resuming = true;
      go = ready(s, frame, scaledNow, realNow);
      slots_[e.slot].resuming = false;
      if (slots_[e.slot].stopRequested) {
        free(e.slot);
        continue;
      }
      if (go) {
        RoutineWait& w = slots_[e.slot].handle.promise().wait;
        w.predicate = nullptr;
        w.operation.reset();
      }
    }
    if (go)
      resume(e, frame);
    else
      waiting_.push_back(e);
  }
  scratch_.clear();
}

void RoutineScheduler::ResumeEndOfFrame(int64_t frame) {
  scratch_.swap(endOfFrame_);
  for (const Entry& e : scratch_) {
    if (slots_[e.slot].generation != e.generation) continue;
    resume(e, frame);
  }
  scratch_.clear();
}

}  // namespace engine
