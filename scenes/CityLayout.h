#pragma once
// The open world's plan, as numbers: a 5 x 5 grid of roads 60 m apart, the sixteen blocks between
// them and what each holds, and the named spots the game's code moves things to. Blocks are
// counted (col, row) from the south-west; north is +z, east is +x. The city builder draws from
// these, the tests check against them, and the minimap's streets come from them.
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace scenes::CityLayout {

/// The road lines along x and along z (both the same).
inline constexpr std::array<float, 5> kRoadLines{-120, -60, 0, 60, 120};
inline constexpr float kBlockPitch = 60;
/// A road corridor: two lanes either side of the centre line, then a sidewalk on each edge.
inline constexpr float kLaneWidth = 4, kSidewalkWidth = 2, kRoadWidth = 2 * kLaneWidth + 2 * kSidewalkWidth;
/// The ground between the sidewalks of a block (48 m).
inline constexpr float kBlockInterior = kBlockPitch - kRoadWidth;
/// Half the city's width, to the outer sidewalks' edges.
inline constexpr float kCityHalf = 120 + kRoadWidth / 2;
/// The one ground collider, its top at y 0.
inline constexpr float kGroundSize = 600, kGroundThickness = 1;
/// The walls round the city ("Fall"): their centre lines, height and thickness.
inline constexpr float kPerimeter = 160, kPerimeterHeight = 2, kPerimeterThickness = 1;
/// A regular block's four buildings: square footprints set back from the block's edge.
inline constexpr float kBuildingFootprint = 16, kBuildingSetback = 4;
inline constexpr float kBuildingMinHeight = 12, kBuildingMaxHeight = 36;

struct Block {
  int col = 0, row = 0;
  constexpr bool operator==(const Block&) const = default;
};
inline constexpr Block kHomeBlock{0, 0}, kYardBlock{0, 1}, kParkingBlock{1, 1}, kPlazaBlock{2, 2}, kPoliceBlock{3, 3};
inline constexpr int kBlocksPerSide = 4;

/// The centre of block (col, row) on the ground.
constexpr engine::Vector3 BlockCentre(Block b) {
  return {-90 + kBlockPitch * static_cast<float>(b.col), 0, -90 + kBlockPitch * static_cast<float>(b.row)};
}
/// True for a block that gets the four seeded buildings (none of the special blocks).
constexpr bool IsRegularBlock(Block b) {
  for (Block s : {kHomeBlock, kYardBlock, kParkingBlock, kPlazaBlock, kPoliceBlock})
    if (b == s) return false;
  return true;
}

/// A named place: a position on the ground and the heading (degrees about y; 0 faces north, 90 east).
struct Spot {
  std::string_view name;
  engine::Vector3 position;
  float yaw = 0;
};
inline constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = -90;

// The home block.
inline constexpr engine::Vector3 kHomeTriggerCentre{-90, 3, -90}, kHomeTriggerSize{44, 6, 44};
inline constexpr engine::Vector3 kHouseCentre{-100, 4, -104};
inline constexpr Spot kCarSpawn{"carSpawnPos", {-96, 0, -90}, kEast};
inline constexpr Spot kMTSpawn{"MTSpawnPos", {-84, 0, -96}, kEast};
inline constexpr Spot kBikeSpawn{"bikeSpawnPos", {-98, 0, -80}, kNorth};
inline constexpr Spot kInitialPosition{"initialPosition", {-88, 0, -82}, kNorth};
// In the northbound lane of the x -60 avenue, 10 m outside the home trigger's east edge (x -68).
inline constexpr Spot kResetPosition{"resetPosition", {-58, 0, -82}, kNorth};
inline constexpr Spot kResetPosBike{"resetPosBike", {-58, 0, -92}, kNorth};
inline constexpr Spot kMissionResetPosition{"MissionResetPosition", {-58, 0, -70}, kNorth};

// The police station block and the points a police car is sent to (south of the city's south road).
inline constexpr Spot kPoliceCarSpot{"PoliceCarSpot", {90, 0, 64}, kWest};
inline constexpr std::array<Spot, 4> kPolicePoints{{{"PolicePoint1", {-58, 0, -140}, kNorth},
                                                    {"PolicePoint2", {2, 0, -140}, kNorth},
                                                    {"PolicePoint3", {62, 0, -140}, kNorth},
                                                    {"PolicePoint4", {122, 0, -140}, kNorth}}};
/// Across the east ring road.
inline constexpr Spot kDestroyCarsZone{"DestroyCarsZone", {120, 2, 100}, kNorth};

/// A parking bay of the parking block held for a locked vehicle, with the size of its unlock trigger.
struct LockedVehicleSpot {
  Spot spot;
  engine::Vector3 triggerSize{7, 3, 9};
};
inline constexpr std::array<LockedVehicleSpot, 4> kLockedVehicleSpots{{
    {{"LockedHypercarSpot", {-43.5f, 0, -36}, kNorth}},
    {{"LockedArmySuvSpot", {-34.5f, 0, -36}, kNorth}},
    {{"LockedMonsterTruckSpot", {-25.5f, 0, -36}, kNorth}},
    {{"LockedBusSpot", {-16.5f, 0, -36}, kNorth}},
}};

// The plaza.
inline constexpr engine::Vector3 kPondCentre{30, 0, 30}, kPondSize{10, 1, 10};
inline constexpr engine::Vector3 kClimbWallCentre{44, 2.5f, 42}, kClimbWallSize{8, 5, 1};

/// Where the yard's playground is laid out round: its layout keeps the coordinates it had round
/// the world's origin, moved here.
inline constexpr engine::Vector3 kYardOrigin = BlockCentre(kYardBlock) + engine::Vector3{-1, 0, -6};

/// The streets as ground rectangles (x and width along world x, y and height along world z), one
/// per road line and direction, each the full corridor width and the city's length; the minimap
/// draws these.
std::vector<engine::Rect> CityStreetRects();

}  // namespace scenes::CityLayout
