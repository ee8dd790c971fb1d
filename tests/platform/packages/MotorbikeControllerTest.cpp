/*
 * Rides a motorbike through the simulation and checks its motion, engine sound, rider handling and
 * dashboard readout. Most tests build a ground and a bike, set inputs either directly on the
 * controller or through queued input events, step the world, and compare the state afterwards.
 * While nobody is mounted the tests write throttle, brake and steer themselves; once a player is
 * mounted, the input axes drive the bike instead. The determinism test stands apart and builds its
 * own engine for each ride, so nothing is shared between the two runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/packages/DashboardDisplay.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/packages/VehicleAudio.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/packages/CarFixture.h"

namespace packages::test {
namespace {

class MotorbikeTest : public CarTest {
 protected:
  // Builds a bike at `at` with its body box and a separate child as the lean pivot. The box spans
  // y 0.55 to 1.05 above the bike's origin (centre 0.8, height 0.5), which leaves room beneath it
  // for the wheels. The pivot lets the shown model tip while the body itself stays upright.
  MotorbikeController& Bike(Vector3 at) {
    engine::SceneObject& o = scene().CreateObject("bike");
    o.transform().setPosition(at);
    auto* body = o.AddComponent<engine::BoxCollider>();
    body->setCenter({0, 0.8f, 0});
    body->setSize({0.4f, 0.5f, 1.5f});
    auto* bike = o.AddComponent<MotorbikeController>();
    bike->leanPivot = &scene().CreateObject("Lean", &o.transform()).transform();
    bike->Configure(MotorbikeSettings{});
    return *bike;
  }
  // Angle between the transform's up and world up, whatever the heading. The clamp matters because
  // rounding can push up().y slightly past 1, where acos returns NaN and the comparisons on the
  // tilt would fail.
  static float TiltDegrees(const engine::Transform& t) {
    return std::acos(std::clamp(t.up().y, -1.f, 1.f)) * engine::Mathf::Rad2Deg;
  }
  // Only queues the event; the key changes state when a later step processes the queue, so callers
  // follow this with Steps.
  void Key(engine::KeyCode k, bool down) {
    engine.input().Queue({.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, .key = k});
  }
};

TEST_F(MotorbikeTest, EngineRevsUpThroughEachGearOfSpeedAndLoudensUnderThrottle) {
  Ground();
  MotorbikeController& bike = Bike({0, 0, 0});
  Steps(30);
  // Bike() adds no VehicleAudio, so finding one here shows that the controller brings its own.
  const VehicleAudio* audio = bike.GetComponent<VehicleAudio>();
  ASSERT_NE(audio, nullptr);
  const engine::AudioSource& e = *audio->engineSource();
  ASSERT_TRUE(e.isPlaying());
  const float idlePitch = e.pitch(), idleVolume = e.volume();
  bike.throttleInput = 1;
  float last = idlePitch, highest = idlePitch;
  int shifts = 0;
  StepUntil(
      [&] {
        // A pitch drop of more than 0.1 between two checks counts as a gear change: revs climb
        // within a gear and fall back at the next one. Smaller dips are ignored as jitter.
        shifts += e.pitch() < last - 0.1f ? 1 : 0;
        last = e.pitch();
        highest = std::max(highest, last);
        return bike.speed() > 0.7f * bike.settings().maxSpeed;
      },
      30);
  EXPECT_GE(shifts, 2);
  EXPECT_GT(highest, 2 * idlePitch);
  EXPECT_GT(e.volume(), idleVolume);
}

TEST_F(MotorbikeTest, RidesFiftyMetresStraightAndUpright) {
  Ground();
  MotorbikeController& bike = Bike({0, 0, 0});
  Steps(30);
  EXPECT_LT(TiltDegrees(bike.transform()), 2.f) << "a parked bike stands";
  EXPECT_LT(bike.speed(), 1.f);
  bike.throttleInput = 1;
  float maxTilt = 0;
  // The largest tilt is recorded on each check before the distance is tested, so the limit below
  // covers the whole ride and not just its end.
  const int steps = StepUntil(
      [&] {
        maxTilt = std::max(maxTilt, TiltDegrees(bike.transform()));
        return bike.transform().position().z >= 50;
      },
      12);
  ASSERT_GT(steps, 0) << "did not ride 50 m; at " << bike.transform().position().z;
  // 50 m in under 9 s needs an average above 5.5 m/s, or 20 km/h, from a standing start.
  EXPECT_LT(Seconds(steps), 9.f);
  EXPECT_LT(std::fabs(bike.transform().position().x), 1.f);
  EXPECT_LT(maxTilt, 3.f);
  EXPECT_GT(bike.speed(), 40.f);
  EXPECT_EQ(bike.wheels()->groundedCount(), 2);

  bike.throttleInput = 0;
  bike.brakeInput = 1;
  ASSERT_GT(StepUntil([&] { return bike.speed() < 1.f; }, 10), 0) << "brakes to rest";
}

TEST_F(MotorbikeTest, LeansIntoATurnBothWaysWhileTheBodyStaysUpright) {
  // Each direction gets its own ground and bike, both destroyed at the end of the pass, so the
  // second turn does not meet leftovers of the first.
  for (float steer : {0.5f, -0.5f}) {
    SCOPED_TRACE(steer);
    Ground();
    MotorbikeController& bike = Bike({0, 0, 0});
    bike.throttleInput = 0.6f;
    ASSERT_GT(StepUntil([&] { return bike.speed() > 35.f; }, 10), 0);
    bike.throttleInput = 0.25f;
    bike.steerInput = steer;
    float maxTilt = 0;
    for (int i = 0; i < 60; ++i) {
      Steps(1);
      maxTilt = std::max(maxTilt, TiltDegrees(bike.transform()));
    }
    const float heading = bike.transform().eulerAngles().y;
    // Heading is read as 0 to 360 degrees, so a left turn of 30 degrees shows as 330 and is turned
    // back into 30 by 360 - heading.
    EXPECT_GT(steer > 0 ? heading : 360 - heading, 20.f) << "turned towards the steer";
    // Multiplying by steer makes one check serve both signs. With steer at 0.5 or -0.5, a product
    // above 4 means a lean of more than 8 towards the turn.
    EXPECT_GT(bike.lean() * steer, 4.f) << "leans into the turn: " << bike.lean();
    const Vector3 shown = bike.leanPivot->up();
    // The dot product is the sine of the model's tip relative to the body's right; above 0.05
    // after the factor 0.5 means above 0.1, or about 6 degrees.
    EXPECT_GT(Vector3::Dot(shown, bike.transform().right()) * steer, 0.05f) << "the model tips to the inside";
    EXPECT_LT(maxTilt, 4.f) << "the body never falls";
    engine.DestroyImmediate(bike.object());
    engine.DestroyImmediate(*engine.Find("ground"));
  }
}

TEST_F(MotorbikeTest, CarriesThePlayerAndParkedBikeAndGetOffCallsTheGameBack) {
  Ground();
  MotorbikeController& bike = Bike({3, 0, 0});
  EXPECT_EQ(MotorbikeController::Instance(), &bike);
  engine::SceneObject& second = scene().CreateObject("second bike");
  // Created after the first bike, so a constructor or start hook that simply overwrote the
  // instance would show up in the next check.
  second.AddComponent<MotorbikeController>();
  EXPECT_EQ(MotorbikeController::Instance(), &bike) << "one instance";

  engine::SceneObject& player = scene().CreateObject("player");
  player.transform().setPosition({3.5f, 0, 0});
  engine::SceneObject& parked = scene().CreateObject("parked bike");
  parked.transform().setPosition({1.8f, 0, 0.4f});
  int calls = 0;
  bike.onGetOff.AddListener([&] { ++calls; });

  Key(engine::KeyCode::E, true);  // the press that mounts must not also get off
  Steps(1);
  bike.Mount(player.transform(), &parked.transform());
  Steps(1);
  // The release is still waiting in the queue during the checks below and takes effect at the next
  // Steps.
  Key(engine::KeyCode::E, false);
  EXPECT_EQ(player.transform().parent(), &bike.transform());
  EXPECT_EQ(parked.transform().parent(), &bike.transform());
  EXPECT_LT(Vector3::Distance(parked.transform().position(), {1.8f, 0, 0.4f}), 0.05f) << "carried from where it stood";
  EXPECT_LT(Vector3::Distance(player.transform().position(), {3.5f, 0, 0}), 0.05f);
  EXPECT_EQ(calls, 0);

  // throttleInput is never set in this test, so the distance covered has to come from the axis.
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  Steps(60);
  EXPECT_GT(bike.transform().position().z, 5.f) << "the player's input rides it";
  EXPECT_NEAR(player.transform().position().z, bike.transform().position().z, 0.01f) << "the player travels along";

  Key(engine::KeyCode::E, true);
  Steps(1);
  Key(engine::KeyCode::E, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bike.isRidden());
  // Read before Dismount so that the later check compares world positions across the change of
  // parent.
  const Vector3 where = player.transform().position();
  bike.Dismount();
  EXPECT_EQ(player.transform().parent(), nullptr);
  EXPECT_EQ(parked.transform().parent(), nullptr);
  EXPECT_LT(Vector3::Distance(player.transform().position(), where), 1e-4f) << "keeps its world pose";
  Steps(90);
  EXPECT_LT(bike.speed(), 1.f) << "without a rider it brakes to rest";
  // The rider is gone, so this press must leave the count at the 1 reached earlier.
  Key(engine::KeyCode::E, true);
  Steps(1);
  EXPECT_EQ(calls, 1) << "no get-off while not ridden";
}

TEST_F(MotorbikeTest, TheGetOffKeyIgnoresThePressThatMountedInTheSameFrame) {
  // The game mounts from the press of E in a physics step, before the bike's frame hook reads E.
  struct Mounter : engine::Component {
    MotorbikeController* bike = nullptr;
    engine::Transform* player = nullptr;
    void OnPhysicsStep() override {
      // The isRidden guard keeps a further physics step from mounting again, and it makes the
      // second press below go to the bike's own get-off handling.
      if (!bike->isRidden() && engine::Input::GetKeyDown(engine::KeyCode::E)) bike->Mount(*player);
    }
  };
  Ground();
  engine::SceneObject& player = scene().CreateObject("player");
  auto* mounter = scene().CreateObject("mounter").AddComponent<Mounter>();
  MotorbikeController& bike = Bike({0, 0, 0});
  // Both pointers have to be set before the first step, because OnPhysicsStep uses them without a
  // null check.
  mounter->bike = &bike;
  mounter->player = &player.transform();
  int calls = 0;
  bike.onGetOff.AddListener([&] { ++calls; });
  Steps(2);
  Key(engine::KeyCode::E, true);
  Steps(1);
  Key(engine::KeyCode::E, false);
  Steps(1);
  ASSERT_EQ(player.transform().parent(), &bike.transform()) << "mounted by the press";
  EXPECT_TRUE(bike.isRidden()) << "and not taken off by it";
  EXPECT_EQ(calls, 0);
  Key(engine::KeyCode::E, true);
  Steps(1);
  EXPECT_FALSE(bike.isRidden()) << "the next press gets off";
  EXPECT_EQ(calls, 1);
}

TEST_F(MotorbikeTest, AKinematicBikeStaysPutAndReleasedItRidesAgain) {
  Ground();
  MotorbikeController& bike = Bike({3, 0, 4});
  Steps(10);
  const Vector3 parkedAt = bike.transform().position();
  bike.SetKinematic(true);
  // Throttle stays on from here to the end, so the standstill comes from the kinematic state
  // alone, and the later motion from its release.
  bike.throttleInput = 1;
  Steps(30);
  EXPECT_LT(Vector3::Distance(bike.transform().position(), parkedAt), 1e-4f);
  bike.SetKinematic(false);
  Steps(60);
  EXPECT_GT(bike.transform().position().z - parkedAt.z, 3.f);
}

// The same inputs give the same ride, bit for bit, in a fresh world.
TEST(MotorbikeDeterminism, TheSameInputsGiveTheSameTrajectory) {
  // Runs one scripted ride in a fresh engine: 200 frames of full throttle, then 100 of full brake,
  // with the steer weaving between -0.6 and 0.6 throughout.
  const auto ride = [] {
    engine::Engine e;
    e.time().fixedDeltaTime = 0.0334f;
    e.system<engine::PhysicsWorld>();
    engine::SceneObject& ground = e.CreateObject("ground");
    // A box 2 m high centred at y -1 puts the riding surface at y 0.
    ground.transform().setPosition({0, -1, 0});
    ground.AddComponent<engine::BoxCollider>()->setSize({1000, 2, 1000});
    engine::SceneObject& o = e.CreateObject("bike");
    auto* body = o.AddComponent<engine::BoxCollider>();
    body->setCenter({0, 0.8f, 0});
    body->setSize({0.4f, 0.5f, 1.5f});
    auto* bike = o.AddComponent<MotorbikeController>();
    bike->Configure(MotorbikeSettings{});
    std::vector<float> track;
    for (int i = 0; i < 300; ++i) {
      bike->throttleInput = i < 200 ? 1.f : 0.f;
      bike->brakeInput = i < 200 ? 0.f : 1.f;
      bike->steerInput = std::sin(static_cast<float>(i) * 0.05f) * 0.6f;
      e.RunFrame(0.0334);
      const Vector3 p = o.transform().position();
      // Four floats per frame, in this order; the distance check at the end relies on it to find
      // the last x at size - 4 and the last z at size - 2.
      track.insert(track.end(), {p.x, p.y, p.z, bike->lean()});
    }
    return track;
  };
  const std::vector<float> first = ride(), second = ride();
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes instead of values, so even a difference in the last bit fails. The size check
  // before it keeps memcmp inside both arrays.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_GT(Vector3::Distance({first[first.size() - 4], 0, first[first.size() - 2]}, {}), 20.f) << "it went somewhere";
}

TEST_F(MotorbikeTest, TheDashboardReadsTheRiddenBikesSpeedWithItsUnit) {
  Ground();
  MotorbikeController& bike = Bike({0, 0, 0});
  engine::SceneObject& ui = scene().CreateObject("dashboard");
  // The dashboard gets its two text fields but no reference to the bike; it has to find the ridden
  // one by itself.
  auto* dash = ui.AddComponent<DashboardDisplay>();
  dash->speedText = ui.AddComponent<engine::Text>();
  dash->gearText = scene().CreateObject("gear").AddComponent<engine::Text>();
  bike.throttleInput = 1;
  Steps(30);
  EXPECT_EQ(dash->speedText->text, "") << "a bike nobody rides is not the player's";
  engine::SceneObject& rider = scene().CreateObject("rider");
  bike.Mount(rider.transform());
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  Steps(60);
  ASSERT_GT(bike.speed(), 5.f);
  // The speed is rounded to the nearest whole number, so 41.6 reads "42 km/h".
  EXPECT_EQ(dash->speedText->text, std::to_string(static_cast<int>(std::lround(bike.speed()))) + " km/h");
  EXPECT_EQ(dash->gearText->text, "") << "no gearbox to show";
}

}  // namespace
}  // namespace packages::test
