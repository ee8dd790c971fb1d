#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
}

// Inlined into the frame pass: a call per resume would cost as much as the resume.
[[gnu::always_inline]] inline RoutineScheduler::After RoutineScheduler::resume(Entry e) {
  slots_[e.slot].resuming = true;
  slots_[e.slot].handle.resume();
  Slot& s = slots_[e.slot];  // the routine may have started others, moving the slots
  s.resuming = false;
  if (s.stopRequested || s.handle.done()) {
    free(e.slot);
    return After::Gone;
  }
  return s.handle.promise().wait.kind == WaitKind::EndOfFrame ? After::WaitsEndOfFrame : After::Waits;
}

void RoutineScheduler::file(Entry e, After after) {
  if (after != After::Gone) (after == After::WaitsEndOfFrame ? endOfFrame_ : waiting_).push_back(e);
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
  // Only a routine started in a frame can be met again in that frame's pass.
  s.suspendedFrame = frame;
  ++live_;
  uint32_t gen = s.generation;
  file({idx, gen}, resume({idx, gen}));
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
  // Kept entries are packed in place; the routines the pass starts are filed after its first
  // `n` entries, and wait for the next frame.
  const size_t n = waiting_.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    const Entry e = waiting_[i];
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
    const After after = go ? resume(e) : After::Waits;
    if (after == After::Waits)
      waiting_[kept++] = e;
    else if (after == After::WaitsEndOfFrame)
      endOfFrame_.push_back(e);
  }
  waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(kept), waiting_.begin() + static_cast<std::ptrdiff_t>(n));
}

void RoutineScheduler::ResumeEndOfFrame() {
  scratch_.swap(endOfFrame_);
  for (const Entry& e : scratch_) {
    if (slots_[e.slot].generation != e.generation) continue;
    file(e, resume(e));
  }
  scratch_.clear();
}

}  // namespace engine
