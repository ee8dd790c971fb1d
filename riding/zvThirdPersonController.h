#pragma once
// The framework's controller: crouching only on the ground and out of actions.
#include "platform/packages/vThirdPersonController.h"
#include "riding/zvThirdPersonAnimator.h"

extern template class packages::vThirdPersonController<com::brennix::games::zvThirdPersonAnimator>;

namespace com::brennix::games {

class zvThirdPersonController : public packages::vThirdPersonController<zvThirdPersonAnimator> {
 public:
  /// Grounded and out of a custom action: after the auto-crouch, stands up when crouching and the
  /// ceiling allows it, else crouches and stops sprinting.
  void Crouch() override;
};

}  // namespace com::brennix::games
