#pragma once
// The package's animator layer: each frame the motor's state becomes animator parameters and
// the locomotion state.
#include "platform/packages/vThirdPersonMotor.h"

namespace packages {

/// `Base` is a motor (vThirdPersonMotor).
template <class Base>
class vThirdPersonAnimator : public Base {
 public:
  void OnFrame() override { this->UpdateAnimatorParameters(); }
};

}  // namespace packages
