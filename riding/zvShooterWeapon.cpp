/*
 * Decides whether hand inverse kinematics applies, using the weapon's own six flags for flying and
 * crawling and the package's answer for standing.
 */
#include "riding/zvShooterWeapon.h"

namespace com::brennix::games {

bool zvShooterWeapon::UseIK(Locomotion locomotion, Stance stance) const {
  auto pick = [locomotion](bool idle, bool free, bool strafe) {
    switch (locomotion) {
      case Locomotion::Idle: return idle;
      case Locomotion::Free: return free;
      case Locomotion::Strafe: return strafe;
    }
    // Reached when locomotion matches no case, which leaves the hands unsolved.
    return false;
  };
  switch (stance) {
    case Stance::Flying: return pick(useIkOnFlyingIdle, useIkOnFlyingFree, useIkOnFlyingStrafe);
    case Stance::Crawling: return pick(useIkOnCrawlingIdle, useIkOnCrawlingFree, useIkOnCrawlingStrafe);
    case Stance::Standing: break;
  }
  // Standing breaks out of the switch to get here.
  return vShooterWeapon::UseIK(locomotion, stance);
}

}  // namespace com::brennix::games
