#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ResetPoint.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/CityBuilder.h"
#include "scenes/CityLayout.h"
#include "scenes/VehicleEntries.h"

namespace scenes {
namespace {

using engine::Vector3;
using namespace CityLayout;

class CityBuilderTest : public ::testing::Test {
 protected:
  explicit CityBuilderTest(uint64_t seed = kGameCitySeed) {
    engine.time().fixedDeltaTime = 1.f / 60;
    spots = BuildCity(engine.scenes().activeScene(), seed);
    Frames(1);  // the colliders take their places in the world
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  std::vector<engine::SceneObject*> Buildings() {
    std::vector<engine::SceneObject*> out;
    for (engine::BoxCollider* c : engine.FindObjectsOfType<engine::BoxCollider>())
      if (c->object().layer() == engine::Layers::Building) out.push_back(&c->object());
    return out;
  }
  engine::Engine engine;
  CitySpots spots;
};

bool OnAStreet(Vector3 p) {
  for (const engine::Rect& r : CityStreetRects())
    if (r.Contains({p.x, p.z})) return true;
  return false;
}

// The buildings of a seed, as their places and sizes.
std::vector<Vector3> BuildingShapes(uint64_t seed) {
  engine::Engine engine;
  BuildCity(engine.scenes().activeScene(), seed);
  std::vector<Vector3> shapes;
  for (engine::BoxCollider* c : engine.FindObjectsOfType<engine::BoxCollider>())
    if (c->object().layer() == engine::Layers::Building) {
      shapes.push_back(c->transform().position());
      shapes.push_back(c->transform().lossyScale());
    }
  return shapes;
}

TEST(CityBuilderSeedTest, TheSameSeedBuildsTheSameCityAndAnotherSeedOtherHeights) {
  const std::vector<Vector3> first = BuildingShapes(1), again = BuildingShapes(1), other = BuildingShapes(2);
  ASSERT_EQ(first.size(), other.size());
  EXPECT_EQ(first, again);
  int differ = 0;
  for (size_t i = 1; i < first.size(); i += 2) differ += first[i].y != other[i].y;
  EXPECT_GT(differ, 10) << "another seed, other heights";
}

TEST_F(CityBuilderTest, TheNamedSpotsAreWhereTheLayoutPutsThemFacingItsWay) {
  struct Row {
    engine::Ref<engine::Transform> built;
    Spot spot;
  };
  std::vector<Row> rows = {{spots.carSpawnPos, kCarSpawn},         {spots.MTSpawnPos, kMTSpawn},
                           {spots.bikeSpawnPos, kBikeSpawn},       {spots.initialPosition, kInitialPosition},
                           {spots.resetPosition, kResetPosition},  {spots.resetPosBike, kResetPosBike},
                           {spots.MissionResetPosition, kMissionResetPosition},
                           {spots.PoliceCarSpot, kPoliceCarSpot},  {spots.DestroyCarsZone, kDestroyCarsZone}};
  for (size_t i = 0; i < kPolicePoints.size(); ++i) rows.push_back({spots.PolicePoints[i], kPolicePoints[i]});
  for (size_t i = 0; i < kLockedVehicleSpots.size(); ++i)
    rows.push_back({spots.LockedVehicleSpots[i], kLockedVehicleSpots[i].spot});
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.spot.name));
    ASSERT_TRUE(r.built);
    EXPECT_EQ(r.built->object().name(), r.spot.name);
    EXPECT_EQ(engine.Find(r.spot.name), &r.built->object()) << "found by its name";
    EXPECT_LT(Vector3::Distance(r.built->position(), r.spot.position), 1e-4f);
    const float yaw = r.spot.yaw * engine::Mathf::Deg2Rad;
    EXPECT_GT(Vector3::Dot(r.built->forward(), {std::sin(yaw), 0, std::cos(yaw)}), 0.9999f);
  }
  // Spot checks of the compass: east is +x, north +z.
  EXPECT_GT(spots.carSpawnPos->forward().x, 0.99f);
  EXPECT_LT(spots.PoliceCarSpot->forward().x, -0.99f);
  EXPECT_GT(spots.initialPosition->forward().z, 0.99f);
}

// The home's spots lie inside the Home trigger; the reset spots outside it (so a car sent there
// has left home), on the avenue east of it.
TEST_F(CityBuilderTest, TheHomeTriggerHoldsTheHomeSpotsAndNotTheResetSpots) {
  ASSERT_TRUE(spots.homeTrigger);
  EXPECT_TRUE(spots.homeTrigger->CompareTag(engine::Tags::Home));
  auto* box = spots.homeTrigger->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  const engine::Bounds home = box->bounds();
  EXPECT_NEAR(home.max().x, -68, 0.01f);
  for (const Spot& s : {kCarSpawn, kMTSpawn, kBikeSpawn, kInitialPosition})
    EXPECT_TRUE(home.Contains(s.position + Vector3{0, 1, 0})) << s.name;
  for (const Spot& s : {kResetPosition, kResetPosBike, kMissionResetPosition}) {
    EXPECT_FALSE(home.Contains(s.position + Vector3{0, 1, 0})) << s.name;
    EXPECT_GE(s.position.x - home.max().x, 10) << s.name << " well clear of the edge";
  }
  EXPECT_TRUE(OnAStreet(kResetPosition.position));
}

TEST_F(CityBuilderTest, EveryBuildingStandsInsideABlockOffTheStreets) {
  const std::vector<engine::SceneObject*> buildings = Buildings();
  ASSERT_GE(buildings.size(), 44u);
  for (engine::SceneObject* b : buildings) {
    const engine::Bounds box = b->GetComponent<engine::BoxCollider>()->bounds();
    SCOPED_TRACE(testing::Message() << b->name() << " at " << box.center.x << "," << box.center.z);
    EXPECT_TRUE(b->GetComponent<engine::BoxCollider>()->attachedRigidbody() == nullptr) << "static";
    // Its block: the one whose interior holds its centre; its whole footprint stays inside.
    const float half = kBlockInterior / 2;
    bool inside = false;
    for (int col = 0; col < kBlocksPerSide; ++col)
      for (int row = 0; row < kBlocksPerSide; ++row) {
        const Vector3 c = BlockCentre({col, row});
        inside |= box.min().x >= c.x - half && box.max().x <= c.x + half && box.min().z >= c.z - half &&
                  box.max().z <= c.z + half;
      }
    EXPECT_TRUE(inside);
    for (Vector3 corner : {box.min(), box.max(), Vector3{box.min().x, 0, box.max().z}, Vector3{box.max().x, 0, box.min().z}})
      EXPECT_FALSE(OnAStreet(corner));
    EXPECT_GE(box.size().y, 4.f);
  }
}

// Four buildings in each regular block; the special blocks hold only their own: the home its house
// and garage, the police block its station, the yard, the parking and the plaza none.
TEST_F(CityBuilderTest, EachBlockHoldsItsOwnBuildings) {
  int counts[kBlocksPerSide][kBlocksPerSide] = {};
  for (engine::SceneObject* b : Buildings()) {
    const Vector3 p = b->transform().position();
    const int col = static_cast<int>(std::floor((p.x + kBlocksPerSide * kBlockPitch / 2) / kBlockPitch));
    const int row = static_cast<int>(std::floor((p.z + kBlocksPerSide * kBlockPitch / 2) / kBlockPitch));
    ASSERT_TRUE(col >= 0 && col < kBlocksPerSide && row >= 0 && row < kBlocksPerSide) << b->name();
    ++counts[col][row];
  }
  for (int col = 0; col < kBlocksPerSide; ++col)
    for (int row = 0; row < kBlocksPerSide; ++row) {
      const Block b{col, row};
      const bool empty = b == Block{0, 1} || b == Block{1, 1} || b == Block{2, 2};  // yard, parking, plaza
      const int expected = b == Block{0, 0} ? 2 : b == Block{3, 3} ? 1 : empty ? 0 : 4;
      EXPECT_EQ(counts[col][row], expected) << "block " << col << "," << row;
    }
}

// Every reset point lies on a street the minimap draws, in a lane, heading along the street.
TEST_F(CityBuilderTest, TheResetPointsLieInTheLanesOfTheMinimapsStreets) {
  const std::vector<engine::ResetPoint*> points = engine.FindObjectsOfType<engine::ResetPoint>();
  ASSERT_GE(points.size(), 40u);
  for (engine::ResetPoint* p : points) {
    const Vector3 at = p->transform().position(), f = p->transform().forward();
    SCOPED_TRACE(p->object().name());
    EXPECT_TRUE(OnAStreet(at));
    // Two metres off its road's line, the lane's middle, facing along the road.
    const float off = std::abs(f.x) > 0.99f ? at.z : at.x;
    float nearest = 1e9f;
    for (float line : kRoadLines) nearest = std::fmin(nearest, std::abs(off - line));
    EXPECT_NEAR(nearest, kLaneWidth / 2, 0.01f);
    EXPECT_GT(std::fmax(std::abs(f.x), std::abs(f.z)), 0.99f);
  }
  // Each street runs the grid's length, from the outer roads' far edges.
  const float length = kRoadLines.back() - kRoadLines.front() + kRoadWidth;
  for (const engine::Rect& r : CityStreetRects()) {
    EXPECT_FLOAT_EQ(std::fmin(r.width, r.height), kRoadWidth);
    EXPECT_FLOAT_EQ(std::fmax(r.width, r.height), length);
  }
}

// Where a car is put or parked, no tree or street light grows out of it.
TEST_F(CityBuilderTest, TreesAndLightsStandClearOfTheSpotsForCars) {
  std::vector<Vector3> spotsForCars;
  for (const Spot& s : {kCarSpawn, kMTSpawn, kBikeSpawn, kResetPosition, kResetPosBike, kMissionResetPosition,
                        kPoliceCarSpot})
    spotsForCars.push_back(s.position);
  for (const LockedVehicleSpot& s : kLockedVehicleSpots) spotsForCars.push_back(s.spot.position);
  int furniture = 0;
  engine.visitObjects([&](engine::SceneObject& o) {
    if (o.name() != "Tree" && o.name() != "StreetLight") return true;
    ++furniture;
    const Vector3 p = o.transform().position();
    for (Vector3 s : spotsForCars)
      EXPECT_GE(Vector3::Distance({p.x, 0, p.z}, {s.x, 0, s.z}), 4.5f) << o.name() << " at " << p.x << "," << p.z;
    return true;
  });
  EXPECT_GT(furniture, 150) << "the sidewalks are lined";
}

// From anywhere between the city and its walls, at a car's height, a wall tagged "Fall" stands
// in every direction outward, the corners included: nothing drives off the ground.
TEST_F(CityBuilderTest, WallsTaggedFallCloseTheCity) {
  const engine::Bounds ground = engine.Find("GroundCollider")->GetComponent<engine::BoxCollider>()->bounds();
  for (int deg = 0; deg < 360; deg += 3) {
    const float a = static_cast<float>(deg) * engine::Mathf::Deg2Rad;
    const Vector3 out{std::sin(a), 0, std::cos(a)};
    SCOPED_TRACE(testing::Message() << deg << " degrees");
    engine::RaycastHit hit;
    // From the square half way between the city's edge and the walls.
    const float ring = (kCityHalf + kPerimeter) / 2 / std::fmax(std::abs(out.x), std::abs(out.z));
    ASSERT_TRUE(engine::Physics::Raycast(out * ring + Vector3{0, 1.5f, 0}, out, hit, 200));
    EXPECT_TRUE(hit.collider->object().CompareTag(engine::Tags::Fall));
    EXPECT_FALSE(hit.collider->isTrigger());
    EXPECT_EQ(hit.collider->object().layer(), engine::Layers::Default);
    EXPECT_LE(std::fmax(std::abs(hit.point.x), std::abs(hit.point.z)), kPerimeter);
    EXPECT_TRUE(ground.Contains({hit.point.x, -0.1f, hit.point.z})) << "standing on the ground";
  }
}

// A car sent at 90 km/h into the east wall stops at it.
TEST_F(CityBuilderTest, ACarDrivenAtTheWallStopsAtIt) {
  engine::SceneObject& car = ParkVehicle(engine.scenes().activeScene(), VehicleKind::SmallCar,
                                         {kPerimeter - 20, 0, 30}, kEast, {});
  Frames(30);
  auto* body = car.GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->setVelocity({25, 0, 0});
  Frames(180);
  EXPECT_GT(car.transform().position().x, kPerimeter - 5) << "it got there";
  EXPECT_LT(car.transform().position().x, kPerimeter - kPerimeterThickness / 2);
  EXPECT_LT(body->velocity().x, 5.f) << "stopped, not passing";
}

TEST_F(CityBuilderTest, ThePlazaHasAPondOfWaterAndAClimbingWall) {
  ASSERT_TRUE(spots.pond);
  EXPECT_TRUE(spots.pond->CompareTag(engine::Tags::Water));
  EXPECT_EQ(spots.pond->layer(), engine::Layers::Water);
  auto* water = spots.pond->GetComponent<engine::BoxCollider>();
  ASSERT_NE(water, nullptr);
  EXPECT_TRUE(water->isTrigger());
  EXPECT_LT(Vector3::Distance(water->bounds().size(), kPondSize), 0.01f);
  ASSERT_TRUE(spots.ClimbWall);
  EXPECT_EQ(spots.ClimbWall->name(), "ClimbWall");
  const engine::Bounds wall = spots.ClimbWall->GetComponent<engine::BoxCollider>()->bounds();
  EXPECT_FALSE(OnAStreet(wall.min()) || OnAStreet(wall.max()));
  EXPECT_GT(wall.size().y, 4.f) << "something to climb";
}

}  // namespace
}  // namespace scenes
