#include <gtest/gtest.h>

#include "platform/physics/NavigationAgent.h"
#include "platform/physics/NavigationGrid.h"
#include "platform/physics/NavigationSurface.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

float Length(Vector3 from, const std::vector<Vector3>& corners) {
  float l = 0;
  for (Vector3 c : corners) {
    l += Vector2(c.x - from.x, c.z - from.z).magnitude();
    from = c;
  }
  return l;
}

class NavigationTest : public PhysicsTest {
 protected:
  NavigationTest() { StaticBox("Ground", {0, -0.5f, 0}, {80, 1, 80}); }
  NavigationGrid& Grid() {
    NavigationGridSettings s;
    s.size = {60, 60};
    NavigationGrid& g = engine.system<NavigationGrid>();
    g.Build(s);
    return g;
  }
  // A 20 m wall across x at z = 0, 1 m thick and 3 m high.
  void Wall() { StaticBox("Wall", {0, 1.5f, 0}, {20, 3, 1}); }
};

TEST_F(NavigationTest, OnlyStaticSolidCollidersInTheAgentsHeightBandBlock) {
  Wall();
  StaticBox("Beam", {10, 3.f, 20}, {4, 0.4f, 4});        // above the agent's head
  StaticBox("Zone", {-20, 1, 20}, {4, 2, 4}, true);      // a trigger
  StaticBox("Kerb", {20, 0.1f, 20}, {4, 0.2f, 4});        // below the step height
  AddBox(Ball("Crate", {-20, 1, -20}), {2, 2, 2});       // a dynamic body
  NavigationGrid& g = Grid();
  struct Case {
    Vector3 at;
    bool walkable;
  } cases[] = {
      {{0, 0, 0}, false},       {{9.9f, 0, 0.9f}, false}, {{11.2f, 0, 0}, true},   {{0, 0, 1.6f}, true},
      {{10, 0, 20}, true},      {{-20, 0, 20}, true},     {{20, 0, 20}, true},     {{-20, 0, -20}, true},
      {{45, 0, 0}, false /* off the grid */},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
    EXPECT_EQ(g.IsWalkable(c.at), c.walkable);
  }
  EXPECT_EQ(g.width(), 120);
  EXPECT_LT(g.walkableCount(), 120 * 120);
}

TEST_F(NavigationTest, PathsGoAroundTheWallOrStraightOrNowhere) {
  Wall();
  // A closed room of four walls around (20, 20).
  StaticBox("RoomN", {20, 1.5f, 24}, {9, 3, 1});
  StaticBox("RoomS", {20, 1.5f, 16}, {9, 3, 1});
  StaticBox("RoomE", {24, 1.5f, 20}, {1, 3, 9});
  StaticBox("RoomW", {16, 1.5f, 20}, {1, 3, 9});
  NavigationGrid& g = Grid();
  struct Case {
    const char* name;
    Vector3 from, to;
    NavigationPathStatus status;
  } cases[] = {
      {"around the wall", {2, 0, -8}, {-1, 0, 8}, NavigationPathStatus::Complete},
      {"open ground", {-20, 0, -10}, {-5, 0, -20}, NavigationPathStatus::Straight},
      {"off the grid", {0, 0, -8}, {0, 0, 200}, NavigationPathStatus::Straight},
      {"into the closed room", {0, 0, -8}, {20, 0, 20}, NavigationPathStatus::NoPath},
  };
  std::vector<Vector3> pulled, cells;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(g.FindPath(c.from, c.to, pulled), c.status);
    if (c.status == NavigationPathStatus::NoPath) {
      EXPECT_TRUE(pulled.empty());
      continue;
    }
    EXPECT_EQ(pulled.back(), c.to);
    if (c.status == NavigationPathStatus::Straight) {
      EXPECT_EQ(pulled.size(), 1u);
      continue;
    }
    // Every leg keeps clear of the wall, and pulling the cells straight only shortens the path.
    Vector3 at = c.from;
    for (Vector3 corner : pulled) {
      EXPECT_TRUE(g.IsClear(at, corner));
      at = corner;
    }
    ASSERT_EQ(g.FindPath(c.from, c.to, cells, false), NavigationPathStatus::Complete);
    EXPECT_LE(pulled.size(), 4u);
    EXPECT_LT(Length(c.from, pulled), Length(c.from, cells));
    EXPECT_GT(Length(c.from, pulled), 16.f) << "the way round a 20 m wall from near its middle";
  }
}

TEST_F(NavigationTest, PlanningReusesItsBuffers) {
  Wall();
  NavigationGrid& g = Grid();
  std::vector<Vector3> path;
  path.reserve(64);
  const Vector3* data = path.data();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(g.FindPath({2.f + i * 0.1f, 0, -8}, {-1, 0, 8}, path), NavigationPathStatus::Complete);
  EXPECT_EQ(path.data(), data);
}

TEST_F(NavigationTest, AnAgentFollowsItsPathInThePhysicsStepAndStops) {
  Wall();
  SceneObject& surfaceObject = Object("Surface", {});
  surfaceObject.AddComponent<NavigationSurface>()->settings.size = {60, 60};
  SceneObject& walker = Object("Walker", {2, 0, -8});
  auto* agent = walker.AddComponent<NavigationAgent>();
  agent->speed = 4;
  agent->stoppingDistance = 0.5f;
  Steps(1);
  ASSERT_TRUE(NavigationGrid::Get().built());
  ASSERT_TRUE(agent->SetDestination({-1, 0, 8}));
  EXPECT_EQ(agent->pathStatus(), NavigationPathStatus::Complete);
  const float planned = agent->remainingDistance();

  // A frame too short for a physics step leaves the agent where it is.
  const Vector3 before = walker.transform().position();
  engine.RunFrame(kStep / 4);
  EXPECT_EQ(walker.transform().position(), before);
  engine.RunFrame(kStep * 3 / 4);
  EXPECT_NEAR(Vector3::Distance(walker.transform().position(), before), 4 * kStep, 1e-4f);

  float travelled = 0;
  Vector3 last = walker.transform().position();
  for (int i = 0; i < 600 && agent->desiredVelocity().sqrMagnitude() > 0; ++i) {
    Steps(1);
    EXPECT_TRUE(NavigationGrid::Get().IsWalkable(walker.transform().position()));
    travelled += Vector3::Distance(walker.transform().position(), last);
    last = walker.transform().position();
  }
  EXPECT_NEAR(Vector3::Distance(last, {-1, 0, 8}), 0.5f, 0.05f);
  EXPECT_NEAR(agent->remainingDistance(), 0.5f, 0.05f);
  EXPECT_LT(travelled, planned);

  engine.Destroy(surfaceObject);
  Steps(1);
  EXPECT_FALSE(NavigationGrid::Get().built()) << "the grid goes with its surface";
  ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
  EXPECT_EQ(agent->pathStatus(), NavigationPathStatus::Straight);
}

}  // namespace
}  // namespace engine::test
