#pragma once
// The framework's motor: it knows the character's vehicle rider, leaves the capsule to the rider
// while seated, turns at once, checks the ceiling before standing and recomputes fall damage.
#include "platform/engine/Object.h"
#include "platform/packages/vThirdPersonMotor.h"
#include "riding/zvCharacter.h"
#include "riding/zvVehicleAssistant.h"

extern template class packages::vThirdPersonMotor<com::brennix::games::zvCharacter>;

namespace com::brennix::games {

class zvVehicleRider;

class zvThirdPersonMotor : public packages::vThirdPersonMotor<zvCharacter> {
 public:
  /// The rider on the same object, taken at start (may be empty).
  engine::Ref<zvVehicleRider> ktxVehicleRider;

  /// A rider exists and is available.
  bool IsVehicleRiderAvailable() const;
  /// Available and on action (boarding, seated or leaving).
  bool IsVehicleRiderOnAction() const;
  /// The kind of the vehicle ridden while on action, else None.
  zvVehicleAssistant::VehicleType RidingVehicleType() const;
  /// Current stamina back to the maximum.
  void ResetStamina() { currentStamina = maxStamina; }
  /// On landing: (int)((highest height - height - fallMinHeight) x factor) as a damage that ignores hit
  /// reactions, unless the landing was slow, the minimum height is 0, an action runs or the factor is 0.
  void KTXCheckFallDamage(float minHeight, float minVerticalVelocity);

  void OnStarted() override;
  void OnPhysicsStep() override;
  void ControlCapsuleHeight() override;
  void RotateToDirection(engine::Vector3 direction, bool immediate) override;
  bool CanExitCrouch(bool checkByForce) override;
  void CheckFallDamage() override { KTXCheckFallDamage(fallMinHeight, fallMinVerticalVelocity); }

 private:
  bool wasOnAction_ = false;
};

}  // namespace com::brennix::games
