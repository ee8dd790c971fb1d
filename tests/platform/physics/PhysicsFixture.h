#pragma once
// The smallest physics scenes: an engine stepping one fixed step per frame, builders for
// static boxes and bodies, and a recorder that writes every contact hook it receives.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {

/// Appends "<object> <hook> <other object>" for every contact hook.
class ContactRecorder : public Component {
 public:
  explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
  void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
  void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("collision-enter", *c.collider);
    last = c;
    lastContacts.assign(c.contacts.begin(), c.contacts.end());
  }
  void OnCollisionExit(const Collision& c) override { Note("collision-exit", *c.collider); }
  Collision last;
  std::vector<ContactPoint> lastContacts;

 private:
  void Note(const char* what, Collider& other) { log_.push_back(name() + " " + what + " " + other.name()); }
  std::vector<std::string>& log_;
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;
  PhysicsTest() { engine.time().fixedDeltaTime = kStep; }
  PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }
  /// Frames of exactly one fixed step each.
  void Steps(int n) { Frames(n, kStep); }

  SceneObject& Object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    SceneObject& o = scene().CreateObject(name, parent);
    o.transform().setPosition(position);
    return o;
  }
  BoxCollider& AddBox(SceneObject& o, Vector3 size, bool trigger = false) {
    auto* b = o.AddComponent<BoxCollider>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return *b;
  }
  SceneObject& StaticBox(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
    SceneObject& o = Object(name, position);
    AddBox(o, size, trigger);
    return o;
  }
  /// A dynamic (or kinematic) ball of radius 0.5.
  SceneObject& Ball(const std::string& name, Vector3 position, bool kinematic = false) {
    SceneObject& o = Object(name, position);
    o.AddComponent<SphereCollider>();
    o.AddComponent<Rigidbody>()->setIsKinematic(kinematic);
    return o;
  }
  ContactRecorder& Record(SceneObject& o) { return *o.AddComponent<ContactRecorder>(trace); }
  std::vector<std::string> TakeTrace() {
    std::vector<std::string> t;
    t.swap(trace);
    return t;
  }
};

}  // namespace engine::test
