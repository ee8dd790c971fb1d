/*
 * Builds carts on four spring-mounted wheels and checks the forces those wheels put on the body
 * and on whatever they stand on. Tests usually let a cart settle for some frames, then set torque,
 * steering, locking or velocity, step again and compare the motion with figures worked out from
 * mass, wheel radius and grip. Cart() and GameSteps() supply the common scene and a fixed step, so
 * that expected speeds can be computed by hand. The last tests cover refused settings, the wheel
 * limit and unusable torques.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/VehicleWheels.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class WheelsTest : public PhysicsTest {
 protected:
  static constexpr float kGameStep = 0.0334f;
  static constexpr float kMass = 1000.f;
  // The physics step is made as long as the frame GameSteps runs, so n frames stand for n * 0.0334
  // s of simulation in the sums below.
  WheelsTest() { engine.time().fixedDeltaTime = kGameStep; }
  void GameSteps(int n) { Frames(n, kGameStep); }

  /// A 1000 kg box on four wheels 1.6 m apart across and 2.6 m along, over flat ground.
  VehicleWheels& Cart(WheelSettings s = {}, float antiRoll = 0, Vector3 at = {0, 0, 0}) {
    // The ground is made once per test and shared by later carts. Its top is at y 0: centre -1
    // plus half its height of 2.
    if (!ground_) ground_ = &StaticBox("ground", {0, -1, 0}, {400, 2, 400});
    SceneObject& o = Object("cart", at);
    AddBox(o, {1.6f, 0.5f, 3.6f}).setCenter({0, 0.7f, 0});
    o.AddComponent<Rigidbody>()->setMass(kMass);
    auto* w = o.AddComponent<VehicleWheels>();
    w->antiRoll = antiRoll;
    // The order fixes the indices used by the tests: 0 and 1 are the front pair, 2 and 3 the rear
    // pair, left before right. Steering goes to 0 and 1, drive to 2 and 3.
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.8f, 0.8f}) {
        s.position = {x, 0.5f, z};
        EXPECT_GE(w->AddWheel(s), 0);
      }
    return *w;
  }
  Rigidbody& Body(VehicleWheels& w) { return *w.GetComponent<Rigidbody>(); }
  float TotalLoad(const VehicleWheels& w) {
    float n = 0;
    for (int i = 0; i < w.wheelCount(); ++i) n += w.state(i).load;
    return n;
  }

 private:
  SceneObject* ground_ = nullptr;
};

TEST_F(WheelsTest, SpringsCarryTheWeightAtTheirCompression) {
  for (float stiffness : {20000.f, 40000.f}) {
    SCOPED_TRACE(stiffness);
    WheelSettings s;
    s.springStiffness = stiffness;
    VehicleWheels& w = Cart(s, 0, {stiffness / 1000, 0, 0});
    GameSteps(120);
    // A quarter of 9810 N on a 20000 N/m spring gives 0.123 m; at 40000 N/m it gives 0.061 m.
    float expected = kMass * 9.81f / 4 / stiffness;  // metres each spring gives
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(w.state(i).grounded);
      // compression is a fraction of the suspension travel, so multiplying by the travel turns it
      // into metres.
      EXPECT_NEAR(w.state(i).compression * s.suspensionTravel, expected, 0.005f);
    }
    EXPECT_NEAR(TotalLoad(w), kMass * 9.81f, kMass * 0.2f);
    EXPECT_LT(Body(w).velocity().magnitude(), 0.01f) << "settled";
    w.object().SetActive(false);
  }
}

TEST_F(WheelsTest, AWheelOffTheGroundPushesNothing) {
  VehicleWheels& w = Cart({}, 0, {0, 3, 0});
  GameSteps(1);
  EXPECT_EQ(w.groundedCount(), 0);
  EXPECT_EQ(TotalLoad(w), 0.f);
  // One step of free fall adds 9.81 * 0.0334, about 0.33 m/s downwards.
  EXPECT_LT(Body(w).velocity().y, -0.2f) << "falls freely";
}

TEST_F(WheelsTest, DriveTorquePushesAndBrakeTorqueStops) {
  VehicleWheels& w = Cart();
  GameSteps(60);
  // 400 N m on each rear wheel of 0.35 m: 2286 N, 2.29 m/s^2 on 1000 kg.
  for (int i : {2, 3}) w.setDriveTorque(i, 400);
  GameSteps(30);
  float speed = Body(w).velocity().z;
  EXPECT_NEAR(speed / (30 * kGameStep), 2 * 400 / 0.35f / kMass, 0.25f);
  for (int i : {2, 3}) w.setDriveTorque(i, 0);
  for (int i = 0; i < 4; ++i) w.setBrakeTorque(i, 1000);
  // Four brakes give 4 * 1000 / 0.35 / 1000, about 11.4 m/s². From about 2.3 m/s that takes 0.2 s,
  // or six frames, and ten more leave time to come to rest.
  GameSteps(int(speed / (4 * 1000 / 0.35f / kMass) / kGameStep) + 10);
  EXPECT_LT(Body(w).velocity().magnitude(), 0.05f) << "held at rest by the brakes";
}

TEST_F(WheelsTest, GripFallsOffOnceTheTyresSlide) {
  // Pushed sideways: a slow slip is held at peak grip, a fast one only at sliding grip.
  struct Case {
    float sideways;
    float grip;
  };
  WheelSettings s;
  for (Case c : {Case{0.8f, s.peakGrip}, Case{12.f, s.slideGrip}}) {
    SCOPED_TRACE(c.sideways);
    VehicleWheels& w = Cart(s, 0, {c.sideways * 10, 0, 0});
    GameSteps(60);
    Body(w).setVelocity({c.sideways, 0, 0});
    GameSteps(3);
    // The average over three frames, 0.1 s. It is only meaningful for the fast case, since the
    // slow one has already stopped within that time.
    float decel = (c.sideways - Body(w).velocity().x) / (3 * kGameStep);
    if (c.sideways < 1)
      EXPECT_NEAR(Body(w).velocity().x, 0, 0.05f) << "stopped at once";
    else
      EXPECT_NEAR(decel, c.grip * 9.81f, 2.f);
    EXPECT_EQ(w.state(0).sliding, c.sideways > 1);
    w.object().SetActive(false);
  }
}

TEST_F(WheelsTest, ALockedWheelSkidsAndKeepsItsSpin) {
  VehicleWheels& w = Cart();
  GameSteps(60);
  Body(w).setVelocity({0, 0, 15});
  // One frame of free rolling lets the wheels pick up a spin from the 15 m/s before they are
  // locked.
  GameSteps(1);
  for (int i = 0; i < 4; ++i) w.setLocked(i, true);
  float spin = w.state(0).spin;
  GameSteps(10);
  // Measured from 15 m/s although one unlocked frame came first; the tolerance of 2 m/s² absorbs
  // the little speed lost there.
  float decel = (15 - Body(w).velocity().z) / (10 * kGameStep);
  EXPECT_NEAR(decel, WheelSettings{}.slideGrip * 9.81f, 2.f);
  EXPECT_EQ(w.state(0).spin, spin);
  EXPECT_TRUE(w.state(0).sliding);
}

TEST_F(WheelsTest, AntiRollBarsLeanTheBodyLessInATurn) {
  float roll[2];
  for (int bar = 0; bar < 2; ++bar) {
    VehicleWheels& w = Cart({}, bar ? 30000.f : 0.f, {bar * 100.f, 0, 0});
    GameSteps(30);
    Body(w).setVelocity({0, 0, 9});
    for (int i : {0, 1}) w.setSteerAngle(i, 25);
    for (int i = 0; i < 90; ++i) {
      // Drive is switched on below 9 m/s and off above it, so both carts take the turn at about
      // the same speed and their roll can be compared.
      for (int r : {2, 3}) w.setDriveTorque(r, Body(w).velocity().magnitude() < 9 ? 150.f : 0.f);
      GameSteps(1);
    }
    // The height of the unit right vector is the sine of its tilt; the absolute value makes the
    // side it leans to irrelevant.
    roll[bar] = std::fabs(w.transform().right().y);
    w.object().SetActive(false);
  }
  EXPECT_GT(roll[0], 0.01f) << "the body leans out of the turn";
  EXPECT_LT(roll[1], roll[0] * 0.8f);
}

TEST_F(WheelsTest, TheVisibleWheelFollowsSuspensionSteerAndSpin) {
  WheelSettings s;
  VehicleWheels& w = Cart(s);
  SceneObject& tyre = Object("tyre", {}, &w.transform());
  w.settings(0).visual = &tyre.transform();
  GameSteps(60);
  w.setSteerAngle(0, 20);
  Body(w).setVelocity({0, 0, 3});
  GameSteps(1);
  // The wheel hangs below its mount at y 0.5 by the part of the travel that is not compressed.
  float length = s.suspensionTravel * (1 - w.state(0).compression);
  EXPECT_NEAR(tyre.transform().localPosition().y, 0.5f - length, 1e-4f);
  EXPECT_NEAR(tyre.transform().localRotation().eulerAngles().y, 20, 0.5f);
  EXPECT_GT(w.state(0).spin, 0.f) << "rolls forward";
}

TEST_F(WheelsTest, AKinematicBodyStaysWhereItIs) {
  VehicleWheels& w = Cart();
  GameSteps(60);
  Vector3 at = w.transform().position();
  // Made kinematic only after settling, so the wheels already stand on the ground when the torque
  // is applied.
  Body(w).setIsKinematic(true);
  for (int i = 0; i < 4; ++i) w.setDriveTorque(i, 500);
  GameSteps(30);
  EXPECT_EQ(w.transform().position(), at);
  EXPECT_EQ(w.groundedCount(), 4) << "its wheels still see the ground";
}

TEST_F(WheelsTest, TheWheelsActInsideTheStepAfterTheHooks) {
  // Torque set in a physics-step hook moves the body in that same step.
  struct Driver : Component {
    VehicleWheels* wheels = nullptr;
    float seen = -1;
    void OnPhysicsStep() override {
      wheels->setDriveTorque(2, 300);
      wheels->setDriveTorque(3, 300);
    }
    void OnFrame() override { seen = GetComponent<Rigidbody>()->velocity().z; }
  };
  VehicleWheels& w = Cart();
  GameSteps(60);
  auto* d = w.object().AddComponent<Driver>();
  d->wheels = &w;
  GameSteps(1);  // starts the driver
  GameSteps(1);
  // Two wheels at 300 N m give 1714 N, or 1.71 m/s² on 1000 kg, which is 0.057 m/s after a single
  // step: just above the threshold.
  EXPECT_GT(d->seen, 0.05f);
}

TEST_F(WheelsTest, WheelsPushBackTheBodyTheyStandOn) {
  // A cart on a free-floating raft: its weight pushes the raft down, its drive pushes it back.
  SceneObject& raft = Object("raft", {0, -0.5f, 0});
  AddBox(raft, {6, 1, 8});
  auto* body = raft.AddComponent<Rigidbody>();
  body->setMass(4000);
  body->setUseGravity(false);
  // Assembled by hand because Cart() would also lay the static ground, whose top is level with the
  // raft's at y 0 and would carry the wheels too.
  SceneObject& cart = Object("cart", {0, 0, 0});
  AddBox(cart, {1.6f, 0.5f, 3.6f}).setCenter({0, 0.7f, 0});
  cart.AddComponent<Rigidbody>()->setMass(kMass);
  auto* w = cart.AddComponent<VehicleWheels>();
  for (float z : {1.3f, -1.3f})
    for (float x : {-0.8f, 0.8f}) w->AddWheel(WheelSettings{.position = {x, 0.5f, z}});
  GameSteps(10);
  EXPECT_LT(body->velocity().y, -0.05f);
  for (int i : {2, 3}) w->setDriveTorque(i, 400);
  GameSteps(10);
  EXPECT_LT(body->velocity().z, -0.05f);
  EXPECT_GT(w->GetComponent<Rigidbody>()->velocity().z, 0.05f);
}

TEST_F(WheelsTest, UnusableWheelsAreRefused) {
  VehicleWheels& w = Cart();
  // Spoils one field of otherwise default settings, so that a refusal can only come from that
  // field.
  auto with = [](auto change) {
    WheelSettings s;
    change(s);
    return s;
  };
  const WheelSettings bad[] = {
      with([](WheelSettings& s) { s.radius = 0; }),
      with([](WheelSettings& s) { s.suspensionTravel = -0.1f; }),
      with([](WheelSettings& s) { s.springStiffness = std::nanf(""); }),
      with([](WheelSettings& s) { s.position.y = std::numeric_limits<float>::infinity(); }),
  };
  for (const WheelSettings& s : bad) {
    // Cleared for each entry, so the message found must come from this call and not from an
    // earlier refusal.
    Log::ClearRecords();
    EXPECT_EQ(w.AddWheel(s), -1);
    EXPECT_TRUE(Log::Contains("a wheel needs finite figures")) << "refused with a reason";
  }
  EXPECT_EQ(w.wheelCount(), 4);
}

TEST_F(WheelsTest, NoMoreThanMaxWheels) {
  VehicleWheels& w = Cart();
  // Starts from the cart's four wheels; each new wheel must return the next index until the limit,
  // after which AddWheel returns -1.
  for (int i = w.wheelCount(); i < VehicleWheels::MaxWheels; ++i) EXPECT_EQ(w.AddWheel({}), i);
  EXPECT_EQ(w.AddWheel({}), -1);
  w.setDriveTorque(0, std::nanf(""));
  w.setBrakeTorque(0, -5);
  GameSteps(1);
  EXPECT_TRUE(std::isfinite(w.transform().position().y));
}

}  // namespace
}  // namespace engine::test
