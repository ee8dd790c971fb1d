/*
 * Assembles the city in one pass: ground, roads and walls, then the blocks, the landmarks, the
 * street furniture and the reset points, and last the named spots. One seeded generator is passed
 * by reference through the block loop and on to the street furniture, so the order of its draws is
 * part of the result: an added, dropped or moved draw changes what the later ones pick. Placement
 * comes from CityLayout's constants and materials from a single palette shared by the builders.
 */
#include "scenes/CityBuilder.h"

#include <string>

#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ResetPoint.h"
#include "platform/physics/WorldFloor.h"
#include "scenes/CityBlock.h"
#include "scenes/CityLandmarks.h"
#include "scenes/CityLayout.h"
#include "scenes/CityPalette.h"
#include "scenes/CityRoads.h"
#include "scenes/ModelParts.h"
#include "scenes/StreetFurniture.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::SceneObject;
using engine::Vector3;
using namespace CityLayout;

namespace {

// Has to agree with the floor height MakeCityBlock spaces its window bands by, or a building's top
// floor no longer comes out whole.
constexpr float kFloorHeight = 4;

void Ground(engine::Scene& scene) {
  SceneObject& ground = scene.CreateObject("GroundCollider");
  ground.transform().setPosition({0, -kGroundThickness / 2, 0});
  ground.AddComponent<engine::BoxCollider>()->setSize({kGroundSize, kGroundThickness, kGroundSize});
}

// Concrete barriers round the city, striped on top, that keep cars in and tell a lost police car it left.
void Perimeter(engine::Scene& scene, SceneObject& city, const CityPalette& p) {
  // One thickness longer than the distance between opposite centre lines (321 m for 320), so the
  // walls fill the corners where they meet.
  constexpr float kLength = 2 * kPerimeter + kPerimeterThickness;
  for (int i = 0; i < 4; ++i) {
    // The four passes give the south, west, north and east walls in turn: even ones run along x,
    // and the first two take the negative side.
    const bool alongX = i % 2 == 0;
    const float side = i < 2 ? -kPerimeter : kPerimeter;
    const Vector3 at = alongX ? Vector3{0, kPerimeterHeight / 2, side} : Vector3{side, kPerimeterHeight / 2, 0};
    const Vector3 size = alongX ? Vector3{kLength, kPerimeterHeight, kPerimeterThickness}
                                : Vector3{kPerimeterThickness, kPerimeterHeight, kLength};
    SceneObject& wall = Part(scene, city, "PerimeterWall", PrimitiveShape::Box, at, size, p.concrete);
    wall.setTag(std::string(engine::Tags::Fall));
    wall.AddComponent<engine::BoxCollider>();
    // Position and size are fractions of the wall: 0.12 of its 2 m height makes a 0.24 m band, and
    // the 1.01 brings its sides just clear of the concrete.
    Part(scene, wall, "Stripe", PrimitiveShape::Box, {0, 0.42f, 0}, {1.01f, 0.12f, 1.01f}, p.stripe);
  }
}

// A regular block's four buildings, one in each corner; the seed picks each one's floors and facade.
void Buildings(engine::Scene& scene, SceneObject& city, const CityPalette& p, engine::RandomGenerator& random,
               Block block) {
  // Works out at 24 - 4 - 8 = 12 m from the block's centre, which leaves an 8 m gap between
  // neighbouring buildings.
  constexpr float kOffset = kBlockInterior / 2 - kBuildingSetback - kBuildingFootprint / 2;
  constexpr int kMinFloors = static_cast<int>(kBuildingMinHeight / kFloorHeight);
  constexpr int kMaxFloors = static_cast<int>(kBuildingMaxHeight / kFloorHeight);
  const Vector3 c = BlockCentre(block);
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f}) {
      // The upper bound of Range is exclusive, hence the + 1: 3 to 9 floors, so 12 to 36 m. The
      // height is drawn before the facade, and swapping the two would change the city a seed
      // gives.
      const float height = kFloorHeight * static_cast<float>(random.Range(kMinFloors, kMaxFloors + 1));
      const CityPalette::MaterialRef& facade = p.facades[static_cast<size_t>(random.Range(0, static_cast<int>(p.facades.size())))];
      MakeCityBlock(scene, city, "Building", c + Vector3{sx * kOffset, 0, sz * kOffset},
                    {kBuildingFootprint, height, kBuildingFootprint}, BuildingLook{facade, p.glass, p.trim}, 0);
    }
}

// Each block's own ground inside its sidewalks.
const CityPalette::MaterialRef& InteriorOf(const CityPalette& p, Block b, engine::RandomGenerator& random) {
  // The special blocks return before the draw, so just the regular ones use up a random number
  // here.
  if (b == kHomeBlock) return p.lawn;
  if (b == kParkingBlock) return p.parking;
  if (b == kPlazaBlock) return p.paving;
  if (b == kYardBlock || b == kPoliceBlock) return p.courtyard;
  return random.Range(0, 3) == 0 ? p.lawn : p.courtyard;
}

// In the right-hand lane half way along every road between two crossings, facing the way it drives.
void ResetPoints(engine::Scene& scene) {
  SceneObject& points = scene.CreateObject("ResetPoints");
  int n = 0;
  const auto point = [&](Vector3 at, float yaw) {
    SceneObject& o = scene.CreateObject("ResetPoint" + std::to_string(++n), &points.transform());
    o.transform().SetPositionAndRotation(at + Vector3{0, 0.5f, 0}, engine::Quaternion::Euler(0, yaw, 0));
    o.AddComponent<engine::ResetPoint>();
  };
  constexpr float kLane = kLaneWidth / 2;
  for (float line : kRoadLines)
    for (size_t i = 0; i + 1 < kRoadLines.size(); ++i) {
      const float mid = (kRoadLines[i] + kRoadLines[i + 1]) / 2;
      // Heading east the right-hand lane lies south of the line, heading north it lies east of it.
      // The first pair is therefore at (-90, -122) facing east and (-118, -90) facing north.
      point({mid, 0, line - kLane}, kEast);
      point({line + kLane, 0, mid}, kNorth);
    }
}

engine::Ref<engine::Transform> MakeSpot(engine::Scene& scene, const Spot& s) {
  SceneObject& o = scene.CreateObject(std::string(s.name));
  o.transform().SetPositionAndRotation(s.position, engine::Quaternion::Euler(0, s.yaw, 0));
  return o.transform();
}

}  // namespace

CitySpots BuildCity(engine::Scene& scene, uint64_t seed) {
  engine::RandomGenerator random(seed);
  const CityPalette p = CityPalette::Make();
  Ground(scene);
  SceneObject& city = scene.CreateObject("City");
  BuildCityRoads(scene, city, p);
  Perimeter(scene, city, p);
  for (int col = 0; col < kBlocksPerSide; ++col)
    for (int row = 0; row < kBlocksPerSide; ++row) {
      const Block b{col, row};
      const Vector3 c = BlockCentre(b);
      // The ground's draw comes before the same block's building draws, and blocks go column by
      // column.
      GroundSlab(scene, city, "BlockGround", InteriorOf(p, b, random), {c.x, c.z}, {kBlockInterior, kBlockInterior},
                 GroundLayer::Interior);
      if (IsRegularBlock(b)) Buildings(scene, city, p, random, b);
    }
  CitySpots spots;
  spots.homeTrigger = BuildHome(scene, city, p);
  BuildParking(scene, city, p);
  const Plaza plaza = BuildPlaza(scene, city, p);
  spots.pond = plaza.pond;
  spots.ClimbWall = plaza.climbWall;
  BuildPoliceStation(scene, city, p);
  // Draws after all the buildings are settled, so changes to its use of the generator leave their
  // heights and facades alone.
  BuildStreetFurniture(scene, city, p, random);
  ResetPoints(scene);
  scene.CreateObject("WorldFloor").AddComponent<engine::WorldFloor>();

  spots.carSpawnPos = MakeSpot(scene, kCarSpawn);
  spots.MTSpawnPos = MakeSpot(scene, kMTSpawn);
  spots.bikeSpawnPos = MakeSpot(scene, kBikeSpawn);
  spots.initialPosition = MakeSpot(scene, kInitialPosition);
  spots.resetPosition = MakeSpot(scene, kResetPosition);
  spots.resetPosBike = MakeSpot(scene, kResetPosBike);
  spots.MissionResetPosition = MakeSpot(scene, kMissionResetPosition);
  spots.PoliceCarSpot = MakeSpot(scene, kPoliceCarSpot);
  spots.DestroyCarsZone = MakeSpot(scene, kDestroyCarsZone);
  // CitySpots has room for four police points and four vehicle spots; a longer list in the layout
  // would write past the arrays unless they grow with it.
  for (size_t i = 0; i < kPolicePoints.size(); ++i) spots.PolicePoints[i] = MakeSpot(scene, kPolicePoints[i]);
  for (size_t i = 0; i < kLockedVehicleSpots.size(); ++i)
    spots.LockedVehicleSpots[i] = MakeSpot(scene, kLockedVehicleSpots[i].spot);
  return spots;
}

}  // namespace scenes
