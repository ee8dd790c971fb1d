/*
 * Offers a vehicle seat to a rider inside the trigger by writing the assistant, entry and seat
 * index into the rider while it faces the trigger closely enough. Resolve looks the seat up by
 * name first. Entering tracks one rider, staying renews or withdraws the offer as that rider
 * turns, and leaving frees the trigger for another.
 */
#include "riding/zvVehicleEntryTrigger.h"

#include <algorithm>
#include <cmath>

#include "riding/VehicleEntryExtension.h"
#include "riding/zvVehicleAssistant.h"
#include "riding/zvVehicleRider.h"

namespace com::brennix::games {

float zvVehicleEntryTrigger::GetAngle(const engine::SceneObject& target) {
  engine::Vector3 d = transform().position() - target.transform().position();
  d.y = 0;
  engine::Vector3 f = target.transform().forward();
  double m = static_cast<double>(d.magnitude()) * f.magnitude();
  // A rider right at the trigger's centre has no direction to it and counts as facing it.
  if (m < 1e-15) {
    angle = 0;
  } else {
    // Rounding can push the cosine just past 1, where acos would return NaN.
    double c = std::clamp(static_cast<double>(engine::Vector3::Dot(d, f)) / m, -1.0, 1.0);
    angle = static_cast<float>(std::acos(c)) * engine::Mathf::Rad2Deg;
  }
  return angle;
}

void zvVehicleEntryTrigger::OnStarted() { StartRoutine(Resolve()); }

engine::Routine zvVehicleEntryTrigger::Resolve() {
  co_await engine::WaitForEndOfFrame{};
  vehicleAssistant = object().GetComponentInParent<zvVehicleAssistant>();
  if (!vehicleAssistant || entryName.empty() || seatName.empty()) co_return;
  IsAvailable(VehicleEntryExtension::GetEntry(vehicleAssistant->entryList, entryName, seatName, vehicleEntry, seatIndex));
}

zvVehicleRider* zvVehicleEntryTrigger::QualifyingRider(engine::Collider& other) const {
  engine::SceneObject& root = other.transform().root().object();
  // The root's layer and tag decide, not those of the collider that touched; a negative layer is
  // refused before it reaches the shift.
  if (root.layer() < 0 || (triggerLayerMask & (1u << root.layer())) == 0 || !root.CompareTag(triggerTag)) return nullptr;
  return root.GetComponent<zvVehicleRider>();
}

void zvVehicleEntryTrigger::Offer() {
  zvVehicleRider* rider = vehicleRider.get();
  if (!rider || !riderObject) return;
  bool onFoot = rider->VehicleRiderState() == VehicleRidingState::None && !rider->isOnAction;
  if (GetAngle(*riderObject) <= triggerAngle) {
    // A rider entering, riding or leaving keeps its own entry and seat.
    if (!onFoot) return;
    rider->vehicleAssistant = vehicleAssistant;
    rider->vehicleEntry = vehicleEntry;
    rider->seatIndex = seatIndex;
  } else if (onFoot) {
    // Turning away on foot withdraws the offer by clearing the assistant alone.
    rider->vehicleAssistant.reset();
  }
}

void zvVehicleEntryTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsAvailable() || riderObject) return;
  zvVehicleRider* rider = QualifyingRider(other);
  if (!rider) return;
  vehicleRider = rider;
  riderObject = &rider->object();
  // The angle is tested before Offer so that arriving while facing away does not clear an
  // assistant the rider already holds.
  if (GetAngle(*riderObject) <= triggerAngle) Offer();
}

void zvVehicleEntryTrigger::OnTriggerStay(engine::Collider& other) {
  if (!IsAvailable() || !riderObject) return;
  // Only the tracked rider's own colliders count.
  if (&other.transform().root().object() != riderObject.get()) return;
  Offer();
}

void zvVehicleEntryTrigger::OnTriggerExit(engine::Collider& other) {
  if (!IsAvailable() || !riderObject || !vehicleRider) return;
  if (QualifyingRider(other) != vehicleRider.get()) return;
  vehicleRider.reset();
  riderObject.reset();
}

}  // namespace com::brennix::games
