#include "platform/packages/vShooterWeapon.h"

namespace packages {

bool vShooterWeapon::UseIK(Locomotion locomotion, Stance stance) const {
  if (stance != Stance::Standing) return false;
  switch (locomotion) {
    case Locomotion::Idle: return useIkOnIdle;
    case Locomotion::Free: return useIkOnFree;
    case Locomotion::Strafe: return useIkOnStrafe;
  }
  return false;
}

}  // namespace packages
