#pragma once
// On a particle system: a rigid body one of its particles hits is pushed upwards.
#include "platform/engine/Component.h"

namespace world {

class ParticleCollisionForce : public engine::Component {
 public:
  /// The upward impulse, newton-seconds.
  float forceMagnitude = 10;

  void OnParticleCollision(engine::SceneObject& other) override;
};

}  // namespace world
