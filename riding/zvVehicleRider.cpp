/*
 * Moves a character from walking to seated and back, with the animator's state parameter as the
 * single record of which step it is in. On foot, each frame probes for a door; the enter key then
 * picks a seat, asks the vehicle, and parents the character to that seat. The late update follows
 * the running animation and, once the seat's state has played and ended, completes the enter or
 * the exit. Leaving takes either the animated path or the ragdoll path, and both end in
 * BackOnFoot, which restores the character and drops the vehicle. Vehicle calls must come before
 * that, because it clears the references they use. isOnAction stays true from a granted enter
 * until the exit completes or an interrupt ends it.
 */
#include "riding/zvVehicleRider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vInventory.h"
#include "platform/packages/vMotorCore.h"
#include "platform/physics/Physics.h"
#include "riding/VehicleEntryExtension.h"
#include "riding/zvRidingLinks.h"
#include "riding/zvThirdPersonInput.h"
#include "riding/zvVehicleAssistant.h"

namespace com::brennix::games {

namespace {

// Flattens a vector onto the ground plane with unit length, so (3, 5, 4) becomes (0.6, 0, 0.8). A
// vector pointing straight up or down has no heading and yields zero, which callers must test
// before building a rotation from it.
engine::Vector3 Horizontal(engine::Vector3 v) {
  engine::Vector3 h{v.x, 0, v.z};
  return h.magnitude() < 0.00001f ? engine::Vector3::zero() : h.normalized();
}

/// The on-screen control group that an exit makes usable again.
constexpr int kExitControlGroup = 5;

}  // namespace

zvVehicleRider::zvVehicleRider() {
  forceExitDamage.damageValue = 30;
  forceExitDamage.ignoreHitReaction = true;
  vehicleRidingModeHash = engine::Animator::StringToHash("VehicleRidingMode");
  vehicleRiderStateHash = engine::Animator::StringToHash("VehicleRiderState");
  animationSpeedHash_ = engine::Animator::StringToHash("AnimationSpeed");
}

// The pointer goes into the entry's own seat list, so it holds only while that entry lives and its
// list is not resized. Callers fetch it again in each method instead of storing it.
VehicleEntrySeat* zvVehicleRider::Seat() const {
  if (!vehicleEntry || seatIndex < 0 || seatIndex >= static_cast<int>(vehicleEntry->seatList.size())) return nullptr;
  return &vehicleEntry->seatList[static_cast<size_t>(seatIndex)];
}

// True for a collider that belongs to this character. The door probe receives this object as its
// filter, and the list it compares against is gathered in OnCreated.
bool zvVehicleRider::FilterCollider(engine::Collider* collider) {
  if (!collider) return false;
  return std::any_of(colliders.begin(), colliders.end(), [collider](const engine::Ref<engine::Collider>& c) { return c == collider; });
}

float zvVehicleRider::AnimationSpeed() const { return animator_ ? animator_->GetFloat(animationSpeedHash_) : 1.f; }
void zvVehicleRider::AnimationSpeed(float value) {
  if (animator_) animator_->SetFloat(animationSpeedHash_, value);
}

// The mode is kept as a float parameter and cut back to an integer on reading: Driving is stored
// as 2.0 and reads as 2, while a value of 1.9 would read as Riding. Without an animator the mode
// reads as None.
VehicleRidingMode zvVehicleRider::VehicleRidingModeState() const {
  return animator_ ? static_cast<VehicleRidingMode>(static_cast<int>(animator_->GetFloat(vehicleRidingModeHash)))
                   : VehicleRidingMode::None;
}
void zvVehicleRider::VehicleRidingModeState(VehicleRidingMode mode) {
  if (animator_) animator_->SetFloat(vehicleRidingModeHash, static_cast<float>(static_cast<int>(mode)));
}

// With no animator this reports None and the setter does nothing, so code that depends on the
// state sees a character on foot.
VehicleRidingState zvVehicleRider::VehicleRiderState() const {
  return animator_ ? static_cast<VehicleRidingState>(animator_->GetInt(vehicleRiderStateHash)) : VehicleRidingState::None;
}
void zvVehicleRider::VehicleRiderState(VehicleRidingState state) {
  if (animator_) animator_->SetInt(vehicleRiderStateHash, static_cast<int>(state));
}

void zvVehicleRider::OnCreated() {
  tr = &transform();
  colliders.clear();
  for (engine::Collider* c : object().GetComponentsInChildren<engine::Collider>(true)) colliders.emplace_back(c);
}

void zvVehicleRider::OnStarted() { Component::StartRoutine(StartUp()); }

// Until this has run to its end the rider stays unavailable, and the frame, late and
// inverse-kinematics updates all return early. If the character's parts cannot be found it stops
// before IsAvailable(true), which leaves the rider inert without an error.
engine::Routine zvVehicleRider::StartUp() {
  co_await engine::WaitForEndOfFrame{};
  tr = &transform();
  vehicleAssistant.reset();
  vehicleEntry.reset();
  seatIndex = -1;
  if (!FindCharacter()) co_return;
  isPlayer = true;
  hasInterrupted = false;
  ragdoll = GetComponent<packages::vRagdoll>();
  // Dying in the seat keeps the character seated; the ragdoll exit lets go first.
  if (ragdoll)
    ragdoll->SetDamageHold(*this, [](const engine::Component& c) { return static_cast<const zvVehicleRider&>(c).isOnAction; });
  headTrack = GetComponent<packages::vHeadTrack>();
  if (headTrack) {
    // Taken once on foot, because boarding sets these weights to zero and RestoreCharacter needs
    // the walking values to put back.
    oldHeadTrackFreeBodyWeight = headTrack->freeBodyWeight;
    oldHeadTrackStrafeBodyWeight = headTrack->strafeBodyWeight;
    oldHeadTrackAimingBodyWeight = headTrack->aimingBodyWeight;
  }
  // Remembered so that the two camera reset methods can return the input and the head tracking to
  // the character's own view.
  characterCamera = tpInput->cameraMain;
  if (packages::vInventory* inventory = object().GetComponentInChildren<packages::vInventory>(true)) {
    engine::Transform* parent = inventory->transform().parent();
    if (engine::Camera* cam = (parent ? parent->object() : inventory->object()).GetComponentInChildren<engine::Camera>(true))
      inventoryCamera = cam;
  }
  if (inventoryCamera) oldCullingMask = inventoryCamera->cullingMask;
  // The door probe runs up the capsule's straight part.
  float half = std::max(0.f, defaultCapsuleHeight_ / 2 - defaultCapsuleRadius_);
  // With a height of 2, a radius of 0.5 and a centre at y 1, half is 0.5 and the two origins lie
  // at y 1.5 and 0.5. A capsule no taller than its two radii gives half 0, so both origins meet at
  // the centre.
  doorCheckCaster.origin1 = defaultCapsuleCenter_ + engine::Vector3::up() * half;
  doorCheckCaster.origin2 = defaultCapsuleCenter_ - engine::Vector3::up() * half;
  IsAvailable(true);
  TakeCombatParts();
}

// Parts linked on the controller win over a search on the object. Animator, body and capsule are
// required, while health may be missing, which is why later uses of it check for null. The default
// capsule size read here is what the character gets back after a ride.
bool zvVehicleRider::FindCharacter() {
  tpInput = GetComponent<zvThirdPersonInput>();
  packages::vMotorCore* cc = Controller();
  if (!cc) return false;
  health_ = GetComponent<packages::vHealthController>();
  animator_ = cc->animator ? cc->animator.get() : object().GetComponentInChildren<engine::Animator>(true);
  body_ = cc->rigidbody ? cc->rigidbody.get() : GetComponent<engine::Rigidbody>();
  capsule_ = cc->capsule ? cc->capsule.get() : GetComponent<engine::CapsuleCollider>();
  if (!animator_ || !body_ || !capsule_) return false;
  defaultCapsuleHeight_ = cc->colliderHeightDefault;
  defaultCapsuleRadius_ = cc->colliderRadiusDefault;
  defaultCapsuleCenter_ = cc->colliderCenterDefault;
  return true;
}

packages::vMotorCore* zvVehicleRider::Controller() const { return tpInput ? tpInput->cc.get() : nullptr; }

// Switches the controller, input and physics between walking and being carried. It turns the
// capsule off for a ride but does not turn it back on, since RestoreCharacter must first return it
// to walking size.
void zvVehicleRider::SetCharacterRiding(bool riding) {
  if (packages::vMotorCore* cc = Controller()) {
    cc->isCrouching = cc->isJumping = cc->isSprinting = cc->isStrafing = false;
    cc->isGrounded = true;
    cc->ResetInputAnimatorParameters();
    cc->disableCheckGround = cc->disableAnimations = riding;
    cc->customAction = riding;
    cc->lockSetMoveSpeed = riding;
    cc->verticalVelocity = 0;
  }
  if (zvThirdPersonInput* input = tpInput.get()) {
    input->SetLockBasicInput(riding);
    input->lockMoveInput = riding;
    if (!riding) input->SetLockCameraInput(false);
  }
  if (body_) {
    // The velocity is cleared while the body is still dynamic, because a kinematic body would
    // ignore the change.
    if (riding) body_->setVelocity(engine::Vector3::zero());
    // A seated body is kinematic and without gravity, so it follows its parent, the seat, instead
    // of falling or being pushed.
    body_->setUseGravity(!riding);
    body_->setIsKinematic(riding);
  }
  if (riding) SetCapsuleEnable(capsule_.get(), false);
}

void zvVehicleRider::LockCharacterMovement(bool lock) {
  if (packages::vMotorCore* cc = Controller()) {
    cc->lockMovement = lock;
    cc->lockRotation = lock;
  }
  if (zvThirdPersonInput* input = tpInput.get()) {
    input->SetLockBasicInput(lock);
    input->lockMoveInput = lock;
  }
}

void zvVehicleRider::SetCameraState(const std::string& state) {
  zvThirdPersonInput* input = tpInput.get();
  if (!input) return;
  if (state.empty())
    input->ResetCameraState();
  else
    input->ChangeCameraState(state, true);
}

void zvVehicleRider::LockCharacterInput(bool lock) {
  lockInput = lock;
  if (zvThirdPersonInput* input = tpInput.get()) input->SetLockAllInput(lock);
}

float zvVehicleRider::NormalizedTime() const {
  return animator_ ? animator_->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.f;
}

// On foot this probes for a door and listens for the enter key; during a ride it listens for the
// exit key. The key counts only when a door is detected or a complete offer of vehicle, entry and
// seat exists.
void zvVehicleRider::OnFrame() {
  if (!IsAvailable() || !tpInput || !tpInput->enabled()) return;
  if (!isOnAction) {
    // The door probe runs here on foot, so the enter key works without the world's door checker.
    if (tr) doorCheckCaster.Cast(*tr, tr->forward(), doorLayerMask, engine::QueryTriggerInteraction::Collide, this, debugMode);
    bool offered = vehicleAssistant && vehicleEntry && seatIndex >= 0;
    if (doorCheckCaster.isDetected || offered) EnterInput();
  } else {
    // Applied again each frame, so a lock released elsewhere during the ride does not last.
    LockCharacterMovement(true);
    ExitInput();
  }
}

void zvVehicleRider::EnterInput() {
  if (enterInput.GetButtonDown()) EnterVehicle();
}

void zvVehicleRider::ExitInput() {
  if (exitInput.GetButtonDown()) ExitVehicle();
}

// Tries the current offer first and falls back to the door in front of the character. A seat found
// through a door is marked Reserved, whereas an offered seat is accepted without changing its
// state, which is why EnterEntry clears a seat only when it is Reserved.
bool zvVehicleRider::FindEntry() {
  if (vehicleAssistant && vehicleEntry && Seat() && vehicleAssistant->IsAvailable() &&
      vehicleAssistant->EnterEntryCondition() && Seat()->seatState == VehicleSeatState::None)
    return true;
  if (!doorCheckCaster.useCast || !tr) return false;
  // Cast again rather than trusting the frame's result, because EnterVehicle can also be called
  // from outside the frame update.
  doorCheckCaster.Cast(*tr, tr->forward(), doorLayerMask, engine::QueryTriggerInteraction::Collide, this, debugMode);
  engine::Collider* door = doorCheckCaster.isDetected ? doorCheckCaster.hit.collider.get() : nullptr;
  if (!door) {
    ForgetVehicle();
    return false;
  }
  zvVehicleAssistant* vehicle = door->object().GetComponentInParent<zvVehicleAssistant>();
  if (!vehicle || !vehicle->IsAvailable() || !vehicle->EnterEntryCondition()) {
    // The entry is left in place here; EnterVehicle sees it after the failed search and clears it
    // through ForgetVehicle.
    vehicleAssistant.reset();
    return false;
  }
  std::shared_ptr<zvVehicleEntry> entry;
  for (auto& e : vehicle->entryList)
    if (e && e->doorModel == &door->object()) {
      entry = e;
      break;
    }
  if (!entry) {
    ForgetVehicle();
    return false;
  }
  VehicleEntrySeat* seat = nullptr;
  int index = -1;
  if (!VehicleEntryExtension::TryGetEmptyEntrySeat(*entry, seat, index, true)) {
    ForgetVehicle();
    return false;
  }
  vehicleAssistant = vehicle;
  vehicleEntry = entry;
  seatIndex = index;
  seat->seatState = VehicleSeatState::Reserved;
  return true;
}

// The entry is cleared before its pointer is dropped, since afterwards there is nothing left to
// reach it by. Index and entry are reset together, so Seat() returns null from here on.
void zvVehicleRider::ForgetVehicle() {
  if (vehicleEntry) VehicleEntryExtension::Clear(*vehicleEntry);
  vehicleEntry.reset();
  vehicleAssistant.reset();
  seatIndex = -1;
}

// Works only from the None state, so a press during boarding, riding or leaving does nothing. A
// failed attempt also drops a remembered entry, so a stale offer is not tried again on the next
// press.
void zvVehicleRider::EnterVehicle() {
  if (VehicleRiderState() != VehicleRidingState::None || lockInput) return;
  if (health_ && health_->isDead()) return;
  if (EnterEntryCondition() && FindEntry()) {
    CheckChainedAction();
    EnterEntry();
  } else if (vehicleEntry) {
    ForgetVehicle();
  }
}

namespace {

float SeatAnimationSpeed(const zvVehicleRider& r) {
  const VehicleEntrySeat* seat = r.Seat();
  if (!r.IsMultiSeat() || !seat) return 1.f;
  // A duration set to 0, negative or non-finite would play at an infinite or backward rate.
  return std::isfinite(seat->duration) && seat->duration > 0 ? 1.f / seat->duration : 1.f;
}

}  // namespace

// From the vehicle's consent onwards the character belongs to the ride. Setting the state to Enter
// is what lets the late update drive the sequence, and that sequence calls EnterActionState when
// the seat animation ends.
void zvVehicleRider::EnterEntry() {
  if (VehicleRiderState() == VehicleRidingState::Enter) return;
  VehicleEntrySeat* seat = Seat();
  // Ask the vehicle first: a refused enter leaves the character as it was.
  if (!vehicleAssistant || !seat || !seat->seat || !vehicleAssistant->EnterEntry(vehicleEntry, *this)) {
    if (seat && seat->seatState == VehicleSeatState::Reserved) seat->seatState = VehicleSeatState::None;
    ForgetVehicle();
    return;
  }
  VehicleRiderState(VehicleRidingState::Enter);
  AnimationSpeed(SeatAnimationSpeed(*this));
  isOnAction = true;
  // The world pose is kept, so the character does not jump to the seat; root matching or the
  // spline carries it there, and it also moves along with the vehicle.
  transform().SetParent(&*seat->seat, true);
  SetCharacterRiding(true);
  LockCharacterMovement(true);
  SetCameraState(vehicleAssistant->boardingCameraState);
  PlaySeatAnimation(true);
  if (isPlayer) OnStartRiderEnter.Invoke();
}

// Starts with the approach animation when the entry has one with a target, otherwise directly with
// the seat's own animation. Both flags are cleared so that the snap and the end detection start
// fresh for this step.
void zvVehicleRider::PlaySeatAnimation(bool enter) {
  VehicleEntrySeat* seat = Seat();
  if (!animator_ || !vehicleEntry || !seat) return;
  const zvMatchTarget& match = enter ? vehicleEntry->enterMatchTarget : vehicleEntry->exitMatchTarget;
  if (match.matchTarget && !match.animation.empty())
    animator_->Play(match.animation, -1, 0);
  else
    animator_->Play(enter ? EnterAnimationName(seat->enterAnimation) : ExitAnimationName(seat->exitAnimation), -1, 0);
  matchSnapped_ = false;
  seatStateSeen_ = false;
}

void zvVehicleRider::OnLateFrame() {
  if (!IsAvailable() || !isOnAction || !animator_) return;
  VehicleRidingState state = VehicleRiderState();
  if (state == VehicleRidingState::Enter) SequenceEnterOrExit(true);
  else if (state == VehicleRidingState::Exit) SequenceEnterOrExit(false);
}

// Runs each late frame while entering or leaving, and acts on the state the animator is in. The
// approach state is steered to its target and then blended into the seat state; the seat state
// moves the character; any other state after the seat state means the step is done.
void zvVehicleRider::SequenceEnterOrExit(bool enter) {
  VehicleEntrySeat* seat = Seat();
  if (!seat || !vehicleEntry) return;
  engine::Animator& a = *animator_;
  engine::AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
  float t = info.normalizedTime;
  const zvMatchTarget& match = enter ? vehicleEntry->enterMatchTarget : vehicleEntry->exitMatchTarget;
  std::string_view seatState = enter ? EnterAnimationName(seat->enterAnimation) : ExitAnimationName(seat->exitAnimation);
  if (match.matchTarget && !match.animation.empty() && info.IsName(match.animation)) {
    seat->isPlayingAnimation = true;
    if (t >= 0.9f) {
      // While the cross-fade runs, the approach can still be the current state, for example at
      // 0.95, so without this the blend would restart every frame.
      if (matchSnapped_) return;  // one snap and one cross-fade per approach
      matchSnapped_ = true;
      engine::Transform& target = *match.matchTarget;
      engine::Vector3 facing = Horizontal(target.forward());
      // If the target points straight up or down it gives no heading, and the character keeps its
      // present rotation.
      transform().SetPositionAndRotation(target.position(), facing == engine::Vector3::zero()
                                                                 ? transform().rotation()
                                                                 : engine::Quaternion::LookRotation(facing));
      a.CrossFadeInFixedTime(seatState, 0.25f, 0);
    } else {
      MatchTarget(a, match.matchTarget->position(), match.matchTarget->rotation(), &*match.matchTarget, std::max(0.f, t),
                  weightMask, match.matchTime.start, match.matchTime.end);
    }
    return;
  }
  if (info.IsName(seatState)) {
    seat->isPlayingAnimation = true;
    seatStateSeen_ = true;
    // Normalized time runs on past 1 when a state holds or loops. A reading of 1.3 becomes 1,
    // which keeps the spline and curve lookups within their range.
    t = std::clamp(t, 0.f, 1.f);
    if (IsMultiSeat()) {
      MatchTarget(enter, t);
    } else if (enter) {
      MatchTarget(a, seat->seat->position(), seat->seat->rotation(), &*seat->seat, t, weightMask, seat->enterMatchTime.start,
                  seat->enterMatchTime.end);
    } else {
      MatchTarget(a, exitPosition, exitRotation, nullptr, t, weightMask, seat->exitMatchTime.start, seat->exitMatchTime.end);
    }
    return;
  }
  // The seat's own state played and is left: the step is over.
  if (!seatStateSeen_) return;
  seat->isPlayingAnimation = false;
  seatStateSeen_ = false;
  if (enter)
    EnterActionState();
  else
    ExitActionState(false);
}

// Skips the match while the base layer is blending or after the window has closed: with an end of
// 0.6, a time of 0.7 leaves the character to the animation.
void zvVehicleRider::MatchTarget(engine::Animator& animator, engine::Vector3 position, engine::Quaternion rotation,
                                 engine::Transform* /*target*/, float normalizedTime, engine::MatchTargetWeightMask mask,
                                 float startTime, float endTime) {
  if (animator.IsInTransition(0) || normalizedTime > endTime) return;
  animator.MatchTarget(position, rotation, mask, startTime, endTime);
}

void zvVehicleRider::MatchTarget(bool enter, float normalizedTime) {
  VehicleEntrySeat* seat = Seat();
  if (!seat || !vehicleAssistant || !vehicleAssistant->tr) return;
  const engine::Transform& vehicle = *vehicleAssistant->tr;
  // The spline lies in the vehicle's space and is converted each frame, so the path follows a
  // moving vehicle. Leaving walks it backwards: at time 0.25 the point at 0.75 is used.
  engine::Vector3 p = vehicle.TransformPoint(seat->spline.GetPoint(enter ? normalizedTime : 1 - normalizedTime));
  engine::Vector3 own = transform().eulerAngles();
  // The curve adds to the vehicle's heading, so a heading of 90 with a curve value of 30 gives
  // 120. Unlike the spline, the exit curve is read forwards in time. Pitch and roll stay the
  // character's own.
  float yaw = vehicle.eulerAngles().y + (enter ? seat->enterRotationCurve : seat->exitRotationCurve).Evaluate(normalizedTime);
  transform().SetPositionAndRotation(p, engine::Quaternion::Euler(own.x, yaw, own.z));
}

// Completes boarding: the vehicle is told, the character is set exactly on the seat, and the
// seated view and capsule are applied. The check for Riding keeps a repeated call from saving the
// seated camera values over the walking ones.
void zvVehicleRider::EnterActionState() {
  if (VehicleRiderState() == VehicleRidingState::Riding || !vehicleAssistant || !vehicleEntry) return;
  VehicleEntrySeat* seat = Seat();
  vehicleAssistant->EnterActionState(*this);
  transform().setLocalPosition(engine::Vector3::zero());
  transform().setLocalRotation(engine::Quaternion::identity());
  if (inventoryCamera && seat) {
    oldCullingMask = inventoryCamera->cullingMask;
    inventoryCamera->cullingMask |= 1u << engine::Layers::Vehicle;
    oldInventoryCameraPosition = inventoryCamera->transform().localPosition();
    oldInventoryCameraEuler = inventoryCamera->transform().localEulerAngles();
    inventoryCamera->transform().setLocalPosition(seat->inventoryCameraLocalPosition);
    inventoryCamera->transform().setLocalEulerAngles(seat->inventoryCameraLocalEuler);
  }
  if (headTrack) headTrack->freeBodyWeight = headTrack->strafeBodyWeight = headTrack->aimingBodyWeight = 0;
  seatedChangesApplied_ = true;
  LockCharacterMovement(true);
  // Resized before it is enabled, so the standing capsule does not appear inside the vehicle.
  SetCapsuleCollider(capsule_.get(), ridingCapsuleColliderHeight, ridingCapsuleColliderCenter);
  SetCapsuleEnable(capsule_.get(), true);
  AnimationSpeed(1);
  VehicleRiderState(VehicleRidingState::Riding);
  // The mode depends on the entry, not on the seat: everyone who boards through an entry with
  // canDrive set counts as driving.
  VehicleRidingModeState(vehicleEntry->canDrive ? VehicleRidingMode::Driving : VehicleRidingMode::Riding);
  hasInterrupted = false;
  OnStartAction.Invoke();
}

// Accepts a request only in the plain Riding state, so it is ignored during reverse, a gear change
// or a collision reaction.
void zvVehicleRider::ExitVehicle() {
  if (VehicleRiderState() != VehicleRidingState::Riding || lockInput) return;
  if (health_ && health_->isDead()) return;
  // Evaluated even when speed alone would force the exit, and when it succeeds it also stores the
  // position and rotation that the animated exit is matched to.
  bool clear = ExitEntryCondition(defaultCapsuleRadius_, defaultCapsuleHeight_);
  float vehicleSpeed = vehicleAssistant ? vehicleAssistant->Speed() : 0.f;
  // With the ragdoll option on and a limit of 5, a speed of 5 forces the exit while 4.9 with a
  // clear exit point does not. With the option off, only a blocked exit point forces it.
  bool forced = useForceExitRagdoll ? (vehicleSpeed >= minForceExitVehicleSpeed || !clear) : !clear;
  if (forced) {
    engine::Vector3 dir;
    if (vehicleEntry && vehicleEntry->exitCheckPoint) dir = Horizontal(vehicleEntry->exitCheckPoint->position() - transform().position());
    forceExitDamage.sender = vehicleAssistant ? vehicleAssistant->tr : nullptr;
    forceExitDamage.activeRagdoll = true;
    ExitByRagdoll(forceExitDamage, dir, exitRagdollForce);
  } else {
    ExitEntry(true);
  }
}

bool zvVehicleRider::ExitEntryCondition(float colliderRadius, float colliderHeight) {
  if (!vehicleAssistant || !vehicleAssistant->ExitEntryCondition()) return false;
  if (!vehicleEntry || !vehicleEntry->exitCheckPoint) return false;
  engine::Vector3 own = transform().position();
  engine::Vector3 to = vehicleEntry->exitCheckPoint->position() - own;
  float d = to.magnitude();
  engine::Vector3 n = to.normalized();
  engine::Vector3 dir{n.x, 0, n.z};
  // This lands above or below the exit point at the character's own height. For an offset of (3,
  // -4, 0) the length is 5 and the flattened direction (0.6, 0, 0), so the point lies 3 along x
  // with the height unchanged.
  engine::Vector3 point = own + dir * d;
  engine::RaycastHit hit;
  if (engine::Physics::SphereCast(point, colliderRadius, dir, hit, 0.01f, exitObstacleLayerMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
    if (debugMode) engine::Log::Warning("[KTX-VehicleRider]There is an obstacle on the Exit point");
    return false;
  }
  // Starts one capsule height above that point and looks down without limit, so the exit position
  // is the ground that was hit and not the marker itself.
  if (!engine::Physics::Raycast(point + engine::Vector3::up() * colliderHeight, -engine::Vector3::up(), hit,
                                engine::Physics::Infinity, exitGroundLayerMask, engine::QueryTriggerInteraction::Ignore)) {
    if (debugMode) engine::Log::Warning("[KTX-VehicleRider]There is no ground detected");
    return false;
  }
  exitPosition = hit.point;
  engine::Vector3 facing = Horizontal(vehicleEntry->exitCheckPoint->forward());
  exitRotation = facing == engine::Vector3::zero() ? engine::Quaternion::identity() : engine::Quaternion::LookRotation(facing);
  return true;
}

// Frees the character from the seat first, then either plays the exit or puts it down at once. The
// capsule stays off meanwhile, so it does not collide with the vehicle, and RestoreCharacter
// enables it again at the end.
void zvVehicleRider::ExitEntry(bool useAnimation) {
  if (VehicleRiderState() != VehicleRidingState::Riding) return;
  RestoreControls();
  LeaveSeat();
  SetCapsuleEnable(capsule_.get(), false);
  if (isPlayer) OnStartRiderExit.Invoke();
  if (!useAnimation) {
    // Put down outside, never at the vehicle's origin inside its body.
    if (ExitEntryCondition(defaultCapsuleRadius_, defaultCapsuleHeight_))
      transform().SetPositionAndRotation(exitPosition, exitRotation);
    else if (vehicleEntry && vehicleEntry->exitCheckPoint)
      transform().setPosition(vehicleEntry->exitCheckPoint->position());
    else if (vehicleAssistant && vehicleAssistant->tr)
      transform().setPosition(vehicleAssistant->tr->position());
    ExitActionState(false);
    return;
  }
  BeginExit();
}

void zvVehicleRider::RestoreControls() { zvRidingLinks::world().restoreControlGroup(kExitControlGroup); }

// Shared by the animated and the ragdoll exit. The Exit state makes the late update follow the
// animation; in a ragdoll exit the interrupt that comes next sets the state to None, so that
// sequence does not run.
void zvVehicleRider::BeginExit() {
  AnimationSpeed(SeatAnimationSpeed(*this));
  VehicleRiderState(VehicleRidingState::Exit);
  if (vehicleAssistant) vehicleAssistant->ExitEntry(vehicleEntry, *this, 0);
  LockCharacterMovement(true);
  if (vehicleAssistant) SetCameraState(vehicleAssistant->boardingCameraState);
  PlaySeatAnimation(false);
}

// The interrupt has to come before the damage: it clears isOnAction, which the ragdoll's damage
// hold reads, so the character can go limp. The check for an active ragdoll avoids a second
// activation when the damage has already caused one.
void zvVehicleRider::ExitByRagdoll(const packages::vDamage& damage, engine::Vector3 direction, float force) {
  RestoreControls();
  BeginExit();
  Interrupt();
  // The record is what makes this a ragdoll exit: its flag throws the character out limp.
  if (health_) health_->TakeDamage(damage);
  if (damage.activeRagdoll && ragdoll && !ragdoll->isActive()) ragdoll->ActivateRagdoll(&damage);
  SetRigidbodyVelocity(direction * force);
}

void zvVehicleRider::ExitActionState(bool /*byRagdoll*/) {
  // Makes a second call harmless, for example when an interrupt has already ended the ride.
  if (!isOnAction) return;
  isOnAction = false;
  if (vehicleAssistant) {
    vehicleAssistant->SetVehicleCameraController(this, false);
    vehicleAssistant->ExitActionState(vehicleEntry, *this);
  }
  BackOnFoot();
  OnFinishAction.Invoke();
}

// Ends a ride at any step without waiting for an animation. The vehicle's velocity is read first,
// because BackOnFoot drops the reference to it. The interrupted flag stays set until the next
// completed boarding.
void zvVehicleRider::Interrupt() {
  isOnAction = false;
  engine::Vector3 vehicleVelocity;
  bool keepVelocity = applyVehicleSpeedOnExit && vehicleAssistant && vehicleAssistant->rb;
  if (keepVelocity) vehicleVelocity = vehicleAssistant->rb->velocity();
  if (vehicleAssistant) vehicleAssistant->Interrupt(*this);
  LeaveSeat();
  BackOnFoot();
  // A kinematic body ignores a velocity: set it once the body is dynamic again.
  if (keepVelocity) SetRigidbodyVelocity(vehicleVelocity);
  hasInterrupted = true;
  OnInterruptedAction.Invoke();
}

void zvVehicleRider::LeaveSeat() {
  // Keeps the world pose, so the character comes off the seat where it is. The rotation below then
  // removes the vehicle's tilt.
  transform().SetParent(nullptr, true);
  const engine::Vector3 facing = Horizontal(transform().forward());
  if (facing != engine::Vector3::zero()) transform().setRotation(engine::Quaternion::LookRotation(facing));
}

void zvVehicleRider::BackOnFoot() {
  vehicleAssistant.reset();
  AnimationSpeed(1);
  RestoreCharacter();
  VehicleRiderState(VehicleRidingState::None);
  VehicleRidingModeState(VehicleRidingMode::None);
  ForgetVehicle();
}

// The opposite of boarding. The saved camera and head-track values are used only if boarding was
// completed; the controller, capsule and camera state are reset in every case.
void zvVehicleRider::RestoreCharacter() {
  SetCharacterRiding(false);
  LockCharacterMovement(false);
  // Only what EnterActionState changed: an interrupt while entering has nothing saved.
  if (seatedChangesApplied_ && inventoryCamera) {
    inventoryCamera->cullingMask = oldCullingMask;
    inventoryCamera->transform().setLocalPosition(oldInventoryCameraPosition);
    inventoryCamera->transform().setLocalEulerAngles(oldInventoryCameraEuler);
  }
  if (seatedChangesApplied_ && headTrack) {
    headTrack->freeBodyWeight = oldHeadTrackFreeBodyWeight;
    headTrack->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
    headTrack->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
  }
  seatedChangesApplied_ = false;
  SetCapsuleCollider(capsule_.get(), defaultCapsuleHeight_, defaultCapsuleCenter_);
  SetCapsuleEnable(capsule_.get(), true);
  SetCameraState({});
}

void zvVehicleRider::SetHeadTrackCamera(engine::Camera* camera) {
  if (camera && headTrack) headTrack->cameraMain = camera;
}
void zvVehicleRider::ResetHeadTrackCamera() {
  if (headTrack) headTrack->cameraMain = characterCamera;
}

void zvVehicleRider::SetCharacterCamera(engine::Camera* camera) {
  if (camera && tpInput) tpInput->cameraMain = camera;
}
void zvVehicleRider::ResetCharacterCamera() {
  if (tpInput) tpInput->cameraMain = characterCamera;
}

void zvVehicleRider::SetCapsuleEnable(engine::CapsuleCollider* capsule, bool enable) {
  if (capsule) capsule->setEnabled(enable);
}

void zvVehicleRider::SetCapsuleCollider(engine::CapsuleCollider* capsule, float height, engine::Vector3 center) {
  if (!capsule) return;
  capsule->setHeight(height);
  capsule->setCenter(center);
}

void zvVehicleRider::ChangeRidingDirection(bool forward) {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  VehicleRidingState s = VehicleRiderState();
  if (s == VehicleRidingState::Riding && !forward) VehicleRiderState(VehicleRidingState::RidingReverse);
  else if (s == VehicleRidingState::RidingReverse && forward) VehicleRiderState(VehicleRidingState::Riding);
}

// Gear reactions start only from plain Riding, so a shift in reverse or during another reaction
// leaves the state alone.
void zvVehicleRider::ChangeGear(bool gearUp) {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  if (VehicleRiderState() == VehicleRidingState::Riding)
    VehicleRiderState(gearUp ? VehicleRidingState::GearUp : VehicleRidingState::GearDown);
}

void zvVehicleRider::RidingCollision() {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  if (VehicleRiderState() == VehicleRidingState::Riding) VehicleRiderState(VehicleRidingState::Collision);
}

// Sets the main body and, while the ragdoll is active, each body part that has a rigidbody, so the
// limbs do not lag behind the throw.
void zvVehicleRider::SetRigidbodyVelocity(engine::Vector3 velocity) {
  if (body_) body_->setVelocity(velocity);
  // While limp the part bodies carry the character.
  if (ragdoll && ragdoll->isActive())
    for (size_t i = 0; i < packages::kHumanBoneCount; ++i)
      if (engine::Rigidbody* part = ragdoll->partBody(static_cast<packages::HumanBone>(i))) part->setVelocity(velocity);
}

bool zvVehicleRider::IsRagdolled() const { return ragdoll && ragdoll->isActive(); }

void zvVehicleRider::OnInverseKinematics(int layer) {
  if (layer != 0 || !IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry || !animator_) return;
  OnIKHands(*animator_);
  OnIKFeet(*animator_);
}

// A missing target counts as off, so a seat without a hand or foot marker releases the goal and
// leaves that limb to the animation.
void zvVehicleRider::SetIKGoal(engine::Animator& a, engine::AvatarIKGoal goal, const engine::Transform* target, bool on) {
  on = on && target;
  a.SetIKPositionWeight(goal, on ? 1.f : 0.f);
  a.SetIKRotationWeight(goal, on ? 1.f : 0.f);
  if (on) {
    a.SetIKPosition(goal, target->position());
    a.SetIKRotation(goal, target->rotation());
  }
}

void zvVehicleRider::OnIKHands(engine::Animator& a) {
  VehicleEntrySeat* seat = Seat();
  if (!seat) return;
  bool occupied = seat->seatState == VehicleSeatState::Occupied;
  // A passenger's hands stay as the animation has them.
  if (seat->ikLeftHand && occupied) {
    if (vehicleEntry->canDrive) SetIKGoal(a, engine::AvatarIKGoal::LeftHand, seat->ikLeftHand.get(), true);
  } else {
    SetIKGoal(a, engine::AvatarIKGoal::LeftHand, nullptr, false);
  }
  VehicleRidingState s = VehicleRiderState();
  // During a gear change the right hand is released from its target, so the shift animation can
  // move it.
  if (seat->ikRightHand && occupied && s != VehicleRidingState::GearUp && s != VehicleRidingState::GearDown) {
    // When HasWeapon returns true the goal is left untouched, neither set nor released.
    if (!HasWeapon()) SetIKGoal(a, engine::AvatarIKGoal::RightHand, seat->ikRightHand.get(), true);
  } else {
    SetIKGoal(a, engine::AvatarIKGoal::RightHand, nullptr, false);
  }
}

void zvVehicleRider::OnIKFeet(engine::Animator& a) {
  VehicleEntrySeat* seat = Seat();
  if (!seat) return;
  bool occupied = seat->seatState == VehicleSeatState::Occupied;
  SetIKGoal(a, engine::AvatarIKGoal::LeftFoot, seat->ikLeftFoot.get(), seat->ikLeftFoot && occupied);
  SetIKGoal(a, engine::AvatarIKGoal::RightFoot, seat->ikRightFoot.get(), seat->ikRightFoot && occupied);
}

}  // namespace com::brennix::games
