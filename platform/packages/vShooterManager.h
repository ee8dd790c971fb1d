#pragma once
// The character's firearms: the weapons in each hand, shots and reloads through the active one,
// and what the character's input and inverse kinematics ask of it.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/packages/vShooterWeapon.h"

namespace packages {

class vShooterManager : public vMonoBehaviour {
 public:
  /// The weapons held in the right and the left hand (either may be empty).
  engine::Ref<vShooterWeapon> rWeapon;
  engine::Ref<vShooterWeapon> lWeapon;
  /// Hand inverse kinematics on the left and right hand while a weapon is held.
  bool useLeftIK = true;
  bool useRightIK = true;
  /// Melee attacks allowed while a firearm is active.
  bool canUseMeleeWeakAttack = false;
  bool canUseMeleeStrongAttack = false;
  bool canUseMeleeBlock = false;
  /// Degrees between the aim reference's forward and the aim direction still counted as aligned.
  float aimAlignLimit = 60.f;

  /// The active weapon: the right one when active, else the left one when active, else null.
  vShooterWeapon* CurrentWeapon() const;
  /// A weapon is active and can fire now.
  bool CanShotWithFirearm() const;
  /// Fires the active weapon at `aimPoint`; an empty clip starts a reload.
  bool Shoot(engine::Vector3 aimPoint);
  /// Reloads the active weapon.
  bool ReloadWeapon();
  /// A shot was fired within the last shot interval.
  bool isShooting() const;
  /// The active weapon's animator ids, 0 without one.
  int GetShotID() const;
  int GetUpperBodyID() const;
  int GetMoveSetID() const;

 private:
  double lastShotTime_ = -1e9;
};

}  // namespace packages
