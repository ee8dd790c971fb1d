#pragma once
// Frame step 7: steps every enabled animator in creation order (state machines, behaviours,
// events, root motion), then runs the inverse-kinematics pass of each of them.
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class Animator;

class AnimationSystem : public Subsystem {
 public:
  /// Made by `engine.system<AnimationSystem>()`; animators register themselves when created.
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}

  void Animate(float dt) override;
  /// Joins at the next animation step; a destroyed animator drops out by itself.
  void Register(Animator& animator);

 private:
  Engine& engine_;
  std::vector<Ref<Animator>> animators_;  // creation order
  std::vector<Ref<Animator>> joining_;
};

}  // namespace engine
