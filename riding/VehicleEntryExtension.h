#pragma once
// Queries over a vehicle's entry list, and the door pose along its curves.
#include <memory>
#include <string>

#include "riding/zvVehicleEntry.h"

namespace com::brennix::games {

class VehicleEntryExtension {
 public:
  /// The entry named `entryName` and the index of its seat `seatName` (ordinal equality);
  /// empty and -1 when either name is empty or unknown. True when a seat was found.
  static bool GetEntry(const zvVehicleEntryList& entryList, const std::string& entryName, const std::string& seatName,
                       std::shared_ptr<zvVehicleEntry>& vehicleEntry, int& seatIndex);
  /// The first entry with a seat held by `rider`; empty for none.
  static std::shared_ptr<zvVehicleEntry> GetRiderEntry(const zvVehicleEntryList& entryList, const zvVehicleRider* rider);
  /// The first free seat; with `includeDriverSeat` the driving entries are searched first.
  static bool TryGetEmptyEntrySeat(const zvVehicleEntryList& entryList, int& entryIndex, VehicleEntrySeat*& entrySeat,
                                   int& seatIndex, bool includeDriverSeat);
  /// The first free seat of one entry; the flag changes nothing.
  static bool TryGetEmptyEntrySeat(zvVehicleEntry& entry, VehicleEntrySeat*& entrySeat, int& seatIndex,
                                   bool includeDriverSeat);
  /// The rider of the first seat with one in a driving entry.
  static zvVehicleRider* GetDriver(const zvVehicleEntryList& entryList);
  /// Some seat is Occupied.
  static bool AnyRiderOnBoard(const zvVehicleEntryList& entryList);
  /// Every seat is Occupied (true without seats).
  static bool HasAllSeatOccupied(const zvVehicleEntryList& entryList);
  /// No seat is Reserved, Enter or Exit.
  static bool IsAllRidersOnBoard(const zvVehicleEntryList& entryList);
  /// Every seat is None (true without seats).
  static bool IsAllSeatsEmpty(const zvVehicleEntryList& entryList);
  /// Poses the door at time `t` of the open (close) curve: a hinge turns from its origin
  /// rotation about `doorAxis`, a sliding door sits at `doorAxis` × curve.
  static void OpenDoor(engine::Transform* door, const zvVehicleEntry& entry, float t);
  static void CloseDoor(engine::Transform* door, const zvVehicleEntry& entry, float t);
  /// Resets the entry's door timer.
  static void Clear(zvVehicleEntry& entry);
};

}  // namespace com::brennix::games
