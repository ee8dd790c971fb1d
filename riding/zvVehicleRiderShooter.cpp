/*
 * Extends the melee rider with firearms, keeping a small saved state across the ride. Boarding
 * stores the hand flags and, when weapons are locked on board, the throw manager's visibility;
 * RestoreShooter puts them back when the action ends or is interrupted. In between, OnFrame
 * updates the upper body's turn and the weapon pose, while OnInverseKinematics sets hand and foot
 * goals and may switch the hand flags off. The shooterSaved_ flag ties the two ends together, so a
 * restore without a matching boarding changes nothing.
 */
#include "riding/zvVehicleRiderShooter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"
#include "riding/zvCarAssistant.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/KTXMath.h"

namespace com::brennix::games {

namespace {

bool Held(const engine::Ref<packages::vShooterWeapon>& w) { return w && w->object().activeInHierarchy(); }

/// Yaw in degrees made positive (0..360).
float PositiveYaw(engine::Vector3 dir) {
  // With x first and z second the angle is measured from +z towards +x: (1, 0, 0) gives 90, while
  // (-1, 0, 0) gives -90 and is returned as 270.
  float y = std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg;
  return y < 0 ? y + 360.f : y;
}

}  // namespace

zvVehicleRiderShooter::zvVehicleRiderShooter() {
  rotationMagnitudeHash = engine::Animator::StringToHash("RotationMagnitude");
}

void zvVehicleRiderShooter::TakeCombatParts() {
  zvVehicleRiderMelee::TakeCombatParts();
  shooterMeleeInput = GetComponent<zvShooterMeleeInput>();
  shooterManager = GetComponent<packages::vShooterManager>();
  drawHideShooterWeapons = GetComponent<packages::vDrawHideShooterWeapons>();
  throwManager = object().GetComponentInChildren<packages::vThrowManager>(true);
}

float zvVehicleRiderShooter::RotationMagnitude() const {
  return animator_ ? animator_->GetFloat(rotationMagnitudeHash) : 0.f;
}
void zvVehicleRiderShooter::RotationMagnitude(float value) {
  if (animator_) animator_->SetFloat(rotationMagnitudeHash, value);
}

// Replaces the melee test instead of adding to it: a rider holding only a melee weapon counts as
// unarmed here.
bool zvVehicleRiderShooter::HasWeapon() {
  return shooterManager && (Held(shooterManager->rWeapon) || Held(shooterManager->lWeapon));
}

void zvVehicleRiderShooter::EnterEntry() {
  zvVehicleRiderMelee::EnterEntry();
  if (!isOnAction) return;
  if (packages::vShooterManager* m = shooterManager.get()) {
    // Taken before riding starts, because OnInverseKinematics later overwrites both flags while
    // the driver steers.
    oldUseLeftIK = m->useLeftIK;
    oldUseRightIK = m->useRightIK;
  }
  if (packages::vDrawHideShooterWeapons* dh = drawHideShooterWeapons.get()) {
    if (hideWeaponsWhenEnter && lockShooterWeaponsOnBoard && HasWeapon()) dh->HideWeapons();
    dh->lockDrawHideInput = lockShooterWeaponsOnBoard;
  }
  if (throwManager && lockShooterWeaponsOnBoard) {
    // RestoreShooter tests the same option before using this value, so lockShooterWeaponsOnBoard
    // has to stay unchanged for the length of a ride.
    oldThrowManagerVisible = throwManager->isVisible();
    throwManager->SetVisible(false);
  }
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(lockShooterWeaponsOnBoard);
  shooterSaved_ = true;
}

void zvVehicleRiderShooter::RestoreShooter() {
  if (!shooterSaved_) return;
  // Cleared first, so a second call, such as an interruption after a normal exit, cannot write old
  // values over newer settings.
  shooterSaved_ = false;
  if (drawHideShooterWeapons) drawHideShooterWeapons->lockDrawHideInput = false;
  if (throwManager && lockShooterWeaponsOnBoard) throwManager->SetVisible(oldThrowManagerVisible);
  if (zvShooterMeleeInput* input = shooterMeleeInput.get()) {
    input->SetLockShooterInput(false);
    input->ResetCustomIKAdjustState();
  }
  if (packages::vShooterManager* m = shooterManager.get()) {
    m->useLeftIK = oldUseLeftIK;
    m->useRightIK = oldUseRightIK;
  }
}

void zvVehicleRiderShooter::ExitActionState(bool byRagdoll) {
  if (isOnAction) RestoreShooter();
  zvVehicleRiderMelee::ExitActionState(byRagdoll);
}

void zvVehicleRiderShooter::Interrupt() {
  zvVehicleRiderMelee::Interrupt();
  RestoreShooter();
}

void zvVehicleRiderShooter::OnFrame() {
  zvVehicleRiderMelee::OnFrame();
  if (!IsAvailable() || !isOnAction || VehicleRiderState() != VehicleRidingState::Riding) return;
  UpdateHeadTrackAngle();
  // Repeated on each riding frame, so a release made elsewhere lasts no longer than the next
  // frame, and any attack or block flag is cleared again.
  LockMeleeInput(true);
  zvShooterMeleeInput* input = shooterMeleeInput.get();
  if (!input) return;
  if (!HasWeapon()) {
    input->ResetCustomIKAdjustState();
    return;
  }
  const std::string& state = input->isAiming ? ikAdjustRidingAiming : ikAdjustRiding;
  // An empty name sets nothing and leaves the current adjustment in place.
  if (!state.empty()) input->SetCustomIKAdjustState(state);
}

void zvVehicleRiderShooter::UpdateHeadTrackAngle() {
  if (!headTrack || !tr) return;
  engine::Vector3 head = tr->position() + tr->up() * ridingCapsuleColliderHeight;
  engine::Vector3 look = headTrack->currentLookPosition - head;
  // Both yaws are 0..360: across north the plain difference is 360 off, so wrap it first.
  float delta = engine::Mathf::WrapAngle(PositiveYaw(look) - PositiveYaw(tr->forward()));
  // A look yaw of 10 against a body yaw of 350 gives -340, which wraps to 20; limits of -15 and 15
  // would then store 15. The clamp needs minAngleX to be no greater than maxAngleX.
  RotationMagnitude(std::clamp(delta, headTrack->minAngleX, headTrack->maxAngleX));
}

void zvVehicleRiderShooter::OnInverseKinematics(int layer) {
  if (layer != 0 || !IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry || !animator_) return;
  engine::Animator& a = *animator_;
  zvShooterMeleeInput* input = shooterMeleeInput.get();
  // While a weapon is being equipped or reloaded the hands are left alone and only the feet get
  // goals. A rider without this input counts as doing neither.
  if (!input || (!input->isEquipping && !input->isReloading())) {
    if (packages::vShooterManager* m = shooterManager.get()) {
      auto* car = dynamic_cast<zvCarAssistant*>(vehicleAssistant.get());
      bool steering = car && car->carController && !KTXMath::IsCircaZero(car->carController->steerInput);
      if (HasWeapon() && vehicleEntry->canDrive && steering) {
        m->useLeftIK = m->useRightIK = false;
      } else {
        m->useLeftIK = oldUseLeftIK;
        m->useRightIK = oldUseRightIK;
      }
    }
    bool shooting = (shooterManager && shooterManager->isShooting()) || (input && input->isAiming);
    if (lockShooterWeaponsOnBoard && shooting)
      OnIKHandsShooting(a);
    else
      OnIKHands(a);
  }
  OnIKFeet(a);
}

void zvVehicleRiderShooter::OnIKHandsShooting(engine::Animator& a) {
  VehicleEntrySeat* seat = Seat();
  if (!seat) return;
  packages::vShooterWeapon* weapon = shooterManager ? shooterManager->CurrentWeapon() : nullptr;
  bool leftHanded = weapon && weapon->isLeftWeapon;
  bool steering = seat->seatState == VehicleSeatState::Occupied && vehicleEntry->canDrive;
  // Here steering means sitting in an occupied driving seat, whatever the wheel's input. With a
  // right-handed weapon the left hand takes its goal and the right is let go; no weapon gives the
  // same result, since leftHanded is then false.
  SetIKGoal(a, engine::AvatarIKGoal::LeftHand, seat->ikLeftHand.get(), steering && !leftHanded);
  SetIKGoal(a, engine::AvatarIKGoal::RightHand, seat->ikRightHand.get(), steering && leftHanded);
}

}  // namespace com::brennix::games
