#include <gtest/gtest.h>

#include <cmath>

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
  NavigationGrid& Grid(Vector2 size = {60, 60}, float agentRadius = 0.5f) {
    NavigationGridSettings s;
    s.size = size;
    s.agentRadius = agentRadius;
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

TEST_F(NavigationTest, TheAgentsRadiusKeepsCellsNearAWallOutOfTheWalkable) {
  // The wall's faces lie on cell edges (x = +-5, z = +-0.5); the cells beside each face have their
  // near edge 0, 0.5, 1 and 1.5 m from it, and a cell is blocked while that gap is below the radius.
  StaticBox("Wall", {0, 1.5f, 0}, {10, 3, 1});
  const Vector3 faces[] = {{5, 0, 0}, {-5, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
  for (float radius : {0.3f, 0.7f, 1.2f}) {
    SCOPED_TRACE(radius);
    NavigationGrid& g = Grid({20, 20}, radius);
    for (Vector3 face : faces) {
      const Vector3 out = face.normalized();
      const Vector3 along = out.x != 0 ? Vector3{0, 0, 0.25f} : Vector3{0.25f, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const float gap = 0.5f * static_cast<float>(k);
        const Vector3 centre = face + out * (0.25f + gap) + along;
        EXPECT_EQ(g.IsWalkable(centre), gap >= radius) << "gap " << gap << " at " << centre.x << "," << centre.z;
      }
    }
  }
}

TEST_F(NavigationTest, CellPathsAreTheShortestTheGridAllows) {
  // Metre cells; a wall over the two middle rows of x = -2.5..2.5 (cell centres) and no clearance.
  StaticBox("Wall", {0, 1.5f, 0}, {5.2f, 3, 0.8f});
  NavigationGridSettings s;
  s.size = {10, 10};
  s.cellSize = 1;
  s.agentRadius = 0;
  NavigationGrid& g = engine.system<NavigationGrid>();
  g.Build(s);
  ASSERT_FALSE(g.IsWalkable({2.5f, 0, 0.5f}));
  ASSERT_TRUE(g.IsWalkable({3.5f, 0, 0.5f}));
  struct Case {
    const char* name;
    Vector3 from, to;
    float length;
  } cases[] = {
      {"open ground: three diagonal steps and two straight", {-4.5f, 0, -4.5f}, {0.5f, 0, -1.5f}, 3 * std::sqrt(2.f) + 2},
      // No diagonal cuts the wall's corner: 3 + sqrt 2 to the cell beside its end, 1 past it, 3 + sqrt 2 back.
      {"round the wall's nearer end", {0.5f, 0, -2.5f}, {0.5f, 0, 2.5f}, 7 + 2 * std::sqrt(2.f)},
      // Up the column west of the wall (5), one diagonal past its corner, then along it (2, or 4).
      {"round the west end", {-4.5f, 0, -4.5f}, {-1.5f, 0, 1.5f}, 7 + std::sqrt(2.f)},
      {"round the west end and along the wall", {-4.5f, 0, -4.5f}, {0.5f, 0, 1.5f}, 9 + std::sqrt(2.f)},
  };
  std::vector<Vector3> cells;
  for (const Case& c : cases)
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (reversed ? ", reversed" : ""));
      const Vector3 from = reversed ? c.to : c.from, to = reversed ? c.from : c.to;
      ASSERT_EQ(g.FindPath(from, to, cells, false), NavigationPathStatus::Complete);
      EXPECT_NEAR(Length(from, cells), c.length, 1e-4f);
    }
}

TEST_F(NavigationTest, PulledPathsAreNearlyTheShortestWay) {
  StaticBox("Wall", {0, 1.5f, 0}, {10, 3, 1});
  NavigationGrid& g = Grid({20, 20});
  std::vector<Vector3> path;
  // Around the wall: the walkable cells begin where a cell edge is a radius (0.5) clear of it, at
  // x = 6 and |z| = 1, so no way round is shorter than the one over those corners.
  const Vector3 from{0, 0, -6}, to{1, 0, 6};
  const float shortest = Vector3::Distance(from, {6, 0, -1}) + 2 + Vector3::Distance({6, 0, 1}, to);
  ASSERT_EQ(g.FindPath(from, to, path), NavigationPathStatus::Complete);
  EXPECT_GT(path.front().x, 0.f) << "round the nearer end";
  EXPECT_GE(Length(from, path), shortest);
  EXPECT_LT(Length(from, path), shortest * 1.05f) << "pulled straight between the corners";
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
  ASSERT_GE(agent->corners().size(), 2u);
  EXPECT_NEAR(planned, Length({2, 0, -8}, agent->corners()), 1e-3f) << "the whole way along the corners";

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
  EXPECT_NEAR(Vector3::Distance(last, {-1, 0, 8}), 0.5f, 1e-3f) << "the last step ends at the stopping distance";
  EXPECT_NEAR(agent->remainingDistance(), 0.5f, 0.05f);
  EXPECT_LT(travelled, planned);

  engine.Destroy(surfaceObject);
  Steps(1);
  EXPECT_FALSE(NavigationGrid::Get().built()) << "the grid goes with its surface";
  ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
  EXPECT_EQ(agent->pathStatus(), NavigationPathStatus::Straight);
}

TEST_F(NavigationTest, AStoppedAgentHoldsItsPlaceAndKeepsItsPath) {
  Wall();
  Object("Surface", {}).AddComponent<NavigationSurface>()->settings.size = {60, 60};
  SceneObject& walker = Object("Walker", {2, 0, -8});
  auto* agent = walker.AddComponent<NavigationAgent>();
  Steps(1);
  ASSERT_TRUE(agent->SetDestination({-1, 0, 8}));
  Steps(10);
  agent->isStopped = true;
  Steps(1);
  const Vector3 at = walker.transform().position();
  const float left = agent->remainingDistance();
  Steps(10);
  EXPECT_EQ(walker.transform().position(), at);
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), left, 1e-4f);
  agent->isStopped = false;
  Steps(10);
  EXPECT_LT(agent->remainingDistance(), left - 8 * kStep * agent->speed) << "goes on along the same path";
  EXPECT_GT(Vector3::Distance(walker.transform().position(), at), 8 * kStep * agent->speed);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.f);
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero());
}

}  // namespace
}  // namespace engine::test
