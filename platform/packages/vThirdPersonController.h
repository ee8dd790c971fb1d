#pragma once
// The package's controller: the actions the input asks of the motor.
#include "platform/packages/vThirdPersonAnimator.h"

namespace packages {

/// `Base` is an animator layer (vThirdPersonAnimator).
template <class Base>
class vThirdPersonController : public Base {
 public:
  /// The crouch button: toggles crouching; under a ceiling the character stays down.
  virtual void Crouch() {
    this->AutoCrouch();
    if (this->isCrouching && this->CanExitCrouch(true)) {
      this->SetCrouch(false);
    } else {
      this->SetCrouch(true);
    }
  }
  /// Sprints while the button is held.
  virtual void Sprint(bool on) { vMotorCore::Sprint(on); }
  virtual void Strafe() { vMotorCore::Strafe(); }
  virtual bool Jump() { return vMotorCore::Jump(); }
  virtual bool Roll() { return vMotorCore::Roll(); }
};

}  // namespace packages
