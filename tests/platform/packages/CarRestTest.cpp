/*
 * Checks when a parked car's rigid body falls asleep, what wakes it, and that sleeping leaves its
 * pose, wheels and gear untouched. Each test starts from SetUp, which parks a new car on flat
 * ground with the engine killed and both brakes full, then steps until the body sleeps. From there
 * a test either changes one thing and looks at the body some steps later, or compares the car with
 * snapshots taken while it slept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/physics/SphereCollider.h"
#include "tests/platform/packages/CarFixture.h"

namespace packages::test {
namespace {

// A car parked on its brakes with the engine off, as a parked car is left.
class CarRestTest : public CarTest {
 protected:
  CarController* car = nullptr;
  void SetUp() override {
    Ground();
    car = &Car("car", {0, 0, 0});
    car->KillEngine();
    car->brakeInput = car->handbrakeInput = 1;
  }
  bool asleep() const { return car->rigidbody()->IsSleeping(); }
};

TEST_F(CarRestTest, AParkedCarSleepsOnItsBrakesAndWakesWhenSomethingChanges) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool wakes;
    // Only a true value is checked. The move by transform has false here although it lifts the car
    // 2 cm.
    bool moves;  // pushed off the spot
  };
  // The lambdas reach the car through the fixture's pointer, so each acts on the car built for its
  // own pass and not on the one alive when the table was made.
  const Case cases[] = {
      {"its brakes written again as they were", [&] { car->brakeInput = car->handbrakeInput = 1; }, false, false},
      {"the handbrake let off", [&] { car->handbrakeInput = 0; }, true, false},
      {"throttle written", [&] { car->throttleInput = 0.3f; }, true, false},
      {"the steering turned", [&] { car->steerInput = 1; }, true, false},
      {"the engine started", [&] { car->StartEngine(); }, true, false},
      {"control given", [&] { car->SetCanControl(true); }, true, false},
      {"a push", [&] { car->rigidbody()->AddForce({13000, 0, 0}, engine::ForceMode::Impulse); }, true, true},
      {"moved by its transform", [&] { car->transform().setPosition({0, 0.02f, 0}); }, true, false},
      {"hit by a heavy ball",
       [&] {
         engine::SceneObject& ball = scene().CreateObject("ball");
         // The ball's near side starts at x = -1.1 and the car's side is at -0.9. At 15 m/s the
         // ball covers 0.5 m a step, so it crosses the 0.2 m gap within the first step and the
         // three steps after the action are enough.
         ball.transform().setPosition({-1.6f, 0.7f, 0});
         ball.AddComponent<engine::SphereCollider>()->setRadius(0.5f);
         auto* rb = ball.AddComponent<engine::Rigidbody>();
         rb->setMass(2000);
         rb->setUseGravity(false);
         rb->setVelocity({15, 0, 0});
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop runs over a copy of the root list, because destroying objects takes them out of the
    // scene while it iterates. This also clears the ball and the car that the framework's own
    // SetUp call made.
    for (engine::SceneObject* o : std::vector<engine::SceneObject*>(scene().roots())) engine.DestroyImmediate(*o);
    SetUp();
    ASSERT_GT(StepUntil([&] { return asleep(); }, 3), 0) << "never came to rest";
    const Vector3 parked = car->transform().position();
    const engine::WheelState wheel = car->wheels()->state(0);
    Steps(30);
    EXPECT_TRUE(asleep());
    EXPECT_EQ(car->transform().position(), parked) << "held where it stopped";
    EXPECT_EQ(car->wheels()->state(0).load, wheel.load) << "its wheels rest with it";
    c.act();
    Steps(3);
    EXPECT_EQ(!asleep(), c.wakes);
    if (c.moves) EXPECT_GT((car->transform().position() - parked).magnitude(), 0.05f) << "reacts to the hit";
  }
}

TEST_F(CarRestTest, ASleepingCarIsLeftExactlyAsItWasAndWakesWithoutALurch) {
  ASSERT_GT(StepUntil([&] { return asleep(); }, 3), 0);
  const Vector3 position = car->transform().position();
  const engine::Quaternion rotation = car->transform().rotation();
  const engine::VehicleWheels& wheels = *car->wheels();
  // These are copies: the wheels are read again after the sleep through the same reference, so
  // there would otherwise be nothing older to compare with.
  std::vector<engine::WheelState> states;
  for (int i = 0; i < wheels.wheelCount(); ++i) states.push_back(wheels.state(i));
  const int gear = car->currentGear();
  Steps(60);
  ASSERT_TRUE(asleep());
  EXPECT_EQ(car->transform().position(), position);
  EXPECT_EQ(car->transform().rotation(), rotation);
  EXPECT_EQ(car->currentGear(), gear);
  EXPECT_EQ(car->speed(), 0.f);
  EXPECT_EQ(car->rigidbody()->velocity(), Vector3::zero()) << "a parked car's speed reads zero";
  EXPECT_EQ(car->rigidbody()->angularVelocity(), Vector3::zero());
  for (int i = 0; i < wheels.wheelCount(); ++i) {
    SCOPED_TRACE(i);
    const engine::WheelState& w = wheels.state(i);
    EXPECT_TRUE(w.grounded);
    EXPECT_EQ(w.compression, states[i].compression);
    EXPECT_EQ(w.load, states[i].load);
    EXPECT_EQ(w.spin, states[i].spin);
  }
  // Woken with the handbrake let off, the foot brake still holds it: the springs pick up where they rested.
  car->handbrakeInput = 0;
  Steps(1);
  EXPECT_FALSE(asleep()) << "woken";
  // The peaks over about one second are kept, not the final values, so a jolt that settles back to
  // the same spot still fails.
  float moved = 0, fastest = 0;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    moved = std::max(moved, (car->transform().position() - position).magnitude());
    fastest = std::max(fastest, car->rigidbody()->velocity().magnitude());
  }
  EXPECT_LT(moved, 0.002f);
  EXPECT_LT(fastest, 0.02f);
}

TEST_F(CarRestTest, AWokenCarStillParkedGoesBackToSleepAndACarInUseNever) {
  ASSERT_GT(StepUntil([&] { return asleep(); }, 3), 0);
  car->handbrakeInput = 0;
  Steps(1);
  EXPECT_FALSE(asleep());
  EXPECT_GT(StepUntil([&] { return asleep(); }, 2), 0) << "the brake alone still holds it";
  car->StartEngine();
  // Ninety steps are 3 s, as long as the first sleep was allowed to take, so staying awake is not
  // just a matter of too short a wait.
  Steps(90);
  EXPECT_FALSE(asleep()) << "a running engine keeps it awake";
  car->brakeInput = 0;
  car->handbrakeInput = 1;
  Steps(90);
  EXPECT_FALSE(asleep()) << "even held still on its handbrake";
  car->handbrakeInput = 0;
  car->brakeInput = 1;
  car->KillEngine();
  // Both brakes are off before the next step runs. On flat ground the car need not move, so only
  // its staying awake is checked.
  car->brakeInput = car->handbrakeInput = 0;
  Steps(90);
  EXPECT_FALSE(asleep()) << "without brakes it is free to roll";
}

}  // namespace
}  // namespace packages::test
