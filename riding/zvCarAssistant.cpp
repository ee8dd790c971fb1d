/*
 * Runs a car that riders can enter, drive and be thrown from. EnterActionState sets isOnAction,
 * hands over the controller and, for a player, the camera; from then on the physics step looks for
 * crashes and the frame step for overturning and gear changes. Both kinds of accident end in
 * ApplyRagdollForce, which throws the seated riders. Calling the two Set...Controller methods with
 * enable false takes control and camera back, and the parked car is then left to settle before it
 * may be frozen.
 */
#include "riding/zvCarAssistant.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/VehicleSceneManager.h"
#include "riding/VehicleEntryExtension.h"
#include "riding/zvRidingLinks.h"
#include "riding/zvVehicleRider.h"
#include "sdk/Vantor.h"

namespace com::brennix::games {

namespace {

/// A copy of `base` scaled by `ratio` when asked, thrown by `sender` with the ragdoll flag:
/// the configured record stays as set, so repeated hits never compound.
packages::vDamage ScaledDamage(const packages::vDamage& base, bool byVelocity, float ratio,
                               engine::Ref<engine::Transform> sender) {
  packages::vDamage d = base;
  // The cast drops the fraction: 15 damage at a ratio of 1.5 becomes 22.
  if (byVelocity) d.damageValue = static_cast<int>(ratio * static_cast<float>(base.damageValue));
  d.sender = std::move(sender);
  d.activeRagdoll = true;
  return d;
}

// Never negative, but not capped at 1: 30 over 20 gives 1.5. A zero divisor gives 0 instead of
// infinity.
float Ratio(float value, float over) {
  if (over == 0) return 0;
  float r = value / over;
  return r < 0 ? 0 : r;
}

}  // namespace

zvCarAssistant::zvCarAssistant() {
  overturnedDamage.ignoreHitReaction = true;
  crashDamage.ignoreHitReaction = true;
}

bool zvCarAssistant::IsGrounded() const {
  return groundCaster.isDetected && groundCaster.distance <= minGroundDistance;
}

void zvCarAssistant::OnCreated() {
  zvVehicleAssistant::OnCreated();
  carController = GetComponent<packages::CarController>();
  // Availability hangs on the controller, so without one this leaves the flag alone.
  if (carController) IsAvailable(true);
}

void zvCarAssistant::OnStarted() {
  zvVehicleAssistant::OnStarted();
  if (!IsAvailable() || !carController) return;
  // Must be read before the SetVehicleController call below, whose settling routine later writes
  // this mass back to the body.
  if (rb) originMass = rb->mass();
  originCarUseDamage = carController->useDamage;
  carController->SetCanControl(false);
  // With no rider this takes the disable branch, so the car starts parked: engine off if no seat
  // is in use, then the wait to settle.
  SetVehicleController(nullptr, false, false);
}

void zvCarAssistant::OnPhysicsStep() {
  zvVehicleAssistant::OnPhysicsStep();
  if (isOnAction && IsAvailable()) CheckCrash();
}

void zvCarAssistant::CheckCrash() {
  if (!tr) return;
  crashCaster.Cast(*tr, obstacleLayerMask, engine::QueryTriggerInteraction::Ignore, this, debugMode, tr->forward(),
                   tr->rotation(), rb.get());
  if (!crashCaster.isDetected || !useCrashRagdoll || speed < crashVelocity.origin) return;
  crashVelocity.current = speed;
  // The speed test above keeps this at 1 or more for a positive threshold: 15 against 10 gives
  // 1.5. With a threshold of 0 the ratio is 0, and the damage and force that scale by velocity
  // vanish.
  float ratio = Ratio(speed, crashVelocity.origin);
  engine::Collider* hit = crashCaster.hit.collider.get();
  packages::vDamage damage =
      ScaledDamage(crashDamage, crashDamageByVelocity, ratio, hit ? &hit->transform() : nullptr);
  float force = crashRagdollForce * (crashForceByVelocity ? ratio : 1.f);
  // Up about the car's own right axis; a rotation about world X would tilt a +z car down.
  engine::Vector3 direction = engine::Quaternion::AngleAxis(-upwardAngle, tr->right()) * tr->forward();
  ApplyRagdollForce(damage, ragdollMass, direction, force);
}

void zvCarAssistant::OnFrame() {
  if (!IsAvailable() || !carController) return;
  if (!isOnAction) {
    // Applied again each frame for as long as the car is not in action, so that it stays put.
    carController->brakeInput = 1;
    carController->handbrakeInput = 1;
    return;
  }
  CheckOverturned();
  SyncGear();
}

// Runs each frame, so it repeats while the car lies overturned; riders who have left the Occupied
// state are not thrown again.
void zvCarAssistant::CheckOverturned() {
  if (!IsOverturned() || !useOverturnedRagdoll) return;
  // The controller's maximum is in km/h, the measured speed in m/s.
  float ratio = Ratio(speed, carController->maxSpeed() * engine::Mathf::Kmh2Ms);
  // With a maximum of 180 km/h, which is 50 m/s, overturning at 25 m/s gives a ratio of 0.5. At a
  // standstill it is 0, so whatever scales by velocity is then zero.
  packages::vDamage damage = ScaledDamage(overturnedDamage, overturnedDamageByVelocity, ratio, tr);
  float force = overturnedRagdollForce * (overturnedForceByVelocity ? ratio : 1.f);
  ApplyRagdollForce(damage, ragdollMass, engine::Vector3::up(), force);
}

// Tells the driver about a gear change once. A player gets every change as up or down: 2 to 3 is
// ChangeGear(true). For other drivers, crossing zero is a change of direction instead: 0 to -1
// gives false, -1 to 0 gives true.
void zvCarAssistant::SyncGear() {
  int gear = carController->currentGear();
  if (gear == lastGear) return;
  if (zvVehicleRider* driver = VehicleEntryExtension::GetDriver(entryList)) {
    if (driver->isPlayer)
      driver->ChangeGear(gear > lastGear);
    else if (lastGear >= 0 && gear < 0)
      driver->ChangeRidingDirection(false);
    else if (lastGear < 0 && gear >= 0)
      driver->ChangeRidingDirection(true);
    else
      driver->ChangeGear(gear > lastGear);
  }
  // Stored even without a driver, so a later one is not told of an old change.
  lastGear = gear;
}

void zvCarAssistant::ApplyRagdollForce(const packages::vDamage& damage, float mass, engine::Vector3 direction,
                                       float force) {
  zvVehicleAssistant::ApplyRagdollForce(damage, mass, direction, force);
  // Riders are collected first because ExitByRagdoll may change the seats being walked. The
  // references are tested again below, as one throw may remove another rider.
  std::vector<engine::Ref<zvVehicleRider>> thrown;
  for (auto& e : entryList)
    if (e)
      for (VehicleEntrySeat& s : e->seatList)
        if (s.rider && s.seatState == VehicleSeatState::Occupied) thrown.push_back(s.rider);
  for (auto& r : thrown)
    if (r) r->ExitByRagdoll(damage, direction, force);
}

// Gives control to a rider in a driving entry, or to autoDrive without one, and takes it back. The
// rider is looked up in the seats, so he must hold one before enabling.
void zvCarAssistant::SetVehicleController(zvVehicleRider* rider, bool enable, bool autoDrive) {
  if (!carController) return;
  std::shared_ptr<zvVehicleEntry> entry = VehicleEntryExtension::GetRiderEntry(entryList, rider);
  if (enable) {
    // A wait left running could freeze the car under its new driver. Stopping it also drops its
    // callback, so the mass has to be restored here.
    if (WaitUntilStabledRoutine.running()) {
      WaitUntilStabledRoutine.Stop();
      WaitUntilStabledRoutine = {};
      if (rb) rb->setMass(originMass);
    }
    if (!autoDrive && (!entry || !entry->canDrive)) return;
    carController->SetCanControl(true);
    if (!carController->engineRunning) carController->StartEngine();
    if (rb) rb->setConstraints(engine::RigidbodyConstraints::None);
    // Taken over now so that SyncGear does not report a difference left from the previous drive.
    lastGear = carController->currentGear();
    // With autoDrive no rider need pass through EnterActionState, which otherwise sets this.
    if (autoDrive) isOnAction = true;
    return;
  }
  speed = 0;
  bool driving = entry && entry->canDrive && rider;
  // A player or autoDrive loses control and the engine stops; any other driver only has the engine
  // stopped. A passenger leaving stops it only if every seat is then empty.
  if (autoDrive || (driving && rider->isPlayer)) {
    carController->SetCanControl(false);
    ShutDown(autoDrive);
  } else if (driving) {
    ShutDown(autoDrive);
  } else if (VehicleEntryExtension::IsAllSeatsEmpty(entryList)) {
    ShutDown(autoDrive);
  }
  packages::VehicleSceneManager* manager = packages::VehicleSceneManager::Find();
  // A scene manager that resets cars itself gets no freeze from here, and a wait already under way
  // is not started twice.
  if ((manager && manager->autoReset) || WaitUntilStabledRoutine.running()) return;
  // The freeze set at the end lasts until a driver or autoDrive next enables the controller, which
  // clears the constraints.
  WaitUntilStabledRoutine = StartRoutine(WaitUntilStabled([this] {
    if (rb) rb->setMass(originMass);
    if (useFreeze && rb) rb->setConstraints(engine::RigidbodyConstraints::FreezeAll);
  }));
}

void zvCarAssistant::ShutDown(bool autoDrive) {
  if (carController->engineRunning) carController->KillEngine();
  if (autoDrive) isOnAction = false;
}

void zvCarAssistant::SetVehicleCameraController(zvVehicleRider* rider, bool enable) {
  if (enable) {
    if (!rider || !rider->isPlayer) return;
    if (!vehicleCamera && !FindVehicleCamera()) return;
    if (rb) rb->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
    VehicleEntrySeat* seat = rider->Seat();
    // The target is set while the camera may still be inactive, since the resulting mode decides
    // whether to switch at all.
    vehicleCamera->SetMainTarget(tr.get(), defaultCameraMode, seat ? seat->cameraPivot.get() : nullptr, outsidePivot.get(),
                                 insideModeData, outsideModeData, orbitModeData);
    // A set-up the camera refused leaves the player on the character camera.
    if (vehicleCamera->cameraMode == zvVehicleCamera::VehicleCameraMode::None) return;
    // Switched on before the character camera goes off, so the player is not left without an
    // active camera in between.
    vehicleCamera->object().SetActive(true);
    if (rider->characterCamera) rider->characterCamera->object().SetActive(false);
    if (engine::Camera* cam = vehicleCamera->localCamera.get()) {
      rider->SetHeadTrackCamera(cam);
      rider->SetCharacterCamera(cam);
    }
    return;
  }
  if (rider && rider->isPlayer) {
    if (rb) rb->setInterpolation(engine::RigidbodyInterpolation::None);
    if (rider->characterCamera) rider->characterCamera->object().SetActive(true);
    if (vehicleCamera && vehicleCamera->localCamera) {
      rider->ResetHeadTrackCamera();
      rider->ResetCharacterCamera();
    }
  }
  if (vehicleCamera) {
    vehicleCamera->SetMainTarget(nullptr, zvVehicleCamera::VehicleCameraMode::None, nullptr, nullptr, nullptr, nullptr,
                                 nullptr);
    vehicleCamera->object().SetActive(false);
    // Forgetting the camera makes the next player's entry search the scene again.
    vehicleCamera.reset();
    vehicleMainCamera.reset();
  }
}

bool zvCarAssistant::FindVehicleCamera() {
  // The camera is deactivated at every exit, so inactive ones count.
  std::vector<zvVehicleCamera*> found = engine::Engine::Get().FindObjectsOfType<zvVehicleCamera>(true);
  if (found.empty()) return false;
  if (!vehicleCamera || std::find(found.begin(), found.end(), vehicleCamera.get()) == found.end())
    vehicleCamera = found.front();
  // One vehicle camera remains: the one already held if it still exists, otherwise the first
  // found. The others are destroyed along with their objects.
  for (zvVehicleCamera* c : found)
    if (c != vehicleCamera.get()) engine::Engine::Get().Destroy(c->object());
  vehicleMainCamera = vehicleCamera->localCamera;
  return true;
}

bool zvCarAssistant::EnterEntryCondition() {
  // Happens before the tests, so asking registers the car even when entry is then refused.
  if (carController) packages::VehicleSceneManager::Instance().RegisterPlayerVehicle(carController.get());
  return IsAvailable() && currentHealth() > 0 && !entryList.empty() && !IsOverturned();
}

// The speed limit comes first and holds for a dead car too. Below it a car in the air keeps its
// riders unless it is dead.
bool zvCarAssistant::ExitEntryCondition() {
  if (carController && speed > maxExitVehicleSpeed) {
    if (debugMode) engine::Log::Warning("[KTX-CarRider]The current speed exeeds the maxGetOffVehicleSpeed");
    return false;
  }
  return IsGrounded() || isDead();
}

bool zvCarAssistant::EnterEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider) {
  if (!zvVehicleAssistant::EnterEntry(entry, rider)) return false;
  rider.vehicleAssistant = this;
  return true;
}

// The rider must already hold a seat, because the controller and camera set-up look it up. The
// seat turns Occupied only after them, and listeners of OnStartAction find everything in place.
void zvCarAssistant::EnterActionState(zvVehicleRider& rider) {
  isOnAction = true;
  SetVehicleController(&rider, true, false);
  if (rider.isPlayer) {
    isPlayerOnBoard = true;
    SetVehicleCameraController(&rider, true);
  }
  SetEntry(rider.vehicleEntry, rider, VehicleSeatState::Occupied);
  OnStartAction.Invoke();
}

// A reward car named "Red Car" gives "rad_E_RedCar" and a traffic car "T_S_RedCar"; reward wins if
// both flags are set, and neither gives an empty name, which CustomEnter does not log.
std::string zvCarAssistant::EnterEventName() const {
  if (!isRewardVehicle && !isTrafficVehicle) return {};
  std::string name = object().name();
  std::erase_if(name, [](char c) { return c == ' '; });
  return (isRewardVehicle ? "rad_E_" : "T_S_") + name;
}

void zvCarAssistant::CustomEnter() {
  zvRidingLinks& links = zvRidingLinks::world();
  // Without the door link nothing below happens: the body keeps its state and no event is logged.
  if (!links.doorCheckerOnEnter.present()) return;
  links.doorCheckerOnEnter();
  if (rb) rb->setIsKinematic(false);
  if (carController) carController->setEnabled(true);
  std::string event = EnterEventName();
  if (!event.empty())
    if (sdk::Vantor* vantor = sdk::Vantor::Instance()) vantor->logEvent(event);
}

void zvCarAssistant::CustomExit() {
  zvRidingLinks& links = zvRidingLinks::world();
  if (!links.doorCheckerOnExit.present()) return;
  links.doorCheckerOnExit();
  // Undoes only the body's switch to dynamic from CustomEnter; the controller component stays
  // enabled.
  if (rb) rb->setIsKinematic(true);
}

}  // namespace com::brennix::games
