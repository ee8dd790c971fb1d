/*
 * Covers how a routine ends and who owns its coroutine frame, and connects handles and time-based
 * waits to the running engine.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine's error ends that routine only, with one log line.
  try {
    // The coroutine calls this while the exception is being handled, so rethrowing lets the
    // clauses below sort it by type.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    // Clearing the source next leaves one owner, so the frame is destroyed once.
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const { return Engine::Exists() && Engine::Get().routines().Running(*this); }

void RoutineHandle::Stop() {
  if (Engine::Exists()) Engine::Get().routines().Stop(*this);
  // Empties this handle only; copies keep their generation and rely on the scheduler's check.
  generation_ = 0;
}

namespace detail {
double ScaledNow() { return Engine::Get().time().time; }
double RealNow() { return Engine::Get().time().realtimeSinceStartup; }
}  // namespace detail

}  // namespace engine
