/*
 * Answers questions about a vehicle's seats by walking its entries, and poses its doors. The
 * whole-vehicle checks share EverySeat with a different seat test each, while the searches return
 * the first match in list order. Nothing is cached, so each answer reflects the seat states and
 * riders at the time of the call. Null entries are skipped throughout.
 */
#include "riding/VehicleEntryExtension.h"

namespace com::brennix::games {

namespace {

// Stops at the first seat that fails. With no seats nothing can fail, so the result is true, and
// the callers inherit that.
template <class Pred>
bool EverySeat(const zvVehicleEntryList& entryList, Pred pred) {
  for (const auto& e : entryList)
    if (e)
      for (const VehicleEntrySeat& s : e->seatList)
        if (!pred(s)) return false;
  return true;
}

// Both poses are absolute, computed from the entry's settings and not from the door's present
// pose, so repeated calls do not add up and a missed step does no harm.
void PoseDoor(engine::Transform* door, const zvVehicleEntry& entry, const engine::AnimationCurve& curve, float t) {
  if (!door) return;
  switch (entry.doorOperationType) {
    case DoorOperation::Hinge:
      // A curve value of 70 gives the origin rotation turned 70 degrees about doorAxis.
      door->setLocalRotation(entry.originDoorRotation * engine::Quaternion::AngleAxis(curve.Evaluate(t), entry.doorAxis));
      break;
    case DoorOperation::Sliding:
      // Axis (0, 0, 1) with a curve value of 0.5 puts the door at local (0, 0, 0.5), whatever its
      // position was before.
      door->setLocalPosition(entry.doorAxis * curve.Evaluate(t));
      break;
    case DoorOperation::None:
      break;
  }
}

}  // namespace

bool VehicleEntryExtension::GetEntry(const zvVehicleEntryList& entryList, const std::string& entryName,
                                     const std::string& seatName, std::shared_ptr<zvVehicleEntry>& vehicleEntry,
                                     int& seatIndex) {
  vehicleEntry.reset();
  seatIndex = -1;
  if (entryList.empty() || entryName.empty() || seatName.empty()) return false;
  for (const auto& e : entryList)
    if (e && e->entryName == entryName) {
      // The first entry of that name settles the search; later ones with the same name are not
      // tried for the seat.
      vehicleEntry = e;
      break;
    }
  if (!vehicleEntry) return false;
  for (size_t i = 0; i < vehicleEntry->seatList.size(); ++i)
    if (vehicleEntry->seatList[i].seatName == seatName) {
      seatIndex = static_cast<int>(i);
      break;
    }
  return seatIndex >= 0;
}

std::shared_ptr<zvVehicleEntry> VehicleEntryExtension::GetRiderEntry(const zvVehicleEntryList& entryList,
                                                                     const zvVehicleRider* rider) {
  // Without this a null rider could match a seat that nobody holds.
  if (!rider) return nullptr;
  for (const auto& e : entryList)
    if (e)
      for (const VehicleEntrySeat& s : e->seatList)
        if (s.rider == rider) return e;
  return nullptr;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(const zvVehicleEntryList& entryList, int& entryIndex,
                                                 VehicleEntrySeat*& entrySeat, int& seatIndex,
                                                 bool includeDriverSeat) {
  // Driving entries first when asked, then the passenger entries.
  for (int pass = includeDriverSeat ? 0 : 1; pass < 2; ++pass)
    for (size_t i = 0; i < entryList.size(); ++i) {
      zvVehicleEntry* e = entryList[i].get();
      // Pass 0 takes only driving entries and pass 1 only the others. Without includeDriverSeat
      // pass 0 is left out, so even the spare seats of a driving entry are not offered.
      if (!e || e->canDrive != (pass == 0)) continue;
      if (TryGetEmptyEntrySeat(*e, entrySeat, seatIndex, includeDriverSeat)) {
        entryIndex = static_cast<int>(i);
        return true;
      }
    }
  // Set here as well because the one-entry overload may never have run, for example with an empty
  // list.
  entryIndex = -1;
  entrySeat = nullptr;
  seatIndex = -1;
  return false;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(zvVehicleEntry& entry, VehicleEntrySeat*& entrySeat, int& seatIndex,
                                                 bool /*includeDriverSeat*/) {
  for (size_t i = 0; i < entry.seatList.size(); ++i)
    if (entry.seatList[i].seatState == VehicleSeatState::None) {
      // Points into the entry's own seat list, so it must not be kept across a change to that
      // list.
      entrySeat = &entry.seatList[i];
      seatIndex = static_cast<int>(i);
      return true;
    }
  entrySeat = nullptr;
  seatIndex = -1;
  return false;
}

// Goes by the rider held and not by seatState, so a driver still getting in or out counts too.
zvVehicleRider* VehicleEntryExtension::GetDriver(const zvVehicleEntryList& entryList) {
  for (const auto& e : entryList)
    if (e && e->canDrive)
      for (const VehicleEntrySeat& s : e->seatList)
        if (s.rider) return s.rider.get();
  return nullptr;
}

bool VehicleEntryExtension::AnyRiderOnBoard(const zvVehicleEntryList& entryList) {
  // Some seat is Occupied exactly when not every seat is something else; without seats this gives
  // false.
  return !EverySeat(entryList, [](const VehicleEntrySeat& s) { return s.seatState != VehicleSeatState::Occupied; });
}

bool VehicleEntryExtension::HasAllSeatOccupied(const zvVehicleEntryList& entryList) {
  return EverySeat(entryList, [](const VehicleEntrySeat& s) { return s.seatState == VehicleSeatState::Occupied; });
}

bool VehicleEntryExtension::IsAllRidersOnBoard(const zvVehicleEntryList& entryList) {
  // Seats in state None pass, so a vehicle with nobody in it also gives true: the question is
  // whether anyone is still on the way in or out.
  return EverySeat(entryList, [](const VehicleEntrySeat& s) {
    return s.seatState != VehicleSeatState::Reserved && s.seatState != VehicleSeatState::Enter &&
           s.seatState != VehicleSeatState::Exit;
  });
}

bool VehicleEntryExtension::IsAllSeatsEmpty(const zvVehicleEntryList& entryList) {
  return EverySeat(entryList, [](const VehicleEntrySeat& s) { return s.seatState == VehicleSeatState::None; });
}

void VehicleEntryExtension::OpenDoor(engine::Transform* door, const zvVehicleEntry& entry, float t) {
  PoseDoor(door, entry, entry.doorOpenCurve, t);
}

void VehicleEntryExtension::CloseDoor(engine::Transform* door, const zvVehicleEntry& entry, float t) {
  PoseDoor(door, entry, entry.doorCloseCurve, t);
}

void VehicleEntryExtension::Clear(zvVehicleEntry& entry) { entry.doorTimer = 0; }

}  // namespace com::brennix::games
