/*
 * Runs whole cars in a scene together with the objects around them: the scene manager, the
 * dashboard and the AI driver. The manager is reached through its static Instance and Find, and
 * cars, dashboard and tests meet there: a test sets a preset, a unit or the player vehicle on it
 * and then steps the engine to see the effect elsewhere. The AI driver sits on the car's own
 * object, takes a target transform and writes the car's inputs, which the tests read back. The
 * last test drives two separate engines with one script and compares the results bit by bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/packages/CarAIDriver.h"
#include "platform/packages/CarBehavior.h"
#include "platform/packages/DashboardDisplay.h"
#include "platform/packages/VehicleSceneManager.h"
#include "tests/platform/packages/CarFixture.h"

namespace packages::test {
namespace {

using engine::Quaternion;

TEST_F(CarTest, AutoResetUprightsAnOverturnedCar) {
  Ground();
  VehicleSceneManager& manager = VehicleSceneManager::Instance();
  struct Case {
    const char* name;
    bool autoReset, player, kinematic;
    bool uprighted;
  };
  const Case cases[] = {
      {"player car", true, true, false, true},
      {"any car", true, false, false, true},
      {"auto-reset off", false, true, false, false},
      {"frozen", true, true, true, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cars stand 20 m apart, rolled 180 degrees with a heading of 30. Upside down, the body's
    // centre is at 1.5 - 0.7 = 0.8 m and its lowest face at 0.5 m, so the car drops onto its roof.
    CarController& car = Car(c.name, {x += 20, 1.5f, 0}, SaloonSettings(), Quaternion::Euler(0, 30, 180));
    manager.autoReset = c.autoReset;
    if (c.player) manager.RegisterPlayerVehicle(&car);
    // The car must still lie on its roof after these 60 steps, about 2 s, so a reset time short
    // enough to right it sooner would fail the assertion below.
    Steps(60);
    ASSERT_TRUE(car.overturned());
    // The body is frozen only after it has landed; a kinematic body does not fall and would hang
    // where it was created.
    car.rigidbody()->setIsKinematic(c.kinematic);
    // Waits out the reset time, then 2 s more for the righted car to settle on its four wheels.
    Steps(static_cast<int>(manager.autoResetTime / kStep) + 60);
    EXPECT_EQ(!car.overturned(), c.uprighted);
    if (c.uprighted) {
      EXPECT_GT(car.transform().up().y, 0.99f);
      EXPECT_EQ(car.wheels()->groundedCount(), 4);
      EXPECT_NEAR(car.transform().rotation().eulerAngles().y, 30, 1) << "keeps its heading";
    }
    // The manager and its autoReset flag are shared by all cases, so the car of a finished case is
    // taken out before the next case changes the flag.
    car.object().SetActive(false);
  }
}

TEST_F(CarTest, TheManagerIsFoundOrMadeOnce) {
  // Find only looks and may return null, while Instance makes a manager when there is none. This
  // check therefore has to come before the first Instance call.
  EXPECT_EQ(VehicleSceneManager::Find(), nullptr);
  VehicleSceneManager& made = VehicleSceneManager::Instance();
  EXPECT_EQ(&VehicleSceneManager::Instance(), &made);
  EXPECT_EQ(VehicleSceneManager::Find(), &made);
  EXPECT_EQ(made.units, VehicleSceneManager::SpeedUnit::KilometresPerHour);
  EXPECT_EQ(made.behaviorIndex(), -1);
  // A second one in the scene takes over only once the first is gone.
  auto* second = scene().CreateObject("second").AddComponent<VehicleSceneManager>();
  EXPECT_EQ(VehicleSceneManager::Find(), &made);
  engine.Destroy(made.object());
  // The destroyed manager is looked for only after a frame has run, which gives the destruction
  // time to take effect.
  Steps(1);
  EXPECT_EQ(VehicleSceneManager::Find(), second);
  engine.Destroy(second->object());
  Steps(1);
  EXPECT_EQ(VehicleSceneManager::Find(), nullptr);
}

TEST_F(CarTest, ABehaviorByNumberReachesCarsNowAndLater) {
  Ground();
  CarController& before = Car("before", {0, 0, 0});
  VehicleSceneManager& manager = VehicleSceneManager::Instance();
  // Set between the creation of the two cars, so one has to be reached by the call itself and the
  // other has to pick the preset up later.
  manager.SetBehavior(3);
  CarController& after = Car("after", {10, 0, 0});
  CarController& plain = Car("plain", {20, 0, 0});
  Steps(30);
  // The later car took the preset when it started; this one is put back by hand.
  plain.ApplyBehavior(CarBehaviorPreset(0));
  for (CarController* c : {&before, &after, &plain}) c->throttleInput = 1;
  Steps(60);
  // Both cars ran the same 60 steps at full throttle, so equal speeds show the same preset in
  // force. The next check, over 10% faster than the car on preset 0, shows that the preset matters
  // at all.
  EXPECT_NEAR(before.speed(), after.speed(), 0.01f);
  EXPECT_GT(before.speed(), plain.speed() * 1.1f);

  // Old records are cleared so that the message found below can only come from the refused call,
  // which also leaves the index at 3.
  engine::Log::ClearRecords();
  manager.SetBehavior(7);
  EXPECT_EQ(manager.behaviorIndex(), 3);
  EXPECT_TRUE(engine::Log::Contains("Behavior preset 7 does not exist"));
}

TEST_F(CarTest, TheDashboardShowsSpeedAndGear) {
  Ground();
  CarController& car = Car("car", {0, 0, 0});
  engine::SceneObject& ui = scene().CreateObject("dashboard");
  auto* dash = ui.AddComponent<DashboardDisplay>();
  dash->speedText = ui.AddComponent<engine::Text>();
  dash->gearText = scene().CreateObject("gear").AddComponent<engine::Text>();
  Steps(2);
  EXPECT_EQ(dash->speedText->text, "") << "no player vehicle yet";
  VehicleSceneManager::Instance().RegisterPlayerVehicle(&car);
  car.throttleInput = 1;
  Steps(60);
  EXPECT_EQ(dash->speedText->text, std::to_string(static_cast<int>(std::lround(car.speed()))) + " km/h");
  EXPECT_EQ(dash->gearText->text, "1");
  VehicleSceneManager::Instance().units = VehicleSceneManager::SpeedUnit::MilesPerHour;
  Steps(1);
  // The speed is in km/h and is converted before rounding to the nearest whole number: 100 km/h
  // reads "62 mph".
  EXPECT_EQ(dash->speedText->text, std::to_string(static_cast<int>(std::lround(car.speed() * 0.621371f))) + " mph");
  EXPECT_EQ(DashboardDisplay::GearLabel(-1, true), "R");
  // The second argument decides first: with false even gear 2 is shown as neutral.
  EXPECT_EQ(DashboardDisplay::GearLabel(2, false), "N");
}

TEST_F(CarTest, TheAiDriverChasesAndRamsAMovingCar) {
  Ground();
  // The quarry starts 50 m away (30 across, 40 ahead) and heads along +x, so the chaser has to
  // turn as well as catch up.
  CarController& quarry = Car("quarry", {30, 0, 40}, SaloonSettings(), Quaternion::Euler(0, 90, 0));
  CarController& chaser = Car("chaser", {0, 0, 0});
  auto* ai = chaser.object().AddComponent<CarAIDriver>();
  ai->target = &quarry.transform();
  quarry.throttleInput = 0.3f;
  int steps = StepUntil([&] { return ai->rams() > 0; }, 30);
  ASSERT_GT(steps, 0) << "never caught it";
  EXPECT_GT(quarry.transform().position().x, 40.f) << "the target moved meanwhile";
  // Gear -1 is reverse, so this says the chaser ended the chase in a forward gear or the lowest
  // index.
  EXPECT_GE(chaser.currentGear(), 0);
}

TEST_F(CarTest, TheAiDriverAimsWhereAMovingTargetWillBe) {
  Ground();
  struct Case {
    const char* name;
    Vector3 velocity;
    int steer;  // sign of the steering
  } cases[] = {{"standing still", {}, 0}, {"crossing to the right", {10, 0, 0}, 1}, {"crossing to the left", {-10, 0, 0}, -1}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& quarry = Box(std::string("quarry ") + c.name, {x, 1, 20}, {1, 1, 1});
    auto* body = quarry.AddComponent<engine::Rigidbody>();
    // Without gravity the box hovers half a metre above the ground, so no friction changes the
    // velocity the driver has to read.
    body->setUseGravity(false);
    body->setVelocity(c.velocity);
    CarController& chaser = Car(std::string("chaser ") + c.name, {x, 0, 0});
    x += 30;
    auto* ai = chaser.object().AddComponent<CarAIDriver>();
    ai->target = &quarry.transform();
    // In one step the target shifts 10 * 0.0334 = 0.33 m at 20 m distance, less than one degree
    // off straight ahead. Steering above 0.3 therefore has to come from its velocity and not from
    // where it is.
    Steps(1);
    // Multiplying by the expected sign lets one check serve both sides: -0.5 to the left times -1
    // gives 0.5.
    if (c.steer == 0)
      EXPECT_NEAR(chaser.steerInput, 0, 0.01f);
    else
      EXPECT_GT(chaser.steerInput * static_cast<float>(c.steer), 0.3f) << "leads it";
  }
}

TEST_F(CarTest, TheAiDriverBacksOutOfAWall) {
  Ground();
  // The wall's near face is at z = 7.5 and it spans x from -10 to 10, squarely between the car and
  // the goal.
  Box("wall", {0, 1.5f, 8}, {20, 3, 1});
  engine::SceneObject& goal = scene().CreateObject("goal");
  goal.transform().setPosition({0, 0, 40});
  CarController& car = Car("car", {0, 0, 0});
  auto* ai = car.object().AddComponent<CarAIDriver>();
  ai->target = &goal.transform();
  bool reversed = false;
  float nearest = 1e9f, afterReverse = 0;
  int steps = StepUntil(
      [&] {
        float z = car.transform().position().z;
        // Frozen at the step in which reversing begins, so nearest - z afterwards is the distance
        // backed away: from 5.4 to 4.2 gives 1.2 m.
        if (!reversed) nearest = z;
        if (ai->reversing()) reversed = true;
        afterReverse = std::max(afterReverse, nearest - z);
        return reversed && !ai->reversing();
      },
      15);
  ASSERT_GT(steps, 0) << "never backed out";
  EXPECT_GT(Seconds(steps), ai->stuckTime) << "stuck for its time before reversing";
  EXPECT_GT(afterReverse, 1.f) << "it moved back from the wall";
  float yaw = car.transform().rotation().eulerAngles().y;
  // Yaw runs from 0 to 360, so a small turn to the left reads near 360; 350 counts as 10 degrees.
  EXPECT_GT(std::min(yaw, 360 - yaw), 5.f) << "and turned while reversing";
}

TEST_F(CarTest, AnAiDriverWithoutTargetHoldsTheCar) {
  Ground();
  CarController& car = Car("car", {0, 0, 0});
  car.object().AddComponent<CarAIDriver>();
  Steps(60);
  EXPECT_EQ(car.brakeInput, 1.f);
  EXPECT_LT(car.speed(), 0.5f);
}

/// Positions and rotations of a car driven by a fixed script, in an engine of its own.
std::vector<float> Trajectory() {
  // A new engine for each call keeps state of the first run out of the second. The variable does
  // not hide the namespace of the same name, since a name before :: is looked up without regard to
  // variables.
  engine::Engine engine;
  engine.time().fixedDeltaTime = 0.0334f;
  engine::Scene& scene = engine.scenes().activeScene();
  engine::SceneObject& ground = scene.CreateObject("ground");
  ground.transform().setPosition({0, -1, 0});
  ground.AddComponent<engine::BoxCollider>()->setSize({1000, 2, 1000});
  engine::SceneObject& o = scene.CreateObject("car");
  auto* box = o.AddComponent<engine::BoxCollider>();
  box->setCenter({0, 0.7f, 0});
  box->setSize({1.8f, 0.6f, 4.2f});
  auto* car = o.AddComponent<CarController>();
  car->Configure(SaloonSettings());
  std::vector<float> out;
  for (int i = 0; i < 600; ++i) {
    car->throttleInput = i < 200 ? 1.f : 0.4f;
    // After 100 straight frames the steering swaps every 60: frame 130 gives 130 % 120 = 10 and
    // steers 0.7, frame 190 gives 70 and steers -0.5.
    car->steerInput = i < 100 ? 0.f : (i % 120 < 60 ? 0.7f : -0.5f);
    car->handbrakeInput = i >= 300 && i < 330 ? 1.f : 0.f;
    car->brakeInput = i >= 500 ? 1.f : 0.f;
    engine.RunFrame(0.0334);
    Vector3 p = o.transform().position();
    Quaternion q = o.transform().rotation();
    // Seven floats a frame, 4200 in all; the final check below counts back from the end by this
    // layout.
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(CarDeterminism, TheSameInputsGiveTheSameTrajectoryBitForBit) {
  std::vector<float> a = Trajectory(), b = Trajectory();
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal. The sizes are asserted
  // first because this reads a.size() floats from both.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  // The last frame's x and z. Without this, two cars that never moved would pass as well.
  EXPECT_GT(std::fabs(a[a.size() - 7]) + std::fabs(a[a.size() - 5]), 50.f) << "the script drove somewhere";
}

}  // namespace
}  // namespace packages::test
