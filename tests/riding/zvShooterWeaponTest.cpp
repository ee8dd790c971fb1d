/*
 * Checks which movement states keep IK on for a weapon. The riding weapon has one flag for each
 * pairing of three locomotions with three stances, while the package weapon it is compared with
 * has no IK when flying or crawling.
 */
#include <gtest/gtest.h>

#include "riding/zvShooterWeapon.h"

namespace com::brennix::games {
namespace {

using Locomotion = zvShooterWeapon::Locomotion;
using Stance = zvShooterWeapon::Stance;

// Ties a flag, held as a pointer to member, to the one state it should govern, so a single loop
// can switch off any of them by name-free access.
struct Flag {
  bool zvShooterWeapon::*member;
  Locomotion locomotion;
  Stance stance;
};

const Flag kFlags[] = {
    {&zvShooterWeapon::useIkOnIdle, Locomotion::Idle, Stance::Standing},
    {&zvShooterWeapon::useIkOnFree, Locomotion::Free, Stance::Standing},
    {&zvShooterWeapon::useIkOnStrafe, Locomotion::Strafe, Stance::Standing},
    {&zvShooterWeapon::useIkOnFlyingIdle, Locomotion::Idle, Stance::Flying},
    {&zvShooterWeapon::useIkOnFlyingFree, Locomotion::Free, Stance::Flying},
    {&zvShooterWeapon::useIkOnFlyingStrafe, Locomotion::Strafe, Stance::Flying},
    {&zvShooterWeapon::useIkOnCrawlingIdle, Locomotion::Idle, Stance::Crawling},
    {&zvShooterWeapon::useIkOnCrawlingFree, Locomotion::Free, Stance::Crawling},
    {&zvShooterWeapon::useIkOnCrawlingStrafe, Locomotion::Strafe, Stance::Crawling},
};

TEST(zvShooterWeaponTest, EachFlagGovernsItsOwnMovementState) {
  zvShooterWeapon defaults;
  for (const Flag& f : kFlags) EXPECT_TRUE(defaults.UseIK(f.locomotion, f.stance)) << "all on by default";
  // Each round turns one flag off on a fresh weapon and asks about all nine states. Only the row
  // whose address equals that of the flag turned off may answer false, so two swapped flags would
  // fail.
  for (const Flag& off : kFlags) {
    zvShooterWeapon w;
    w.*off.member = false;
    for (const Flag& f : kFlags)
      EXPECT_EQ(w.UseIK(f.locomotion, f.stance), &f != &off)
          << "flag " << (&off - kFlags) << " asked about state " << (&f - kFlags);
  }
}

TEST(zvShooterWeaponTest, ThePackageWeaponAloneDropsIKWhenFlyingOrCrawling) {
  // The base type shows what the riding weapon's extra flags change: there the same flying and
  // crawling states answer true by default.
  packages::vShooterWeapon base;
  EXPECT_TRUE(base.UseIK(Locomotion::Strafe, Stance::Standing));
  EXPECT_FALSE(base.UseIK(Locomotion::Idle, Stance::Flying));
  EXPECT_FALSE(base.UseIK(Locomotion::Free, Stance::Crawling));
  EXPECT_FALSE(base.isLeftWeapon);
}

}  // namespace
}  // namespace com::brennix::games
