#pragma once
// Owns the frames of running routines and resumes them at their points of the frame.
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  /// Runs the routine to its first wait and keeps it; returns an empty handle if it finished at once.
  RoutineHandle Start(Component& owner, Routine routine, int64_t frame);
  void Stop(RoutineHandle h);
  void StopAll(const Component& owner);
  bool Running(RoutineHandle h) const;
  /// Step 6: routines waiting for the next frame, seconds, a condition or an operation.
  void ResumeFrame(int64_t frame, double scaledNow, double realNow);
  /// Step 10: routines waiting for the end of the frame.
  void ResumeEndOfFrame(int64_t frame);
  size_t running() const { return live_; }

 private:
  struct Slot {
    Routine::Handle handle;
    Component* owner = nullptr;
    int64_t suspendedFrame = 0;
    uint32_t generation = 1;
    bool live = false;
    bool resuming = false;  // its frame is on the stack: a stop waits for the resume to return
    bool stopRequested = false;
  };
  struct Entry {
    uint32_t slot;
    uint32_t generation;  // a stopped routine's slot may be reused while its entry waits
  };
  bool ready(const Slot& s, int64_t frame, double scaledNow, double realNow) const;
  /// Resumes and files the routine again, or frees it when it finished.
  void resume(Entry e, int64_t frame);
  void free(uint32_t slot);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> waiting_, endOfFrame_, scratch_;
  size_t live_ = 0;
};

}  // namespace engine
