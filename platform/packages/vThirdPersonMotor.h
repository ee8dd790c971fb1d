#pragma once
// The package's motor in the character chain: the compiled motor driven at the fixed step,
// with the character's footsteps.
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/FootstepAudio.h"
#include "platform/packages/vMotorCore.h"

namespace packages {

/// `Base` is a character (vCharacter over a health controller).
template <class Base>
class vThirdPersonMotor : public Base, public vMotorCore {
 public:
  void OnStarted() override {
    Base::OnStarted();
    InitMotor(this->object());
    FootstepAudio* steps = this->template GetComponent<FootstepAudio>();
    if (!steps) steps = this->object().template AddComponent<FootstepAudio>();
    steps->Follow(*this, *this);
  }
  void OnPhysicsStep() override { UpdateMotor(engine::Time::fixedDeltaTime()); }
  void OnDestroyed() override {
    ReleaseMotor();
    Base::OnDestroyed();
  }

 protected:
  bool motorRagdolled() const override { return this->isRagdolled(); }
  bool motorDead() const override { return this->isDead(); }
  void motorTakeDamage(const vDamage& damage) override { this->TakeDamage(damage); }
  engine::Transform& motorTransform() const override { return this->transform(); }
};

}  // namespace packages
