#pragma once
// Routines: C++20 coroutines returned by member functions and resumed by the engine.
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; ... } }
//   auto handle = StartRoutine(Blink());
// A routine stops when its owner's object is deactivated or destroyed, or through its handle.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/ComponentPool.h"

namespace engine {

class AsyncOperation;
class RoutineScheduler;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, Operation };

/// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;  // scaled or real time at which it resumes
  std::function<bool()> predicate{};
  std::shared_ptr<AsyncOperation> operation{};
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    // Frames of routines started together sit side by side, so a frame's pass walks them in order.
    static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ComponentPool::Free(p, size); }
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  /// Hands the coroutine frame over (to the scheduler).
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

namespace detail {
template <WaitKind K>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  // The kind alone: the scheduler lets go of a condition or an operation once its wait ends.
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait.kind = K; }
  void await_resume() const noexcept {}
};
double ScaledNow();
double RealNow();
}  // namespace detail

/// Resumes in the next frame.
using NextFrame = detail::SimpleWait<WaitKind::NextFrame>;
/// Resumes after the frame has been rendered.
using WaitForEndOfFrame = detail::SimpleWait<WaitKind::EndOfFrame>;

/// Resumes once `seconds` of scaled time have passed (zero: the next frame).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{WaitKind::Seconds, detail::ScaledNow() + seconds, {}, {}};
  }
  void await_resume() const noexcept {}
};

/// Resumes once `seconds` of unscaled time have passed; a frozen game does not hold it.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{WaitKind::SecondsRealtime, detail::RealNow() + seconds, {}, {}};
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first frame in which the predicate holds (checked once per frame).
/// The predicate may capture only what needs no destructor (this, pointers, references,
/// plain values): g++ 12 destroys the temporaries of a co_await operand twice, so a
/// capture that owns memory would be freed twice. Check members of `this` instead.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "a WaitUntil condition must capture only this, pointers, references or plain values");
  F predicate;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{WaitKind::Until, 0, std::function<bool()>(predicate), {}};
  }
  void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

/// Resumes once an asynchronous operation (a scene load) is done.
struct WaitForOperation {
  std::shared_ptr<AsyncOperation> operation;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = RoutineWait{WaitKind::Operation, 0, {}, std::move(operation)}; }
  void await_resume() const noexcept {}
};

/// Stops the routine it was returned for; empty handles and finished routines are ignored.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  bool empty() const { return generation_ == 0; }
  /// True while the routine has not finished or been stopped.
  bool running() const;
  void Stop();
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
