/*
 * A struck object without a rigid body is ignored; as an impulse, 10 lifts 5 kg by 2 m/s.
 */
#include "world/ParticleCollisionForce.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace world {

void ParticleCollisionForce::OnParticleCollision(engine::SceneObject& other) {
  if (engine::Rigidbody* body = other.GetComponent<engine::Rigidbody>())
    body->AddForce(engine::Vector3::up() * forceMagnitude, engine::ForceMode::Impulse);
}

}  // namespace world
