#pragma once
// The riders' draw/hide of firearms: the aim button may also draw a weapon at once while the
// character rides a vehicle, even with its input locked.
#include "platform/packages/vDrawHideShooterWeapons.h"

namespace com::brennix::games {

class zvDrawHideShooterWeapons : public packages::vDrawHideShooterWeapons {
 public:
  /// The shooter input exists with a weapon, no custom action runs, and the character either
  /// rides a vehicle or its input is not locked.
  bool CanDrawWeaponsImmediatelyByAim() const override;
};

}  // namespace com::brennix::games
