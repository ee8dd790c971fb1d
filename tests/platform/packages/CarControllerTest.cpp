/*
 * Drives simulated cars with throttle, brake, handbrake and steering inputs and checks speeds,
 * gears, distances and poses. Most tests share a fixture that puts one car on the ground and lets
 * it settle; its helpers accelerate, brake and reset that car, while the van and slope tests build
 * their own. Inputs set from code hold across steps, so a test sets them, advances the physics and
 * then reads the car's state. The preset tests add a measurement of acceleration and braking on
 * top of these helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/packages/CarBehavior.h"
#include "tests/platform/packages/CarFixture.h"

namespace packages::test {
namespace {

using engine::Quaternion;

class CarDrivingTest : public CarTest {
 protected:
  CarController* car = nullptr;
  void SetUp() override {
    Ground();
    car = &Car("car", {0, 0, 0});
    Steps(30);  // settles on its springs
  }
  /// Full throttle until `kmh`; the steps it took, or -1 after 30 s.
  int AccelerateTo(float kmh, int* gearChanges = nullptr) {
    car->throttleInput = 1;
    int last = car->currentGear();
    int steps = StepUntil(
        [&] {
          // Looked at on each test of the condition, so a shift that skips a gear, say from 1 to
          // 3, fails here.
          if (gearChanges && car->currentGear() != last) {
            EXPECT_EQ(car->currentGear(), last + 1);
            ++*gearChanges;
          }
          last = car->currentGear();
          return car->speed() >= kmh;
        },
        30);
    // Released on a timeout too, so the caller gets a coasting car either way.
    car->throttleInput = 0;
    return steps;
  }
  /// Full brake until rest; the metres travelled meanwhile, or -1 if it never stops.
  float BrakeToRest() {
    Vector3 start = car->transform().position();
    car->brakeInput = 1;
    // Stops just short of rest: a brake held on a standing car with a running engine puts it into
    // reverse, and the distance would then be wrong.
    int steps = StepUntil([&] { return car->speed() < 0.5f; }, 30);
    car->brakeInput = 0;
    return steps < 0 ? -1.f : (car->transform().position() - start).magnitude();
  }
  /// Back to the origin, at rest, all inputs off.
  void Reset() {
    // Gear and engine state are left as they are. The velocities are cleared below as well, since
    // a moved body would otherwise keep its motion.
    car->throttleInput = car->brakeInput = car->handbrakeInput = car->steerInput = 0;
    car->rigidbody()->setPosition({0, 0, 0});
    car->rigidbody()->setRotation(Quaternion::identity());
    car->rigidbody()->setVelocity({});
    car->rigidbody()->setAngularVelocity({});
    Steps(30);
  }
  float Heading() const {
    Vector3 f = car->transform().forward();
    // Degrees from +z towards +x, between -180 and 180: facing +x gives 90. Callers that add up
    // turns must undo the jump at 180.
    return std::atan2(f.x, f.z) * 57.29578f;
  }
};

TEST_F(CarDrivingTest, ReachesAHundredThroughTheGearsAndBrakesToRest) {
  int gearChanges = 0;
  int steps = AccelerateTo(100, &gearChanges);
  ASSERT_GT(steps, 0) << "never reached 100 km/h";
  EXPECT_LT(Seconds(steps), 12.f);
  EXPECT_GE(gearChanges, 2);
  EXPECT_NEAR(car->transform().position().x, 0, 0.05f) << "drifts off a straight line";

  float distance = BrakeToRest();
  ASSERT_GT(distance, 0) << "never came to rest";
  // From 100 km/h on tyres of about 1 g: some 40 m, never under the grip's physical limit.
  EXPECT_LT(distance, 50.f);
  EXPECT_GT(distance, 25.f);
}

TEST_F(CarDrivingTest, BrakeHeldAtRestReversesInGearMinusOne) {
  car->brakeInput = 1;
  Steps(90);
  // Gear -1 is reverse; 0 is the gear a car starts forward in.
  EXPECT_EQ(car->currentGear(), -1);
  EXPECT_LT(car->forwardSpeed(), -5.f);
  EXPECT_LT(car->transform().position().z, -1.f);
  // Throttle brakes the reversing car, then drives it forward again.
  car->brakeInput = 0;
  car->throttleInput = 1;
  int steps = StepUntil([&] { return car->forwardSpeed() > 5.f; }, 10);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(car->currentGear(), 0);
}

TEST_F(CarDrivingTest, BrakeAtRestReversesOnlyWithARunningEngineAndNoHandbrake) {
  struct Case {
    const char* name;
    bool engine;
    float handbrake;
    int gear;
  } cases[] = {
      // In this order: nothing but throttle takes a car out of reverse.
      {"dead engine: the brake stays a brake", false, 0, 0},
      {"running engine, handbrake held", true, 1, 0},
      {"running engine", true, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Set in every case, since Reset() does not touch the engine.
    c.engine ? car->StartEngine() : car->KillEngine();
    car->brakeInput = 1;
    car->handbrakeInput = c.handbrake;
    Steps(45);
    EXPECT_EQ(car->currentGear(), c.gear);
    EXPECT_EQ(car->transform().position().z < -1.f, c.gear < 0) << "backs up only in reverse";
  }
  // Backing up when the engine dies: the held pedal brakes again.
  ASSERT_LT(car->forwardSpeed(), -10.f);
  // brakeInput is still 1 from the last case of the loop, the one that ends in reverse.
  car->KillEngine();
  EXPECT_GT(StepUntil([&] { return car->speed() < 0.5f; }, 1.5f), 0);
}

TEST_F(CarDrivingTest, HoldsASteeringCircle) {
  car->steerInput = 1;
  // A speed-holding throttle at 30 km/h.
  auto drive = [&](int steps, auto each) {
    for (int i = 0; i < steps; ++i) {
      // On below 30 and off from there up, which keeps the speed hovering around 30.
      car->throttleInput = car->speed() < 30 ? 0.6f : 0.f;
      Steps(1);
      each();
    }
  };
  // This run-up is not recorded, so the path below holds the steady circle without the way into
  // it.
  drive(300, [] {});
  // Starts inside out, so the first point replaces both corners.
  Vector3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
  std::vector<Vector3> path;
  float turned = 0, lastHeading = Heading();
  drive(600, [&] {
    Vector3 p = car->transform().position();
    path.push_back(p);
    lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
    float h = Heading(), d = h - lastHeading;
    // Undoes the jump in Heading(): from 179 to -179 the difference is -358, counted as 2.
    turned += d > 180 ? d - 360 : d < -180 ? d + 360 : d;
    lastHeading = h;
  });
  EXPECT_GT(turned, 360.f) << "a positive steer turns right, all the way round";
  // The middle of the box is the circle's centre only once the car has gone all the way round,
  // which the check above tests.
  Vector3 centre = (lo + hi) * 0.5f;
  // Mean of the two half widths: a box of 20 by 18 gives 38 / 4 = 9.5.
  float radius = (hi.x - lo.x + hi.z - lo.z) / 4;
  EXPECT_GT(radius, 4.f);
  EXPECT_LT(radius, 15.f);
  for (Vector3 p : path) EXPECT_NEAR((Vector3{p.x, 0, p.z} - centre).magnitude(), radius, radius * 0.1f);
  EXPECT_NEAR(car->speed(), 30, 4);
  EXPECT_GT(car->transform().up().y, 0.9f) << "stays on its wheels";
}

TEST_F(CarDrivingTest, TheHandbrakeLocksTheRearWheelsAndSlides) {
  ASSERT_GT(AccelerateTo(80), 0);
  car->steerInput = 0.3f;
  car->handbrakeInput = 1;
  // One step lets the handbrake bite before the spins are noted; afterwards the rear one must not
  // change at all.
  Steps(1);
  float rearSpin = car->wheels()->state(2).spin, frontSpin = car->wheels()->state(0).spin;
  float slip = 0;
  bool rearSliding = false, frontSliding = false;
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    Vector3 v = car->rigidbody()->velocity(), f = car->transform().forward();
    // Angle between travel and nose. Rounding can push the dot product just past 1, where acos
    // gives NaN, hence the clamp.
    float angle = std::acos(std::clamp(Vector3::Dot(v.normalized(), f), -1.f, 1.f)) * 57.29578f;
    slip = std::max(slip, angle);
    // Both rear wheels must slide in the same step at least once.
    rearSliding = rearSliding || (car->wheels()->state(2).sliding && car->wheels()->state(3).sliding);
    frontSliding = frontSliding || car->wheels()->state(0).sliding;
  }
  EXPECT_TRUE(rearSliding);
  EXPECT_GT(slip, 15.f) << "the car turns away from where it is going";
  EXPECT_EQ(car->wheels()->state(2).spin, rearSpin) << "the rear wheels are locked";
  EXPECT_NE(car->wheels()->state(0).spin, frontSpin) << "the front wheels roll on";
  EXPECT_GT(car->transform().up().y, 0.8f);
}

TEST_F(CarDrivingTest, SteeringNarrowsWithSpeed) {
  car->steerInput = 1;
  Steps(1);
  float atRest = car->steerAngle();
  car->steerInput = 0;
  // Steering is back at 0 so that the run-up goes straight.
  ASSERT_GT(AccelerateTo(120), 0);
  car->steerInput = 1;
  Steps(1);
  EXPECT_GT(atRest, 30.f);
  EXPECT_LT(car->steerAngle(), atRest / 2);
  EXPECT_GT(car->steerAngle(), 0);
}

// At each speed full steering turns the car about as much as it can hold (never clearly less than
// half steering, as a front sliding wide does) and the car follows its nose (no spin) at its
// speed; the wheels turn less the faster it goes.
TEST_F(CarDrivingTest, SteeringEasesWithSpeed) {
  // Starts above the angles expected here, so the first speed passes and sets the mark for the
  // next.
  float lastLock = 90;
  for (float kmh : {35.f, 50.f, 70.f, 90.f, 120.f}) {
    SCOPED_TRACE(testing::Message() << kmh << " km/h");
    float turnedAtHalf = 0;
    // Half steering has to come first: full steering is judged against the turn it made.
    for (float steer : {0.5f, 1.f}) {
      SCOPED_TRACE(testing::Message() << "steer " << steer);
      Reset();
      // The comma sets the throttle before each test of the speed, as Reset() has just cleared it.
      ASSERT_GT(StepUntil([&] { return (car->throttleInput = 1, car->speed() >= kmh); }, 30), 0);
      float turned = 0, slip = 0, lastHeading = Heading();
      for (int i = 0; i < 90; ++i) {
        car->steerInput = std::min(steer, Seconds(i + 1) * engine::kKeyAxisRate);  // as a held key grows it
        car->throttleInput = car->speed() < kmh ? 0.5f : 0.f;
        Steps(1);
        const float d = Heading() - lastHeading;
        turned += d > 180 ? d - 360 : d < -180 ? d + 360 : d;
        lastHeading = Heading();
        const Vector3 v = car->rigidbody()->velocity();
        slip = std::max(slip, std::acos(std::clamp(Vector3::Dot(v.normalized(), car->transform().forward()), -1.f, 1.f)) *
                                  engine::Mathf::Rad2Deg);
      }
      EXPECT_LT(slip, 8.f) << "slides away from where it points";
      EXPECT_NEAR(car->speed(), kmh, 5.f);
      if (steer < 1) {
        turnedAtHalf = turned;
        continue;
      }
      // If half steering turned the car 100 degrees, full steering must turn it more than 90.
      EXPECT_GT(turned, turnedAtHalf * 0.9f) << "full steering slides wide";
      EXPECT_LT(car->steerAngle(), lastLock);
      lastLock = car->steerAngle();
    }
  }
}

TEST_F(CarDrivingTest, AKilledEngineGivesNoDriveUntilStarted) {
  car->KillEngine();
  EXPECT_FALSE(car->engineRunning);
  car->throttleInput = 1;
  Steps(60);
  EXPECT_LT(car->speed(), 0.5f);
  car->StartEngine();
  EXPECT_TRUE(car->engineRunning);
  // The throttle is still at 1 from before, so starting the engine is enough to drive off.
  Steps(60);
  EXPECT_GT(car->speed(), 20.f);
}

TEST_F(CarDrivingTest, RunsOutOfFuelAndStopsThenDrivesOnceRefuelled) {
  car->fuelTank = 0.02f;
  car->throttleInput = 1;
  int steps = StepUntil([&] { return !car->engineRunning; }, 30);
  ASSERT_GT(steps, 0) << "the tank never ran dry";
  // Compared exactly: the tank stops at 0 and does not go below.
  EXPECT_EQ(car->fuelTank, 0.f);
  EXPECT_EQ(car->fuelInput, 0.f);
  EXPECT_GT(car->speed(), 5.f) << "it drove before the tank ran dry";
  car->StartEngine();
  EXPECT_FALSE(car->engineRunning) << "an empty tank does not start";
  ASSERT_GT(StepUntil([&] { return car->speed() < 0.5f; }, 30), 0) << "rolls to rest";

  // Refilled as the game does it: running, 62 litres more, fuel input 1.
  car->engineRunning = true;
  // Adds to a tank of exactly 0, so the last check, below 62, shows that fuel is being used again.
  car->fuelTank += 62;
  car->fuelInput = 1;
  Steps(90);
  EXPECT_GT(car->speed(), 20.f);
  EXPECT_LT(car->fuelTank, 62.f);
}

TEST_F(CarDrivingTest, ADisabledControllerLeavesTheCarRollingFree) {
  ASSERT_GT(AccelerateTo(50), 0);
  car->throttleInput = 1;
  // Puts drive on the wheels first, so that switching off has something to take away.
  Steps(1);
  car->setEnabled(false);
  float before = car->rigidbody()->velocity().magnitude();
  Steps(30);
  float after = car->rigidbody()->velocity().magnitude();
  EXPECT_LT(after, before) << "no drive left on the wheels";
  // Magnitudes here are in m/s, so 1 is a small loss from the roughly 13.9 of 50 km/h.
  EXPECT_GT(after, before - 1.f) << "nor brakes";
}

TEST_F(CarDrivingTest, WithoutConsumptionTheTankStaysFull) {
  car->useFuelConsumption = false;
  float full = car->fuelTank;
  car->throttleInput = 1;
  Steps(120);
  EXPECT_EQ(car->fuelTank, full);
  EXPECT_GT(car->speed(), 20.f);
}

TEST_F(CarDrivingTest, MaximumSpeedCapsTheDrive) {
  car->setMaxSpeed(60);
  car->throttleInput = 1;
  Steps(600);
  EXPECT_NEAR(car->speed(), 60, 3);
}

TEST_F(CarDrivingTest, FreezingKeepsThePoseAndReleaseLetsItDriveOn) {
  struct Case {
    const char* name;
    void (*freeze)(engine::Rigidbody&);
    void (*release)(engine::Rigidbody&);
  };
  const Case cases[] = {
      {"kinematic", [](engine::Rigidbody& rb) { rb.setIsKinematic(true); },
       [](engine::Rigidbody& rb) { rb.setIsKinematic(false); }},
      {"constraints", [](engine::Rigidbody& rb) { rb.setConstraints(engine::RigidbodyConstraints::FreezeAll); },
       [](engine::Rigidbody& rb) { rb.setConstraints(engine::RigidbodyConstraints::None); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, because the car may shift by up to 0.02 after a release.
    Vector3 position = car->transform().position();
    Quaternion rotation = car->transform().rotation();
    c.freeze(*car->rigidbody());
    car->throttleInput = 1;
    Steps(60);
    EXPECT_LT((car->transform().position() - position).magnitude(), 1e-4f);
    Quaternion q = car->transform().rotation();
    // q and -q are one rotation, so the absolute dot product is 1 for an unchanged one.
    EXPECT_NEAR(std::fabs(q.x * rotation.x + q.y * rotation.y + q.z * rotation.z + q.w * rotation.w), 1.f, 1e-6f);
    // Cleared before the release, or the car would drive off from its spot.
    car->throttleInput = 0;
    c.release(*car->rigidbody());
    Steps(30);
    EXPECT_LT((car->transform().position() - position).magnitude(), 0.02f) << "rests where it was frozen";
    EXPECT_GT(car->transform().up().y, 0.999f);
  }
  car->throttleInput = 1;
  Steps(60);
  EXPECT_GT(car->speed(), 20.f);
}

TEST_F(CarDrivingTest, ControlGatesOnlyThePlayersInput) {
  engine::SceneObject& rig = scene().CreateObject("rig");
  engine::SceneObject& cameraObject = scene().CreateObject("camera", &rig.transform());
  cameraObject.AddComponent<engine::Camera>();
  scene().CreateObject("second camera", &rig.transform()).AddComponent<engine::Camera>();
  struct Listener : engine::Component {
    std::vector<int> seen;
    void OnCreated() override {
      ReceiveMessage("ToggleCamera", [this](const engine::MessageArg& a) { seen.push_back(std::get<int>(a)); });
    }
  };
  auto* listener = cameraObject.AddComponent<Listener>();
  auto* rigListener = rig.AddComponent<Listener>();
  int enters = 0, exits = 0;
  car->onEnter.AddListener([&] { ++enters; });
  car->onExit.AddListener([&] { ++exits; });

  // Queued once and still in force when control is taken below.
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  Steps(30);
  EXPECT_LT(car->speed(), 0.5f) << "without control the player's input is not read";
  car->brakeInput = 1;  // code inputs apply without control
  Steps(30);
  EXPECT_EQ(car->currentGear(), -1);
  car->brakeInput = 0;
  Steps(30);

  car->SetCanControl(true);
  // Taking control twice must count as once for onEnter and the camera message.
  car->SetCanControl(true);
  EXPECT_EQ(enters, 1);
  Steps(60);
  EXPECT_GT(car->forwardSpeed(), 5.f);
  EXPECT_EQ(car->throttleInput, 1.f);

  car->SetCanControl(false);
  EXPECT_EQ(exits, 1);
  // 1 on taking control, 0 on giving it up.
  EXPECT_EQ(listener->seen, (std::vector<int>{1, 0}));
  EXPECT_EQ(rigListener->seen, (std::vector<int>{1, 0})) << "the rig hears it once for both its cameras";
  EXPECT_EQ(car->throttleInput, 0.f) << "the player's last input is not left behind";
}

TEST_F(CarDrivingTest, ThePlayersKeysSteerAndHandbrake) {
  car->SetCanControl(true);
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Horizontal", .value = -1});
  engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = engine::KeyCode::Space});
  Steps(2);
  EXPECT_EQ(car->steerInput, -1.f);
  EXPECT_LT(car->steerAngle(), -30.f) << "negative steers left";
  EXPECT_EQ(car->handbrakeInput, 1.f);
}

TEST_F(CarTest, ATallVanStaysOnItsWheelsThroughHardTurns) {
  // A 2.6 m tall, 3 t van with its mass high up: full lock at 50 km/h, a slalom, a handbrake turn.
  Ground();
  CarSettings s = SaloonSettings();
  s.mass = 3000;
  s.springStiffness = 60000;
  s.damping = 7000;
  CarController& van = Car("van", {0, 0, 0}, s, Quaternion::identity(), {0, 1.55f, 0}, {1.9f, 2.2f, 4.8f});
  Steps(30);
  float lowest = 1;
  auto drive = [&](int steps, float steer, float handbrake) {
    for (int i = 0; i < steps; ++i) {
      // A steer of 0 stands for the slalom: full left for 25 steps, then full right for 25, and so
      // on.
      van.steerInput = steer == 0 ? ((i / 25) % 2 ? 1.f : -1.f) : steer;
      van.handbrakeInput = handbrake;
      van.throttleInput = handbrake == 0 && van.speed() < 50 ? 1.f : 0.f;
      Steps(1);
      // The y of the up vector is the cosine of the lean: 0.9 is about 26 degrees. The minimum
      // runs over all three drives.
      lowest = std::min(lowest, van.transform().up().y);
    }
  };
  drive(450, 1, 0);
  EXPECT_GT(van.speed(), 40.f);
  drive(300, 0, 0);
  drive(60, 0.6f, 1);
  EXPECT_GT(lowest, 0.9f) << "leant over to " << std::acos(lowest) * 57.3f << " degrees";
}

TEST_F(CarTest, BrakesHoldACarOnASlopeAndItRollsDownWithout) {
  // A 10 degree ramp, rising along +z.
  engine::SceneObject& ramp = Box("ramp", {0, -1, 0}, {40, 2, 200});
  // Positive pitch looks down, so -10 makes +z the uphill side.
  ramp.transform().setRotation(Quaternion::Euler(-10, 0, 0));
  Vector3 up = ramp.transform().up();
  struct Case {
    float brake, handbrake;
    bool held;
  };
  for (Case c : {Case{1, 1, true}, Case{1, 0, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.brake << " " << c.handbrake);
    // The x offset keeps the cars in separate lanes: 12, 6 and 0 for the three cases.
    CarController& car = Car("car", up * 0.05f + Vector3{c.brake * 6 + c.handbrake * 6, 0, 0}, SaloonSettings(),
                             Quaternion::Euler(-10, 0, 0));
    // With the engine running, the case without the handbrake would go into reverse instead of
    // holding.
    car.KillEngine();
    car.brakeInput = c.brake;
    car.handbrakeInput = c.handbrake;
    Steps(30);
    Vector3 settled = car.transform().position();
    // Movement is measured after the car has settled, so sinking onto its springs does not count
    // as creeping.
    Steps(150);
    float moved = (car.transform().position() - settled).magnitude();
    if (c.held)
      EXPECT_LT(moved, 0.01f) << "creeps down";
    else
      EXPECT_GT(moved, 1.f) << "rolls down";
    EXPECT_EQ(car.rigidbody()->IsSleeping(), c.held) << "a held car rests asleep on its brakes";
    if (c.held) {
      // Woken with the handbrake off, the brake alone holds it until it sleeps again.
      car.handbrakeInput = 0;
      Steps(60);
      EXPECT_LT((car.transform().position() - settled).magnitude(), 0.01f) << "creeps down once woken";
    }
    car.object().SetActive(false);
  }
}

/// Figures of one car under a preset: 0-100 time and braking distance from 100 km/h.
struct Figures {
  float zeroToHundred = 0, braking = 0;
};

class CarPresetTest : public CarDrivingTest {
 protected:
  Figures Measure(int preset) {
    car->ApplyBehavior(CarBehaviorPreset(preset));
    Figures f;
    // AccelerateTo() and BrakeToRest() give -1 on failure, which the checks against 0 catch. The
    // order matters, as braking starts from the speed just reached.
    f.zeroToHundred = Seconds(AccelerateTo(100));
    f.braking = BrakeToRest();
    EXPECT_GT(f.zeroToHundred, 0);
    EXPECT_GT(f.braking, 0);
    return f;
  }
};

TEST_F(CarPresetTest, EachPresetBrakesWithinItsDistance) {
  // The braking distance from 100 km/h scales with the preset's grip and brakes.
  for (int preset = 0; preset < CarBehaviorCount; ++preset) {
    SCOPED_TRACE(preset);
    const CarBehavior& b = CarBehaviorPreset(preset);
    car->ApplyBehavior(b);
    ASSERT_GT(AccelerateTo(100), 0);
    float distance = BrakeToRest();
    // The weaker of grip and brakes sets the limit: 0.8 and 1 allow 50 / 0.8 = 62.5.
    float bound = 50.f / std::min(b.grip, b.brakes);
    EXPECT_GT(distance, 0);
    EXPECT_LT(distance, bound);
    Reset();
  }
}

TEST_F(CarPresetTest, TwoPresetsDriveMeasurablyDifferently) {
  Figures race = Measure(3);
  // Brings the car back to the origin at rest, so both presets start alike.
  Reset();
  Figures heavy = Measure(4);
  // With 10 s for the heavy one, the other must stay under 8.5 s.
  EXPECT_LT(race.zeroToHundred, heavy.zeroToHundred * 0.85f);
  EXPECT_LT(race.braking, heavy.braking * 0.85f);
}

TEST_F(CarPresetTest, OutOfRangeNumbersGivePresetZero) {
  // Comparing addresses shows that the very same preset object comes back, not an equal copy.
  EXPECT_EQ(&CarBehaviorPreset(-1), &CarBehaviorPreset(0));
  EXPECT_EQ(&CarBehaviorPreset(CarBehaviorCount), &CarBehaviorPreset(0));
  EXPECT_EQ(CarBehaviorPreset(6).name, "Street");
}

}  // namespace
}  // namespace packages::test
