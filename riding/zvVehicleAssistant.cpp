/*
 * Runs the vehicle's side of riding: seats, doors, collisions with riders, ground and water
 * probes, and destruction. A rider passes through EnterEntry, ExitEntry and ExitActionState, or
 * leaves early through Interrupt, and the seat state in entryList records where it stands. Door
 * routines share each entry's timer and rest pose, which OnCreated must have saved first. Damage
 * that kills the vehicle deals with its riders before RemoveVehicle detaches those still attached
 * and destroys the object.
 */
#include "riding/zvVehicleAssistant.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleAudio.h"
#include "platform/physics/Physics.h"
#include "riding/VehicleEntryExtension.h"
#include "riding/zvVehicleRider.h"

namespace com::brennix::games {

namespace {

/// The part of `v` across world up, unit length, or zero when (nearly) vertical.
engine::Vector3 Horizontal(engine::Vector3 v) {
  // Dropping y makes (3, 4, 0) into (1, 0, 0); a vector such as (0, 5, 0) has no horizontal part
  // and gives zero.
  engine::Vector3 h{v.x, 0, v.z};
  return h.magnitude() < 0.00001f ? engine::Vector3::zero() : h.normalized();
}

}  // namespace

bool zvVehicleAssistant::FilterCollider(engine::Collider* other) {
  if (!other) return false;
  // The list is gathered in OnCreated, so a collider added to the vehicle later is not found.
  return std::any_of(colliders.begin(), colliders.end(), [other](const engine::Ref<engine::Collider>& c) { return c == other; });
}

bool zvVehicleAssistant::IsOverturned() const {
  // Negative means tilted more than 90 degrees; lying exactly on its side does not count.
  return tr && engine::Vector3::Dot(tr->up(), engine::Vector3::up()) < 0;
}

void zvVehicleAssistant::OnCreated() {
  tr = &transform();
  rb = GetComponent<engine::Rigidbody>();
  // The rest pose has to be read before a door moves, since OnEnabled and the end of DoorAnimation
  // put doors back to it.
  for (auto& e : entryList) {
    if (!e) continue;
    if (e->doorModel) {
      e->originDoorLocalPosition = e->doorModel->transform().localPosition();
      e->originDoorRotation = e->doorModel->transform().localRotation();
    } else {
      e->originDoorLocalPosition = engine::Vector3::zero();
      e->originDoorRotation = engine::Quaternion::identity();
    }
  }
  // Emptied first so that a second call does not list the colliders twice.
  colliders.clear();
  for (engine::Collider* c : object().GetComponentsInChildren<engine::Collider>(true)) colliders.emplace_back(c);
  // Water detection stays idle until useCast is switched on.
  waterCaster.useCast = false;
  pendingRestores_.reserve(16);
}

void zvVehicleAssistant::OnStarted() {
  // Only the first entry's door model is moved to the Door layer.
  if (!entryList.empty() && entryList.front() && entryList.front()->doorModel)
    entryList.front()->doorModel->setLayer(engine::Layers::Door);
  waterCaster.radius = 0.1f;
  waterCaster.maxDistance = engine::Physics::Infinity;
  // Dropping the previous listener first keeps one subscription if this runs again.
  onReceiveDamage.RemoveListener(damageListener_);
  damageListener_ = onReceiveDamage.AddListener(this, [this](const packages::vDamage& d) { OnReceiveDamage(d); });
}

void zvVehicleAssistant::OnEnabled() {
  // Makes the next physics step probe the ground even if the vehicle has not moved.
  groundReadAtRest_ = false;
  // Door routines end with a deactivated object: put every door that none holds back.
  for (auto& e : entryList) {
    // A door whose routine is still running keeps its pose and timer.
    if (!e || e->IsDoorRoutineRunning()) continue;
    e->DoorAnimationRoutine = {};
    e->doorTimer = 0;
    e->doorOperationState = DoorOperationState::Closed;
    if (e->doorModel) {
      e->doorModel->transform().setLocalPosition(e->originDoorLocalPosition);
      e->doorModel->transform().setLocalRotation(e->originDoorRotation);
    }
  }
}

void zvVehicleAssistant::OnDisabled() {
  // A pending restore would die with its routine and leave the rider passing through the car.
  std::vector<PendingRestore> due;
  // Emptying the list first means a routine that still wakes up finds its id gone and does
  // nothing.
  due.swap(pendingRestores_);
  for (PendingRestore& p : due) IgnoreColliders(p.collider.get(), p.ignore);
  due.clear();
  // Hands the emptied buffer back, which keeps the capacity reserved in OnCreated.
  pendingRestores_.swap(due);
}

void zvVehicleAssistant::OnPhysicsStep() {
  if (!IsAvailable()) return;
  speed = rb ? rb->velocity().magnitude() : 0.f;
  if (tr) {
    // A parked vehicle that has not moved since the last probe keeps the ground it found.
    const engine::Vector3 p = tr->position();
    const engine::Quaternion q = tr->rotation();
    // Still means under 1 mm and about 0.16 degrees from the last probe. The comparison is with
    // the probe, not the previous step, so slow drift adds up and triggers a new one. The absolute
    // value is needed because q and -q are the same rotation.
    const bool still = groundReadAtRest_ && (p - groundReadPosition_).sqrMagnitude() < 1e-6f &&
                       std::fabs(engine::Quaternion::Dot(q, groundReadRotation_)) > 0.999999f;
    if (isOnAction || !still) {
      groundCaster.Cast(*tr, groundLayerMask, engine::QueryTriggerInteraction::Ignore, this, debugMode, -tr->up(), q, rb.get());
      groundReadPosition_ = p;
      groundReadRotation_ = q;
    }
    // False during an action, so the first step after it ends probes once more before the reading
    // is reused.
    groundReadAtRest_ = !isOnAction;
  }
  UpdateWaterDepthDetection();
}

void zvVehicleAssistant::IgnoreColliders(engine::Collider* collider, bool ignore) {
  IgnoreColliders(collider, colliders, ignore);
}

void zvVehicleAssistant::IgnoreColliders(engine::Collider* collider,
                                         const std::vector<engine::Ref<engine::Collider>>& others, bool ignore) {
  if (!collider) return;
  // Colliders destroyed since they were listed are skipped.
  for (const auto& c : others)
    if (c) engine::Physics::IgnoreCollision(*collider, *c, ignore);
}

engine::Routine zvVehicleAssistant::DelayedIgnoreCollision(engine::Ref<engine::Collider> collider, bool ignore,
                                                           float delay) {
  // The id finds this entry again after the wait, when other erasures may have shifted positions
  // in the list.
  uint32_t id = ++nextRestoreId_;
  // Recorded before waiting so that OnDisabled can apply the change early.
  pendingRestores_.push_back({id, collider, ignore});
  co_await engine::WaitForSeconds{delay};
  auto it = std::find_if(pendingRestores_.begin(), pendingRestores_.end(), [id](const PendingRestore& p) { return p.id == id; });
  if (it == pendingRestores_.end()) co_return;  // already done when the assistant was disabled
  pendingRestores_.erase(it);
  IgnoreColliders(collider.get(), ignore);
}

void zvVehicleAssistant::SetVehicleRigidbody(bool isKinematic, bool useGravity, engine::RigidbodyConstraints constraints) {
  if (!rb) return;
  rb->setIsKinematic(isKinematic);
  rb->setUseGravity(useGravity);
  rb->setConstraints(constraints);
}

void zvVehicleAssistant::SetFreezeRigidbody(bool freeze) {
  // Constraints are written only when the state changes. Unfreezing clears all constraints,
  // including ones set through SetVehicleRigidbody.
  if (freeze != useFreeze && rb)
    rb->setConstraints(freeze ? engine::RigidbodyConstraints::FreezeAll : engine::RigidbodyConstraints::None);
  useFreeze = freeze;
}

engine::Routine zvVehicleAssistant::WaitUntilStabled(std::function<void()> callback) {
  float previous = -1.f;  // the first frame always waits
  while (true) {
    // Tests the speed read one frame earlier, so at least one frame passes. Without a rigidbody
    // the reading is 0 and the wait ends after that frame.
    if (previous >= 0.f && previous <= 0.001f) break;
    previous = rb ? rb->velocity().magnitude() : 0.f;
    co_await engine::NextFrame{};
  }
  // Emptied before the callback, so a new wait started there keeps its handle.
  WaitUntilStabledRoutine = {};
  if (callback) callback();
}

void zvVehicleAssistant::UpdateWaterDepthDetection() {
  if (!waterCaster.useCast || !tr) return;
  engine::Vector3 p = tr->position();
  // The ray starts at the water surface above or below the vehicle, so waterDistance is the depth
  // under the surface, not the distance from the vehicle.
  waterCaster.origin = {p.x, WaterSurfaceLevel(), p.z};
  waterCaster.Cast(-engine::Vector3::up(), waterLayerMask, engine::QueryTriggerInteraction::UseGlobal, this, debugMode);
  if (!waterCaster.isDetected) {
    waterDistance = 0;
    InWater(false);
    return;
  }
  waterDistance = waterCaster.distance;
  // With the surface at 10, a hit at 7 and a threshold of 5, the depth 3 passes; a vehicle at 9.5
  // is then in water and one at 10.5 is not.
  InWater(waterTriggerType == WaterTriggerType::WaterSurfaceLevel && waterDistance <= waterThreshold &&
          p.y <= WaterSurfaceLevel());
}

void zvVehicleAssistant::OnReceiveDamage(const packages::vDamage& /*damage*/) {
  // The flag lets destruction start once, however many hits follow.
  if (!useHealth || !isDead() || isDestroySelfTriggered) return;
  isDestroySelfTriggered = true;
  bool keep = false;
  if (destroySelf) {
    if (VehicleEntryExtension::AnyRiderOnBoard(entryList)) {
      // DontDestroy spares the vehicle only while a rider is on board; an empty one is still
      // removed after destroyDelay.
      keep = riderBehaviourOnVehicleDestroy == zvRiderBehaviourOnVehicleDestroy::DontDestroy;
      if (!keep) ApplyDeathToRiders();
    }
    if (!keep) Invoke(&zvVehicleAssistant::RemoveVehicle, destroyDelay);
  }
  // The wreck is left to physics and gravity whichever branch was taken.
  SetVehicleRigidbody(false, true, engine::RigidbodyConstraints::None);
}

void zvVehicleAssistant::ApplyDeathToRiders() {
  // Every seat with a rider, taken before any rider changes the seats.
  std::vector<std::pair<std::shared_ptr<zvVehicleEntry>, engine::Ref<zvVehicleRider>>> riders;
  for (auto& e : entryList)
    if (e)
      for (VehicleEntrySeat& s : e->seatList)
        if (s.rider) riders.emplace_back(e, s.rider);
  for (auto& [entry, ref] : riders) {
    zvVehicleRider* rider = ref.get();
    // Handling one rider may destroy another, so each reference is checked again.
    if (!rider) continue;
    switch (riderBehaviourOnVehicleDestroy) {
      case zvRiderBehaviourOnVehicleDestroy::None:
        // The riders stay seated here; RemoveVehicle detaches them later and keeps the player's
        // lock.
        if (rider->isPlayer && rider->VehicleRiderState() != VehicleRidingState::None) rider->LockCharacterInput(true);
        break;
      case zvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit: {
        // The throw points level from the seat to the exit point, or from the rider when no seat
        // transform is known.
        engine::Vector3 dir;
        if (entry->exitCheckPoint && rider->Seat() && rider->Seat()->seat)
          dir = Horizontal(entry->exitCheckPoint->position() - rider->Seat()->seat->position());
        else if (entry->exitCheckPoint)
          dir = Horizontal(entry->exitCheckPoint->position() - rider->transform().position());
        rider->forceExitDamage.sender = tr;
        rider->forceExitDamage.activeRagdoll = true;
        rider->ExitByRagdoll(rider->forceExitDamage, dir, rider->exitRagdollForce);
        break;
      }
      case zvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit:
        rider->ExitEntry(false);
        break;
      case zvRiderBehaviourOnVehicleDestroy::DontDestroy:
        break;
    }
  }
}

void zvVehicleAssistant::RemoveVehicle() {
  // Riders are children of their seats: take each one off before the vehicle goes.
  std::vector<engine::Ref<zvVehicleRider>> riders;
  for (zvVehicleRider* r : object().GetComponentsInChildren<zvVehicleRider>(true)) riders.emplace_back(r);
  for (auto& ref : riders) {
    zvVehicleRider* rider = ref.get();
    if (!rider) continue;
    // Read before Interrupt, which may change the lock, so that it can be restored below.
    bool locked = rider->lockInput;
    if (rider->isOnAction) rider->Interrupt();
    // Detaching keeps the rider from being destroyed along with its parent.
    rider->transform().SetParent(nullptr, true);
    if (riderBehaviourOnVehicleDestroy == zvRiderBehaviourOnVehicleDestroy::None && locked) rider->LockCharacterInput(true);
  }
  engine::Engine::Get().Destroy(object());
}

std::shared_ptr<zvVehicleEntry> zvVehicleAssistant::SetEntry(const std::shared_ptr<zvVehicleEntry>& entry,
                                                             zvVehicleRider& rider, VehicleSeatState state) {
  if (!Contains(entry)) return nullptr;
  // The rider must already carry the index of its seat; one outside the list changes nothing and
  // returns null.
  if (rider.seatIndex < 0 || rider.seatIndex >= static_cast<int>(entry->seatList.size())) return nullptr;
  VehicleEntrySeat& seat = entry->seatList[static_cast<size_t>(rider.seatIndex)];
  // State None empties the seat, while other states record the rider in it.
  seat.rider = state != VehicleSeatState::None ? &rider : nullptr;
  seat.seatState = state;
  // DoorAnimation advances this same timer, so a seat change during a swing starts the current
  // curve over.
  entry->doorTimer = 0;
  return entry;
}

bool zvVehicleAssistant::HasEmptySeat() {
  // The call requires these outputs, but only its result is used.
  int entryIndex, seatIndex;
  VehicleEntrySeat* seat;
  return VehicleEntryExtension::TryGetEmptyEntrySeat(entryList, entryIndex, seat, seatIndex, true);
}

bool zvVehicleAssistant::HasAllSeatOccupied() { return VehicleEntryExtension::HasAllSeatOccupied(entryList); }

bool zvVehicleAssistant::IsAllRidersOnBoard() { return VehicleEntryExtension::IsAllRidersOnBoard(entryList); }

void zvVehicleAssistant::ApplyRagdollForce(const packages::vDamage& /*damage*/, float /*mass*/,
                                           engine::Vector3 /*direction*/, float /*force*/) {
  // Clears the cached reading, not the body's velocity; OnPhysicsStep measures it again. The
  // arguments are unused, and riders in occupied seats are merely reported through OnCrash.
  speed = 0;
  for (auto& e : entryList)
    if (e)
      for (VehicleEntrySeat& s : e->seatList)
        if (s.rider && s.seatState == VehicleSeatState::Occupied) OnCrash.Invoke(&s.rider->object());
}

engine::Routine zvVehicleAssistant::DoorAnimation(std::shared_ptr<zvVehicleEntry> entry, bool isGroupEntry) {
  if (entry->HasBodyDoor()) co_return;
  if (!entry->doorModel) {
    entry->DoorAnimationRoutine = {};
    co_return;
  }
  if (packages::VehicleAudio* audio = GetComponent<packages::VehicleAudio>()) audio->PlayDoor(true);
  // The last key's time is the length of the swing. A 1 second curve at 0.25 second frames is
  // posed at 0, 0.25, 0.5, 0.75 and 1.
  float length = entry->doorOpenCurve.lastKeyTime();
  while (entry->doorTimer <= length) {
    // The model is checked on each pass because it may be destroyed between frames.
    if (entry->doorModel) VehicleEntryExtension::OpenDoor(&entry->doorModel->transform(), *entry, entry->doorTimer);
    entry->doorTimer += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  entry->doorOperationState = DoorOperationState::Opened;
  entry->doorTimer = 0;
  // An entry with several seats holds its door open until all riders are on board; a single seat
  // closes at once.
  if (isGroupEntry)
    while (!IsAllRidersOnBoard()) co_await engine::NextFrame{};
  length = entry->doorCloseCurve.lastKeyTime();
  while (entry->doorTimer <= length) {
    if (entry->doorModel) VehicleEntryExtension::CloseDoor(&entry->doorModel->transform(), *entry, entry->doorTimer);
    entry->doorTimer += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  entry->doorOperationState = DoorOperationState::Closed;
  entry->doorTimer = 0;
  if (packages::VehicleAudio* audio = GetComponent<packages::VehicleAudio>()) audio->PlayDoor(false);
  // The last frame may fall short of the curve's end, so the door is set exactly to its rest pose.
  if (entry->doorModel) {
    entry->doorModel->transform().setLocalPosition(entry->originDoorLocalPosition);
    entry->doorModel->transform().setLocalRotation(entry->originDoorRotation);
  }
  // The empty handle lets StartDoor run this door again.
  entry->DoorAnimationRoutine = {};
}

void zvVehicleAssistant::StartDoor(const std::shared_ptr<zvVehicleEntry>& entry) {
  // A second rider using the same entry shares the swing already in progress.
  if (entry->IsDoorRoutineRunning()) return;
  entry->DoorAnimationRoutine = StartRoutine(DoorAnimation(entry, entry->seatList.size() > 1));
}

bool zvVehicleAssistant::Contains(const std::shared_ptr<zvVehicleEntry>& entry) const {
  return entry && std::find(entryList.begin(), entryList.end(), entry) != entryList.end();
}

bool zvVehicleAssistant::EnterEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider) {
  if (!IsAvailable() || entryList.empty() || !Contains(entry)) return false;
  // The seat is claimed first, so a bad index fails before the door or collisions are touched.
  if (!SetEntry(entry, rider, VehicleSeatState::Enter)) return false;
  if (entry->doorOperationType != DoorOperation::None) StartDoor(entry);
  if (rider.isPlayer) {
    playerRider = &rider;
    // The player's colliders must pass through the bodywork; ExitActionState or Interrupt turns
    // the collisions back on.
    for (const auto& c : rider.colliders) IgnoreColliders(c.get(), true);
    OnStartRiderEnter.Invoke();
  }
  return true;
}

bool zvVehicleAssistant::ExitEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider, float /*delay*/) {
  if (!IsAvailable() || entryList.empty() || !Contains(entry)) return false;
  // The rider stays recorded in the seat as leaving until ExitActionState frees it.
  if (!SetEntry(entry, rider, VehicleSeatState::Exit)) return false;
  StartDoor(entry);
  OnStartRiderExit.Invoke();
  // Control is withdrawn as the exit starts, not when it finishes.
  SetVehicleController(&rider, false, false);
  return true;
}

void zvVehicleAssistant::ExitActionState(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider) {
  // A passenger leaving by an entry that cannot drive does not end the vehicle's action.
  if (entry && entry->canDrive && isOnAction) isOnAction = false;
  if (rider.isPlayer) {
    isPlayerOnBoard = false;
    SetVehicleCameraController(&rider, false);
    playerRider.reset();
    for (const auto& c : rider.colliders) IgnoreColliders(c.get(), false);
  }
  // Freed before OnFinishAction, so its listeners already see the seat empty.
  SetEntry(entry, rider, VehicleSeatState::None);
  OnFinishAction.Invoke();
}

void zvVehicleAssistant::Interrupt(zvVehicleRider& rider) {
  isOnAction = false;
  for (auto& e : entryList) {
    if (!e) continue;
    for (VehicleEntrySeat& s : e->seatList) {
      // A seat merely reserved for this rider keeps its reservation.
      if (s.rider != &rider || s.seatState == VehicleSeatState::None || s.seatState == VehicleSeatState::Reserved)
        continue;
      if (rider.isPlayer) {
        isPlayerOnBoard = false;
        SetVehicleCameraController(&rider, false);
        // The rider may still overlap the car, and restoring contact at once would make physics
        // push them apart. OnDisabled completes the restore if the vehicle is disabled within the
        // half second.
        for (const auto& c : rider.colliders) StartRoutine(DelayedIgnoreCollision(c, false, 0.5f));
        // Giving up control matters only for an entry that can drive.
        if (e->canDrive) SetVehicleController(&rider, false, false);
      }
      s.rider.reset();
      s.seatState = VehicleSeatState::None;
      e->doorTimer = 0;
    }
  }
  OnInterruptedAction.Invoke();
}

}  // namespace com::brennix::games
