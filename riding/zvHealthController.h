#pragma once
// The framework's health controller: the package's, announcing each change of its maximum.
#include "platform/engine/Event.h"
#include "platform/packages/vHealthController.h"

namespace com::brennix::games {

class zvHealthController : public packages::vHealthController {
 public:
  /// Raised with the new maximum after each ChangeMaxHealth.
  engine::Event<float> onChangeMaxHealth;

  /// The package's change, then onChangeMaxHealth(value).
  void ChangeMaxHealth(int value) override;
};

}  // namespace com::brennix::games
