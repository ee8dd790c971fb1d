/*
 * Runs a vehicle camera through simulated frames and queued input, then checks which view it is
 * in, what it hangs from and how far it has turned. The fixture builds a car with two pivots and a
 * camera rig, and SetUp hands the car, the pivots and up to three settings objects to
 * SetMainTarget. Input is only queued, so a test has to run Frames before it can see the result.
 * Camera and fixture share the settings objects, so a change made after SetUp still reaches the
 * camera.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "riding/zvVehicleCamera.h"
#include "tests/platform/engine/EngineFixture.h"

namespace com::brennix::games {
namespace {

using engine::InputEvent;
using engine::Vector3;
using Mode = zvVehicleCamera::VehicleCameraMode;

// Which of the three settings assets and pivots a set-up gets.
struct Given {
  // The case tables fill these by position, settings first and pivots after, so the order must
  // stay: {true, true, true, false, true} means all settings but no inside pivot.
  bool inside = true, outside = true, orbit = true;
  bool insidePivot = true, outsidePivot = true;
};

class zvVehicleCameraTest : public engine::test::EngineTest {
 protected:
  zvVehicleCameraTest() {
    engine::SceneObject& car = scene().CreateObject("car");
    car.transform().setPosition({10, 0, 20});
    vehicle = &car.transform();
    seat = &scene().CreateObject("seatPivot", vehicle).transform();
    seat->setLocalPosition({-0.4f, 1.2f, 0.3f});
    rear = &scene().CreateObject("outsidePivot", vehicle).transform();
    rear->setLocalPosition({0, 2, -5});
    engine::SceneObject& rig = scene().CreateObject("VehicleCamera");
    engine::SceneObject& lens = scene().CreateObject("Camera", &rig.transform());
    cam = rig.AddComponent<zvVehicleCamera>();
    cam->localCamera = lens.AddComponent<engine::Camera>();
    Frames(1);
  }

  // Makes new settings objects on each call, so a useMode or updateMode changed in one case is
  // gone in the next. What Given leaves out is passed as null; the car itself is always the
  // target.
  void SetUp(Mode mode, Given g = {}) {
    inside = g.inside ? std::make_shared<zvInsideModeData>() : nullptr;
    outside = g.outside ? std::make_shared<zvOutsideModeData>() : nullptr;
    orbit = g.orbit ? std::make_shared<zvOrbitModeData>() : nullptr;
    cam->SetMainTarget(vehicle, mode, g.insidePivot ? seat : nullptr, g.outsidePivot ? rear : nullptr, inside, outside,
                       orbit);
  }
  // Down and up go into separate frames, so two calls in a row are two presses and not one long
  // hold.
  void PressC() {
    engine.input().Queue({.type = InputEvent::Type::KeyDown, .key = engine::KeyCode::C});
    Frames(1);
    engine.input().Queue({.type = InputEvent::Type::KeyUp, .key = engine::KeyCode::C});
    Frames(1);
  }
  void Axis(const char* name, float value) { engine.input().Queue({.type = InputEvent::Type::Axis, .name = name, .value = value}); }
  engine::Transform* parent() const { return cam->transform().parent(); }

  engine::Transform* vehicle;
  engine::Transform* seat;
  engine::Transform* rear;
  zvVehicleCamera* cam;
  std::shared_ptr<zvInsideModeData> inside;
  std::shared_ptr<zvOutsideModeData> outside;
  std::shared_ptr<zvOrbitModeData> orbit;
};

TEST_F(zvVehicleCameraTest, FailedSetUpsLogTheirErrorOnlyInDebugModeAndRelease) {
  // The first case asks for Inside and would fit the inside error too, so it also fixes the order:
  // having no settings at all is reported ahead of the missing mode.
  struct Case {
    const char* name;
    Mode mode;
    Given given;
    const char* error;  // nullptr: the set-up succeeds
  } cases[] = {
      {"no settings at all", Mode::Inside, {false, false, false}, "All camera modes are not available. Please set at least one!"},
      {"orbit without its settings", Mode::Orbit, {true, true, false}, "Camera OrbitModeData is null"},
      {"outside without settings", Mode::Outside, {true, false, true}, "Camera OutsidePivot or OutsideModeData is null"},
      {"outside without pivot", Mode::Outside, {true, true, true, true, false}, "Camera OutsidePivot or OutsideModeData is null"},
      {"inside without settings", Mode::Inside, {false, true, true}, "Camera InsidePivot or InsideModeData is null"},
      {"inside without pivot", Mode::Inside, {true, true, true, false, true}, "Camera InsidePivot or InsideModeData is null"},
      {"orbit needs no pivot", Mode::Orbit, {false, false, true, false, false}, nullptr},
      {"outside needs no inside pivot", Mode::Outside, {false, true, false, false, true}, nullptr},
  };
  for (const Case& c : cases)
    for (bool debug : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (debug ? " (debug)" : ""));
      cam->debugMode = debug;
      SetUp(Mode::Outside);  // a previous good set-up must not survive a failed one
      engine::Log::ClearRecords();
      SetUp(c.mode, c.given);
      if (c.error) {
        EXPECT_EQ(cam->cameraMode, Mode::None);
        EXPECT_FALSE(cam->mainTarget);
        EXPECT_EQ(parent(), nullptr);
        if (debug) {
          ASSERT_EQ(engine::Log::Records().size(), 1u);
          EXPECT_EQ(engine::Log::Records()[0].level, engine::LogLevel::Error);
          EXPECT_EQ(engine::Log::Records()[0].text, c.error);
        } else {
          EXPECT_TRUE(engine::Log::Records().empty());
        }
      } else {
        EXPECT_EQ(cam->cameraMode, c.mode);
        EXPECT_TRUE(engine::Log::Records().empty());
      }
    }
}

TEST_F(zvVehicleCameraTest, EachModeSetUpPlacesTheCameraAsItsViewDoes) {
  struct Case {
    Mode mode;
    engine::Transform* pivot;
  } cases[] = {{Mode::Inside, seat}, {Mode::Outside, rear}, {Mode::Orbit, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    cam->transform().SetParent(nullptr);
    cam->transform().setPosition({100, 100, 100});
    cam->look = {30, 10};
    SetUp(c.mode);
    EXPECT_EQ(cam->cameraMode, c.mode);
    EXPECT_EQ(parent(), c.pivot);
    if (c.pivot) {
      EXPECT_EQ(cam->transform().localPosition(), Vector3{});
      EXPECT_EQ(cam->transform().localScale(), Vector3::one());
    }
    EXPECT_EQ(cam->look, engine::Vector2{});
    // Holds in all three modes: a set-up prepares the orbit distance even when it starts in
    // another view. The value is 7 less the near plane's distance, so a near plane at 0.5 would
    // give 6.5.
    EXPECT_FLOAT_EQ(orbit->distance.current, 7.f - cam->localCamera->nearClipPlane());
  }
}

// C goes from Inside to Outside to Orbit and round to Inside, passing over a mode whose settings
// are null or whose useMode is false. With no outside settings, three presses from Inside give
// Orbit, Inside, Orbit. When no other mode is left, the camera stays in the view it has.
TEST_F(zvVehicleCameraTest, CCyclesTheViewSkippingModesWithoutSettingsOrUse) {
  struct Case {
    const char* name;
    Mode start;
    Given given;
    bool useInside, useOutside, useOrbit;
    std::vector<Mode> after;  // the mode after each press
  } cases[] = {
      {"all three", Mode::Inside, {}, true, true, true, {Mode::Outside, Mode::Orbit, Mode::Inside, Mode::Outside}},
      {"no outside settings", Mode::Inside, {true, false, true}, true, true, true, {Mode::Orbit, Mode::Inside, Mode::Orbit}},
      {"outside not used", Mode::Orbit, {}, true, false, true, {Mode::Inside, Mode::Orbit, Mode::Inside}},
      {"orbit not used", Mode::Outside, {}, true, true, false, {Mode::Inside, Mode::Outside}},
      {"only inside settings", Mode::Inside, {true, false, false}, true, true, true, {Mode::Inside, Mode::Inside}},
      {"inside and orbit not used", Mode::Outside, {}, false, true, false, {Mode::Outside}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp(c.start, c.given);
    // Switched after the set-up, so the camera has to read useMode at the key press. The null
    // checks cover the settings a case leaves out.
    if (inside) inside->useMode = c.useInside;
    if (outside) outside->useMode = c.useOutside;
    if (orbit) orbit->useMode = c.useOrbit;
    for (Mode want : c.after) {
      PressC();
      EXPECT_EQ(cam->cameraMode, want);
      engine::Transform* where = want == Mode::Inside ? seat : want == Mode::Outside ? rear : nullptr;
      EXPECT_EQ(parent(), where);
    }
  }
}

TEST_F(zvVehicleCameraTest, LockedInputIgnoresCAndTheLook) {
  SetUp(Mode::Inside);
  cam->lockCameraInput = true;
  Axis("Mouse X", 20);
  PressC();
  EXPECT_EQ(cam->cameraMode, Mode::Inside);
  EXPECT_EQ(cam->look, engine::Vector2{});
}

TEST_F(zvVehicleCameraTest, ThePointerTurnsTheLookOnlyWhileItDrags) {
  SetUp(Mode::Orbit);
  engine.input().Queue({.type = InputEvent::Type::PointerMove, .position = {100, 100}});
  Frames(1);
  engine.input().Queue({.type = InputEvent::Type::PointerMove, .position = {130, 100}});
  Frames(1);
  EXPECT_FLOAT_EQ(cam->look.x, 0) << "a plain mouse move";
  engine.input().Queue({.type = InputEvent::Type::PointerDown, .position = {130, 100}});
  // Press and move arrive in one frame, and the turn counts from the press: 150 - 130 = 20, one
  // unit of look for each unit of movement.
  engine.input().Queue({.type = InputEvent::Type::PointerMove, .position = {150, 100}});
  Frames(1);
  EXPECT_FLOAT_EQ(cam->look.x, 20) << "a drag";
  // A NaN that got into the look would never leave it, because a sum with NaN is NaN again, so the
  // value must be dropped before it is added.
  Axis("Mouse Y", std::numeric_limits<float>::quiet_NaN());
  Frames(1);
  EXPECT_FLOAT_EQ(cam->look.y, 0) << "a broken axis value is dropped";
}

TEST_F(zvVehicleCameraTest, ReleaseUnparentsKeepingLocalValuesAndStopsMoving) {
  // Set-up errors are logged only in debug mode, so without it the empty log below would prove
  // nothing.
  cam->debugMode = true;
  SetUp(Mode::Outside);
  Frames(10);
  // A non-zero local position tells the two outcomes apart. The rear pivot is at (10, 2, 15) in
  // the world, so keeping the world position would leave the camera at (10.5, 2.25, 15) and not at
  // (0.5, 0.25, 0).
  cam->transform().setLocalPosition({0.5f, 0.25f, 0});
  engine::Log::ClearRecords();
  cam->SetMainTarget(nullptr, Mode::None, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(cam->cameraMode, Mode::None);
  EXPECT_EQ(parent(), nullptr);
  EXPECT_EQ(cam->transform().position(), (Vector3{0.5f, 0.25f, 0})) << "local values kept as world values";
  EXPECT_TRUE(engine::Log::Records().empty()) << "an empty target releases without a validation error";
  Axis("Mouse X", 20);
  PressC();
  EXPECT_EQ(cam->cameraMode, Mode::None);
  EXPECT_EQ(cam->transform().position(), (Vector3{0.5f, 0.25f, 0})) << "no movement in None";
  // A release with nothing set is also quiet.
  cam->SetMainTarget(nullptr, Mode::None, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(engine::Log::Records().empty());
}

TEST_F(zvVehicleCameraTest, InsideHeadOffsetHasDeadRangesAndYawAndPitchAreClamped) {
  struct Case {
    const char* name;
    float mouseX, mouseY;  // one frame of look input (y is inverted by default)
    float yaw, pitch;
    // The share of the limit that is reached, with yaw limited to 90 and pitch to 75 degrees: a
    // yaw of 10 gives 10 / 90, a pitch of 70 gives 70 / 75 and a downward pitch gives 0.
    // xProportion counts only in the cases that move Mouse X.
    float xProportion, yProportion;
    // The threshold is 25 / 30 of 75, which is 62.5 degrees, so a pitch of 60 leaves the head at
    // rest and 70 lifts it.
    bool raised;  // the head offset rises above zero
  } cases[] = {
      {"small yaw, no offset", 10, 0, 10, 0, 10.f / 90, 0, false},
      {"yaw beyond the limit", 200, 0, 90, 0, 1, 0, false},
      {"pitch below 25/30 of the limit", 0, -60, 0, 60, 0.8f, 0.8f, false},
      {"pitch above 25/30 of the limit", 0, -70, 0, 70, 0, 70.f / 75, true},
      {"pitch beyond the limit", 0, -100, 0, 75, 0, 1, true},
      {"downward pitch", 0, 100, 0, -75, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp(Mode::Inside);
    Axis("Mouse X", c.mouseX);
    Axis("Mouse Y", c.mouseY);
    Frames(1);
    Axis("Mouse X", 0);
    Axis("Mouse Y", 0);
    EXPECT_FLOAT_EQ(cam->look.x, c.yaw);
    EXPECT_FLOAT_EQ(cam->look.y, c.pitch);
    if (c.mouseX != 0) {
      EXPECT_FLOAT_EQ(cam->xLimitProportion, c.xProportion);
    }
    EXPECT_FLOAT_EQ(cam->yMaxLimitProportion, c.mouseX != 0 ? 0.f : c.yProportion);
    Frames(180);
    const Vector3 p = cam->transform().localPosition();
    EXPECT_EQ(p.y > 0.1f, c.raised) << p.y;
    if (c.raised) {
      EXPECT_NEAR(p.z, seat->localPosition().z, 1e-3f);
    }
    // The sideways offset is 1.2 times the yaw share, with nothing up to 0.25. A yaw of 10 gives
    // 0.13 and so no offset; a yaw of 200 is clamped to 90, a share of 1, and gives 1.2.
    const float wantX = std::fabs(c.xProportion * 1.2f) > 0.25f && c.mouseX != 0 ? std::fmin(c.xProportion * 1.2f, 1.2f) : 0;
    EXPECT_NEAR(p.x, wantX, 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(cam->transform().localRotation(), engine::Quaternion::Euler(c.pitch, c.yaw, 0)),
              0.5f);
  }
}

TEST_F(zvVehicleCameraTest, OrbitFollowsAtItsDistanceZoomsWithinLimitsAndYawIsUnlimited) {
  SetUp(Mode::Orbit);
  Axis("Mouse X", 400);
  Frames(1);
  Axis("Mouse X", 0);
  EXPECT_FLOAT_EQ(cam->look.x, 400) << "yaw is unlimited in orbit";
  EXPECT_FLOAT_EQ(cam->xLimitProportion, -1);
  Frames(240);
  const Vector3 centre = vehicle->position() + Vector3{0, 1, 0};
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), centre), orbit->distance.current, 0.05f);
  // A yaw of 400 points the same way as 40. The camera stands opposite to the look direction, so
  // its place is straight back turned by that yaw.
  const Vector3 back = engine::Quaternion::Euler(0, 400, 0) * Vector3{0, 0, -1};
  EXPECT_LT(Vector3::Angle(cam->transform().position() - centre, back), 1.f);

  engine.input().Queue({.type = InputEvent::Type::Scroll, .value = 5});
  Frames(1);
  EXPECT_FLOAT_EQ(orbit->distance.current, orbit->distance.min) << "zoom is clamped";
  // Orbit has no parent to carry the camera along, so after this jump it has to follow the car by
  // its own updates.
  vehicle->setPosition({-30, 0, 5});
  Frames(240);
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), vehicle->position() + Vector3{0, 1, 0}), 2.f, 0.05f);
}

TEST_F(zvVehicleCameraTest, AModeUpdatesOnlyInItsOwnStep) {
  for (zvUpdateMode step : {zvUpdateMode::PhysicsStep, zvUpdateMode::FrameStep, zvUpdateMode::LateFrameStep}) {
    SCOPED_TRACE(static_cast<int>(step));
    SetUp(Mode::Orbit);
    orbit->updateMode = step;
    const Vector3 start = cam->transform().position();
    // Frames shorter than the physics step run no physics step.
    engine.time().fixedDeltaTime = 0.0334f;
    Frames(1, 0.01);
    EXPECT_EQ(cam->transform().position() == start, step == zvUpdateMode::PhysicsStep);
    // With the frame before, this makes 0.11 s, enough for three physics steps of 0.0334 s, so by
    // now the physics-step camera has moved too.
    Frames(10, 0.01);
    EXPECT_NE(cam->transform().position(), start);
  }
}

}  // namespace
}  // namespace com::brennix::games
