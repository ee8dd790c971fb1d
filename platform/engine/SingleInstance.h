#pragma once
// A class's one known instance (its static `instance`), kept as a weak reference in the
// engine's context: empty once that object is destroyed, and gone with the engine, so
// "set if none is live" works after a scene reload and a relaunch starts with none.
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace engine {

template <class T>
class SingleInstance {
 public:
  /// The live instance of this run, or nullptr (also when no engine runs).
  static T* Get() {
    if (!Engine::Exists()) return nullptr;
    const Slot* s = Engine::Get().context().find<Slot>();
    return s ? s->ref.get() : nullptr;
  }
  /// The live instance, else the first found in the loaded scenes (inactive ones too), which
  /// becomes the instance; nullptr when there is none.
  static T* GetOrFind() {
    if (T* live = Get()) return live;
    if (!Engine::Exists()) return nullptr;
    T* found = Engine::Get().FindObjectOfType<T>(true);
    if (found) Set(found);
    return found;
  }
  /// Makes `c` the instance when none is live; returns whether it did.
  static bool SetIfNone(T& c) {
    if (Get()) return false;
    Set(&c);
    return true;
  }
  /// Makes `c` the instance whatever was there (the last one wins); nullptr clears it.
  static void Set(T* c) {
    if (Engine::Exists()) Engine::Get().context().get<Slot>().ref = c;
  }
  /// Clears it when it is `c`.
  static void Release(const T& c) {
    if (Get() == &c) Set(nullptr);
  }

 private:
  struct Slot {
    Ref<T> ref;
  };
};

}  // namespace engine
