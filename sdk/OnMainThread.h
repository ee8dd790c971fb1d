#pragma once
// Ad networks may call back on any thread. Each answer is carried to the start of the
// main thread's next frame, and dropped if the component it is for is gone by then.
#include <functional>

#include "platform/engine/Object.h"

namespace sdk {

/// Thread-safe.
void PostToMainThread(std::function<void()> fn);

/// A callback that runs `fn(owner, args...)` on the main thread.
template <class T, class F>
auto OnMainThread(T* owner, F fn) {
  return [ref = engine::Ref<T>(owner), fn](auto... args) {
    PostToMainThread([ref, fn, args...] {
      if (T* o = ref.get()) fn(*o, args...);
    });
  };
}

}  // namespace sdk
