#pragma once
// The riders' shooter weapon: the package weapon with its hand inverse kinematics also
// governed while flying and crawling.
#include "platform/packages/vShooterWeapon.h"

namespace com::brennix::games {

class zvShooterWeapon : public packages::vShooterWeapon {
 public:
  bool useIkOnFlyingIdle = true;
  bool useIkOnFlyingFree = true;
  bool useIkOnFlyingStrafe = true;
  bool useIkOnCrawlingIdle = true;
  bool useIkOnCrawlingFree = true;
  bool useIkOnCrawlingStrafe = true;

  /// Standing states follow the package's flags; flying and crawling ones follow these six.
  bool UseIK(Locomotion locomotion, Stance stance) const override;
};

}  // namespace com::brennix::games
