#pragma once
// The framework's character input, with its own roll condition.
#include "platform/packages/vMonoBehaviour.h"
#include "platform/packages/vThirdPersonInput.h"
#include "riding/zvThirdPersonController.h"

extern template class packages::vThirdPersonInput<packages::vMonoBehaviour,
                                                  com::brennix::games::zvThirdPersonController>;

namespace com::brennix::games {

class zvThirdPersonInput : public packages::vThirdPersonInput<packages::vMonoBehaviour, zvThirdPersonController> {
 public:
  /// Grounded, moving, out of actions, with more stamina than a roll takes, not jumping or sliding;
  /// while rolling only when the base allows another roll.
  bool RollConditions() const override;
};

}  // namespace com::brennix::games
