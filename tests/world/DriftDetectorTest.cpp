#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/packages/CarController.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/DriftDetector.h"

namespace world {
namespace {

using engine::Vector3;

// A car floating free (no gravity, no wheels) facing +z: the test sets its steering and the
// velocity of its body, so the drift is exactly as long as the test holds it.
class DriftDetectorTest : public engine::test::EngineTest {
 protected:
  DriftDetectorTest() {
    engine.time().fixedDeltaTime = 1.f / 60;
    engine.system<engine::PhysicsWorld>();
    engine::SceneObject& o = scene().CreateObject("car");
    car = o.AddComponent<packages::CarController>();
    packages::CarSettings s;
    s.downforce = 0;
    car->Configure(s);
    car->rigidbody()->setUseGravity(false);
    drift = o.AddComponent<DriftDetector>();
    Frames(1);
  }
  /// Holds the steering and a velocity of `kmh` at `degrees` off the car's nose for `seconds`.
  void Hold(float steer, float kmh, float degrees, float seconds) {
    car->steerInput = steer;
    const float a = degrees * engine::Mathf::Deg2Rad;
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      car->rigidbody()->setVelocity(Vector3{std::sin(a), 0, std::cos(a)} * (kmh * engine::Mathf::Kmh2Ms));
      Frames(1);
    }
  }
  /// A slide past 30 degrees above 45 km/h on full lock for `seconds`, ended as `end` says.
  void Drift(float seconds, void (*end)(DriftDetectorTest&)) {
    Hold(1, 80, 40, 1.f / 60);
    ASSERT_TRUE(drift->isDrifting);
    engine::Log::ClearRecords();
    Hold(1, 80, 40, seconds - 1.f / 60);
    end(*this);
    EXPECT_FALSE(drift->isDrifting);
  }
  static void Straighten(DriftDetectorTest& t) { t.Hold(0, 80, 40, 1.f / 60); }
  static void Grip(DriftDetectorTest& t) { t.Hold(1, 80, 10, 1.f / 60); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const engine::LogRecord& r : engine::Log::Records()) out.push_back(r.text);
    return out;
  }
  packages::CarController* car = nullptr;
  DriftDetector* drift = nullptr;
};

TEST_F(DriftDetectorTest, LongEnoughDriftsAreRatedByTheirPoints) {
  struct Row {
    float seconds;
    void (*end)(DriftDetectorTest&);
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {2.7f, Straighten, {"<color=green>Good</color>", "Drift ended! Appreciation Points: 27"}},
      {3.5f, Grip, {"<color=green>excellent</color>", "Drift ended! Appreciation Points: 35"}},
      {5.f, Straighten, {"<color=green>amazing</color>", "Drift ended! Appreciation Points: 50"}},
      {1.6f, Grip, {"Drift ended! Appreciation Points: 16"}},
      {1.4f, Grip, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seconds);
    Drift(r.seconds, r.end);
    EXPECT_EQ(Lines(), r.lines);
    Hold(0, 0, 0, 5.5f);  // past the cooldown
  }
}

TEST_F(DriftDetectorTest, ASecondDriftWithinFiveSecondsOfARatedOneScoresNothing) {
  Drift(2.7f, Straighten);
  ASSERT_EQ(Lines().size(), 2u);
  Hold(0, 0, 0, 0.5f);
  Drift(2.7f, Straighten);
  EXPECT_EQ(Lines(), std::vector<std::string>{}) << "ended 3.2 s after the rated one";
  Hold(0, 0, 0, 2.f);
  Drift(2.7f, Straighten);
  EXPECT_EQ(Lines().size(), 2u) << "the unrated drift did not restart the cooldown";
}

TEST_F(DriftDetectorTest, NoDriftWithoutFullLockSpeedOrSlip) {
  struct Row {
    const char* what;
    float steer, kmh, degrees;
  } rows[] = {{"half lock", 0.5f, 80, 40}, {"slow", 1, 55, 40}, {"along the nose", 1, 80, 25}};
  for (const Row& r : rows) {
    Hold(r.steer, r.kmh, r.degrees, 0.5f);
    EXPECT_FALSE(drift->isDrifting) << r.what;
  }
}

}  // namespace
}  // namespace world
