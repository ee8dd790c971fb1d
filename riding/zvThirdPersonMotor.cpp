/*
 * Adapts the character motor to riding. The rider component found at start tells it when the
 * character is on a vehicle, and then the capsule is left alone and the fall height keeps being
 * reset. It also handles turning, the crouch exit and fall damage, which reads the height that the
 * physics step maintains.
 */
#include "riding/zvThirdPersonMotor.h"

#include <cmath>

#include "riding/zvVehicleRider.h"

template class packages::vThirdPersonMotor<com::brennix::games::zvCharacter>;

namespace com::brennix::games {

using engine::Quaternion;
using engine::Vector3;

bool zvThirdPersonMotor::IsVehicleRiderAvailable() const {
  const zvVehicleRider* r = ktxVehicleRider.get();
  return r && r->IsAvailable();
}

bool zvThirdPersonMotor::IsVehicleRiderOnAction() const {
  return IsVehicleRiderAvailable() && ktxVehicleRider->isOnAction;
}

zvVehicleAssistant::VehicleType zvThirdPersonMotor::RidingVehicleType() const {
  // On action implies a live rider, so the dereference below needs no check of its own.
  if (!IsVehicleRiderOnAction()) return zvVehicleAssistant::VehicleType::None;
  const zvVehicleAssistant* v = ktxVehicleRider->vehicleAssistant.get();
  return v ? v->vehicleType : zvVehicleAssistant::VehicleType::None;
}

void zvThirdPersonMotor::OnStarted() {
  packages::vThirdPersonMotor<zvCharacter>::OnStarted();
  ktxVehicleRider = GetComponent<zvVehicleRider>();
}

void zvThirdPersonMotor::OnPhysicsStep() {
  // Riding down a hill is no fall: the highest height follows the character while it rides
  // and starts again where it leaves the seat.
  const bool onAction = IsVehicleRiderOnAction();
  // wasOnAction_ adds one step after the ride ends, so a fall is measured from the exit height;
  // this runs before the base step.
  if (onAction || wasOnAction_) heightReached = transform().position().y;
  wasOnAction_ = onAction;
  packages::vThirdPersonMotor<zvCharacter>::OnPhysicsStep();
}

void zvThirdPersonMotor::ControlCapsuleHeight() {
  if (!IsVehicleRiderOnAction()) packages::vThirdPersonMotor<zvCharacter>::ControlCapsuleHeight();
}

void zvThirdPersonMotor::RotateToDirection(Vector3 direction, bool /*immediate*/) {
  // Turning in the air needs jumpAndRotate.
  if (customAction || (!isGrounded && !jumpAndRotate) || isRagdolled() || isSliding) return;
  Vector3 d{direction.x, 0, direction.z};
  // A direction too short to normalize becomes zero, and the next line then keeps the current
  // facing.
  d = d.sqrMagnitude() < 0.00001f * 0.00001f ? Vector3{} : d.normalized();
  if (d.sqrMagnitude() == 0) d = transform().forward();
  const Vector3 euler = transform().eulerAngles();
  // Yaw is measured from +z towards +x: direction (1, 0, 0) gives 90 degrees and (0, 0, 1) gives
  // 0. Pitch and roll are carried over from the current rotation.
  const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
  const Quaternion q = Quaternion::Euler(engine::Mathf::WrapAngle(euler.x), yaw, engine::Mathf::WrapAngle(euler.z));
  if (auto* rb = rigidbody.get())
    rb->setRotation(q);
  else
    transform().setRotation(q);
}

bool zvThirdPersonMotor::CanExitCrouch(bool checkByForce) {
  if (isCrouching && !checkByForce) return true;
  return ceilingClear();
}

void zvThirdPersonMotor::KTXCheckFallDamage(float minHeight, float minVerticalVelocity) {
  // Falling velocity is negative, so a value above the minimum is a slow landing.
  if (verticalVelocity > minVerticalVelocity || minHeight == 0 || customAction || fallDamageFactor == 0) return;
  // A fall from 10 to 2 with a minimum of 3 leaves 5; a factor of 10 makes that 50 damage.
  const float h = heightReached - transform().position().y - minHeight;
  if (h <= 0) return;
  packages::vDamage d;
  d.damageValue = static_cast<int>(h * fallDamageFactor);
  d.ignoreHitReaction = true;
  d.damageType = "Fall";
  TakeDamage(d);
}

}  // namespace com::brennix::games
