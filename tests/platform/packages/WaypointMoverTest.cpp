/*
 * Sends a mover round a 20 m square and checks where it stands after set times, on a route that
 * ends, one that is held and resumed, and one that loops with a point destroyed. Expected places
 * are distances worked out at 10 m/s. Time advances in whole frames of about 0.33 m of travel,
 * which is why positions along the route get tolerances of up to 0.4 m.
 */
#include <gtest/gtest.h>

#include "platform/packages/WaypointMover.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages {
namespace {

using engine::Vector3;

class WaypointMoverTest : public engine::test::EngineTest {
 protected:
  static constexpr double kFrame = 0.0334;
  WaypointMover& Route(bool loop) {
    engine::SceneObject& o = scene().CreateObject("traffic");
    auto* m = o.AddComponent<WaypointMover>();
    m->loop = loop;
    m->speed = 10;
    // A 20 m square: 80 m round, 60 m to the last point.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 0, 20}, Vector3{20, 0, 20}, Vector3{20, 0, 0}}) {
      engine::SceneObject& w = scene().CreateObject("point");
      w.transform().setPosition(p);
      m->points.push_back(&w.transform());
    }
    // Starting 5 m short of the first point adds half a second to every run.
    o.transform().setPosition({0, 0, -5});
    return *m;
  }
  Vector3 at(const WaypointMover& m) const { return m.transform().position(); }
  // Rounds to the nearest whole frame: 3.5 s gives 105 frames, or 3.507 s.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5), kFrame); }
};

TEST_F(WaypointMoverTest, RunsFourPointsAtItsSpeedAndEndsAtTheLast) {
  WaypointMover& m = Route(false);
  Seconds(0.5 + 2.0 + 1.0);  // 5 m to the first point, 20 m to the second, 10 m along the third leg
  EXPECT_NEAR(at(m).x, 10, 0.4f);
  EXPECT_NEAR(at(m).z, 20, 0.01f);
  EXPECT_EQ(m.currentPoint(), 2);
  EXPECT_LT(engine::Quaternion::Angle(m.transform().rotation(), engine::Quaternion::Euler(0, 90, 0)), 1.f)
      << "faces its heading (+x)";
  // Only 30 m remain, 3 s at this speed, so the mover has long since arrived.
  Seconds(10);
  EXPECT_EQ(at(m), (Vector3{20, 0, 0}));
  EXPECT_TRUE(m.finished());
  EXPECT_FALSE(m.isMoving());
  m.Move();
  Seconds(1);
  EXPECT_EQ(at(m), (Vector3{20, 0, 0})) << "an ended route stays ended";
}

TEST_F(WaypointMoverTest, StopHoldsItWhereItIsAndMoveResumesTowardsTheSamePoint) {
  WaypointMover& m = Route(false);
  Seconds(1.5);
  m.Stop();
  const Vector3 held = at(m);
  EXPECT_NEAR(held.z, 10, 0.4f);
  Seconds(3);
  EXPECT_EQ(at(m), held);
  EXPECT_FALSE(m.isMoving());
  m.Move();
  Seconds(0.5);
  EXPECT_NEAR(at(m).z, 15, 0.4f);
  EXPECT_EQ(at(m).x, 0);
  EXPECT_EQ(m.currentPoint(), 1);
}

TEST_F(WaypointMoverTest, ALoopComesRoundToTheFirstPointAndSkipsMissingPoints) {
  WaypointMover& m = Route(true);
  engine.DestroyImmediate(m.points[2]->object());  // the route now cuts the corner
  Seconds(0.5);
  EXPECT_NEAR(at(m).z, 0, 0.2f);
  const double diagonal = std::sqrt(800.0);
  // The legs are 20, 28.28 and 20 m now that the corner is gone, about 6.8 s in all.
  Seconds((20 + diagonal + 20) / 10);
  EXPECT_NEAR(Vector3::Distance(at(m), {0, 0, 0}), 0, 0.4f) << "back at the first point";
  EXPECT_TRUE(m.isMoving());
  Seconds(1);
  EXPECT_NEAR(at(m).z, 10, 0.4f) << "and round again";
}

}  // namespace
}  // namespace packages
