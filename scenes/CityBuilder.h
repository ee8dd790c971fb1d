#pragma once
// The open world's city, built from its layout and a seed: the roads and sidewalks, the one
// ground collider, the walls round it, the blocks of buildings, the home, the parking, the plaza
// and the police station, trees and street lights, the reset points on the roads with the world
// floor that uses them, and the named spots the game's code moves things to. The same seed
// builds the same city; the seed picks the buildings' heights and facades.
#include <array>
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace scenes {

/// The city's named spots (empty objects placed and turned as CityLayout says) and the volumes
/// other builders fill, for the scene assembly to wire.
struct CitySpots {
  engine::Ref<engine::Transform> carSpawnPos, MTSpawnPos, bikeSpawnPos, initialPosition;
  engine::Ref<engine::Transform> resetPosition, resetPosBike, MissionResetPosition;
  engine::Ref<engine::Transform> PoliceCarSpot, DestroyCarsZone;
  /// PolicePoint1..4, in the layout's order.
  std::array<engine::Ref<engine::Transform>, 4> PolicePoints;
  /// The parking bays kept for the locked vehicles (LockedHypercarSpot, ...), in the layout's order.
  std::array<engine::Ref<engine::Transform>, 4> LockedVehicleSpots;
  /// The trigger tagged "Home" round the home block.
  engine::Ref<engine::SceneObject> homeTrigger;
  /// The plaza's pond (a trigger tagged "Water" on the Water layer) and its climbable wall.
  engine::Ref<engine::SceneObject> pond, ClimbWall;
};

/// The seed "Game" builds its city from.
inline constexpr uint64_t kGameCitySeed = 1;

/// Builds the city into `scene` under a root named "City" (the spots are roots of their own).
CitySpots BuildCity(engine::Scene& scene, uint64_t seed);

}  // namespace scenes
