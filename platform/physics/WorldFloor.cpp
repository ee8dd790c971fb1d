#include "platform/physics/WorldFloor.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/ResetPoint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// The outermost body that carries `body` (itself when nothing does).
Rigidbody& Carrier(Rigidbody& body) {
  Rigidbody* top = &body;
  for (Transform* t = body.transform().parent(); t; t = t->parent())
    if (auto* rb = t->object().GetComponent<Rigidbody>()) top = rb;
  return *top;
}

}  // namespace

bool WorldFloor::PutBack(Rigidbody& body) const {
  Rigidbody& rb = Carrier(body);
  const Vector3 at = rb.position();
  const ResetPoint* nearest = nullptr;
  float best = 0;
  for (const ResetPoint* p : Engine::Get().FindObjectsOfType<ResetPoint>()) {
    const Vector3 d = p->transform().position() - at;
    const float flat = d.x * d.x + d.z * d.z;
    if (!nearest || flat < best) {
      nearest = p;
      best = flat;
    }
  }
  if (!nearest) return false;
  // The bodies it carries (itself among them) keep their places on it.
  const Quaternion back = Quaternion::Inverse(rb.rotation());
  const Vector3 to = nearest->transform().position();
  const Quaternion turn = nearest->transform().rotation();
  for (Rigidbody* b : rb.object().GetComponentsInChildren<Rigidbody>()) {
    const Vector3 offset = back * (b->position() - at);
    const Quaternion pose = back * b->rotation();
    b->setVelocity({});
    b->setAngularVelocity({});
    b->setPosition(to + turn * offset);
    b->setRotation(turn * pose);
  }
  Log::Info(rb.object().name() + " fell below the world and is put back at " + nearest->object().name());
  return true;
}

void WorldFloor::OnPhysicsStep() {
  // Bodies are read by index: none joins or leaves the world while they are put back.
  const std::vector<BodyProxy*>& bodies = PhysicsWorld::Get().impl().bodies;
  for (size_t i = 0; i < bodies.size(); ++i) {
    Rigidbody& rb = bodies[i]->rb;
    if (!rb.isKinematic() && rb.position().y < height) PutBack(rb);
  }
}

}  // namespace engine
