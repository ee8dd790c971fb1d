#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below; the
// per-frame ones (frame, physics step, late frame, contacts, focus, inverse
// kinematics, immediate-mode interface) only for classes that override them.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/ComponentPool.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

/// The optional argument of a named message.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

enum Hook : uint32_t {
  HookFrame = 1u << 0,
  HookPhysicsStep = 1u << 1,
  HookLateFrame = 1u << 2,
  HookImmediateGui = 1u << 3,
  HookInverseKinematics = 1u << 4,
  HookFocus = 1u << 5,
  HookTriggerEnter = 1u << 6,
  HookTriggerStay = 1u << 7,
  HookTriggerExit = 1u << 8,
  HookCollisionEnter = 1u << 9,
  HookCollisionExit = 1u << 10,
  HookParticleCollision = 1u << 11,
};

/// Key of a delayed call: the member function it calls, compared by value.
struct MethodKey {
  unsigned char bytes[2 * sizeof(void*)] = {};
  bool operator==(const MethodKey&) const = default;
  template <class T>
  static MethodKey Of(void (T::*m)()) {
    static_assert(sizeof(m) <= sizeof(MethodKey::bytes));
    MethodKey k;
    std::memcpy(k.bytes, &m, sizeof(m));
    return k;
  }
};

class Component;
/// Calls, on a component, the member function a key names.
using MethodCall = void (*)(Component&, const MethodKey&);

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;
  static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { ComponentPool::Free(p, size); }

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  uint32_t hooks() const { return hookMask_; }
  /// Started, enabled and active: receives the per-frame hooks.
  bool runnableFlag() const { return runnable_; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle hooks.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // Per-frame and event hooks, dispatched only where overridden.
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnLateFrame() {}
  virtual void OnImmediateGui() {}
  virtual void OnInverseKinematics(int /*layer*/) {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnParticleCollision(SceneObject& /*other*/) {}

  // Delayed calls, on scaled time, keyed by the method they call. They survive
  // deactivation and die with the component; several may be pending per method.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    scheduleCall(MethodKey::Of(method), &CallMethod<T>, delay, -1.f);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    scheduleCall(MethodKey::Of(method), &CallMethod<T>, delay, rate);
  }
  /// Cancels every pending call of that method.
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    MethodKey k = MethodKey::Of(method);
    cancelCalls(&k);
  }
  /// Cancels every pending call of this component.
  void CancelInvoke() { cancelCalls(nullptr); }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    MethodKey k = MethodKey::Of(method);
    return hasCalls(&k);
  }
  bool IsInvoking() const { return hasCalls(nullptr); }

  // Routines.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Named messages (sent to an object or broadcast to it and its children).
  void ReceiveMessage(std::string name, std::function<void(const MessageArg&)> handler);
  template <class T>
  void ReceiveMessage(std::string name, void (T::*m)()) {
    ReceiveMessage(std::move(name), [this, m](const MessageArg&) { (static_cast<T*>(this)->*m)(); });
  }
  template <class T>
  void ReceiveMessage(std::string name, void (T::*m)(const std::string&)) {
    ReceiveMessage(std::move(name), [this, m](const MessageArg& a) {
      if (auto* s = std::get_if<std::string>(&a)) (static_cast<T*>(this)->*m)(*s);
    });
  }
  template <class T>
  void ReceiveMessage(std::string name, void (T::*m)(int)) {
    ReceiveMessage(std::move(name), [this, m](const MessageArg& a) {
      if (auto* i = std::get_if<int>(&a)) (static_cast<T*>(this)->*m)(*i);
    });
  }
  template <class T>
  void ReceiveMessage(std::string name, void (T::*m)(float)) {
    ReceiveMessage(std::move(name), [this, m](const MessageArg& a) {
      if (auto* f = std::get_if<float>(&a)) (static_cast<T*>(this)->*m)(*f);
    });
  }
  /// Runs the handler for `name`; returns true if this component has one.
  bool DeliverMessage(std::string_view name, const MessageArg& arg);

 private:
  friend class SceneObject;
  friend class Engine;
  // A plain function per method type: a pending call holds no closure, so scheduling allocates nothing.
  template <class T>
  static void CallMethod(Component& c, const MethodKey& key) {
    void (T::*m)();
    std::memcpy(&m, key.bytes, sizeof(m));
    (static_cast<T&>(c).*m)();
  }
  void scheduleCall(const MethodKey& key, MethodCall call, float delay, float rate);
  void cancelCalls(const MethodKey* key);
  bool hasCalls(const MethodKey* key) const;

  struct MessageHandler {
    std::string name;
    std::function<void(const MessageArg&)> fn;
  };

  SceneObject* object_ = nullptr;
  uint32_t hookMask_ = 0;
  bool enabled_ = true;
  bool awakened_ = false;      // OnCreated ran
  bool enabledCalled_ = false; // OnEnabled ran without a matching OnDisabled
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool runnable_ = false;      // started, enabled and active: gets per-frame hooks
  std::unique_ptr<std::vector<MessageHandler>> messages_;  // most components take none
};

/// Which per-frame and event hooks T overrides, found at compile time.
template <class T>
constexpr uint32_t HookMaskOf() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= HookFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) m |= HookPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) m |= HookLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnImmediateGui), void (Component::*)()>) m |= HookImmediateGui;
  if constexpr (!std::is_same_v<decltype(&T::OnInverseKinematics), void (Component::*)(int)>) m |= HookInverseKinematics;
  if constexpr (!std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>) m |= HookFocus;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) m |= HookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) m |= HookTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>) m |= HookTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>) m |= HookCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>) m |= HookCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::OnParticleCollision), void (Component::*)(SceneObject&)>) m |= HookParticleCollision;
  return m;
}

}  // namespace engine
