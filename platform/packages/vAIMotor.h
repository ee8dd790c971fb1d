#pragma once
// The package's AI motor in the character chain: the compiled AI motor, its AI update at the fixed
// step, the animator parameters each frame and the root-motion step after the animators.
#include "platform/packages/vAIMotorCore.h"

namespace packages {

/// `Base` is a character (vCharacter over a health controller).
template <class Base>
class vAIMotor : public Base, public vAIMotorCore {
 public:
  void OnStarted() override {
    Base::OnStarted();
    InitAIMotor(this->object());
  }
  void OnPhysicsStep() override { UpdateAI(); }
  void OnFrame() override {
    UpdateAnimatorParameters();
    UpdateAnimator();
  }
  void OnDestroyed() override {
    ReleaseAIMotor();
    Base::OnDestroyed();
  }

 protected:
  /// Each frame after the motor's parameters; controllers add their layers.
  virtual void UpdateAnimator() {}

  bool motorRagdolled() const override { return this->isRagdolled(); }
  bool motorDead() const override { return this->isDead(); }
  void motorTakeDamage(const vDamage& damage) override { this->TakeDamage(damage); }
  engine::Transform& motorTransform() const override { return this->transform(); }
};

}  // namespace packages
