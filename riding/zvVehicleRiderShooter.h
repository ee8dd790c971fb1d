#pragma once
// The player's rider: firearms stay or go on board as set, the head turns the upper body
// towards the look ("RotationMagnitude") while riding, and the hands follow the steering
// goals, or the aim while shooting from the seat.
#include <string>

#include "platform/packages/vDrawHideShooterWeapons.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vThrowManager.h"
#include "riding/zvVehicleRiderMelee.h"

namespace com::brennix::games {

class zvShooterMeleeInput;

class zvVehicleRiderShooter : public zvVehicleRiderMelee {
 public:
  zvVehicleRiderShooter();

  /// Weapons are hidden and shooting locked while on board.
  bool lockShooterWeaponsOnBoard = false;
  /// Inverse-kinematics adjustment states while riding with a weapon, and while aiming.
  std::string ikAdjustRiding = "CarRiding";
  std::string ikAdjustRidingAiming = "CarRidingAiming";
  bool oldUseLeftIK = true, oldUseRightIK = true;
  engine::Ref<zvShooterMeleeInput> shooterMeleeInput;
  engine::Ref<packages::vShooterManager> shooterManager;
  engine::Ref<packages::vDrawHideShooterWeapons> drawHideShooterWeapons;
  engine::Ref<packages::vThrowManager> throwManager;
  bool oldThrowManagerVisible = false;
  int rotationMagnitudeHash = 0;

  virtual float RotationMagnitude() const;
  virtual void RotationMagnitude(float value);
  /// The hand opposite the weapon's on the seat's steering goal while shooting.
  virtual void OnIKHandsShooting(engine::Animator& animator);
  /// The look's yaw from the body, wrapped and kept within the head track's limits, into "RotationMagnitude".
  virtual void UpdateHeadTrackAngle();

  bool HasWeapon() override;
  void EnterEntry() override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;
  void OnFrame() override;
  void OnInverseKinematics(int layer) override;

 protected:
  void TakeCombatParts() override;

 private:
  /// Weapons, throw manager, shooter input and hand flags back as they were before boarding.
  void RestoreShooter();
  bool shooterSaved_ = false;
};

}  // namespace com::brennix::games
