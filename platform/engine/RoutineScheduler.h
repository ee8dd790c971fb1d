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
  void ResumeEndOfFrame();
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
  /// Where a routine goes after a resume.
  enum class After : uint8_t { Gone, Waits, WaitsEndOfFrame };
  bool ready(const Slot& s, int64_t frame, double scaledNow, double realNow) const;
  /// Resumes the routine; frees it when it finished or was stopped.
  After resume(Entry e);
  /// Files the routine in the list of what it waits for.
  void file(Entry e, After after);
  void free(uint32_t slot);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> waiting_, endOfFrame_, scratch_;
  size_t live_ = 0;
};

}  // namespace engine
