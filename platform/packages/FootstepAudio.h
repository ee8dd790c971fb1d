#pragma once
// A character's steps: a soft scuff at each stride while it moves on the ground on its own
// feet, the strides longer and the scuffs louder the faster it goes. The character motor adds
// it to its object when it starts.
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace packages {

class vMotorCore;

class FootstepAudio : public engine::Component {
 public:
  /// Metres from one foot's plant to the other's at walking (up to 1.5 m/s) and at running
  /// (5 m/s and faster) speed.
  float walkStride = 0.7f;
  float runStride = 1.25f;

  /// Counts the strides of `motor`, part of `owner` (a component on this object).
  void Follow(const vMotorCore& motor, engine::Component& owner);
  engine::AudioSource* source() const { return source_.get(); }

  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  const vMotorCore* motor_ = nullptr;
  engine::Ref<engine::Component> owner_;
  engine::Ref<engine::AudioSource> source_;
  float walked_ = 0;  // metres into the current stride
  bool leftFoot_ = false;
};

}  // namespace packages
