/*
 * Runs the vehicle test track scene and checks driving, cameras, the way back to the road and lap
 * counting. The fixture starts the scene and finds its director; tests queue input or move the
 * vehicle's body, run frames, then read the director, its cameras and the log. Project turns a
 * vehicle's bounds into a box in screen pixels, and ExpectWhole and ExpectFramed put limits on
 * that box. Tests that need vehicles of their own place them around x = 300, z = 300, away from
 * the one being driven.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/TestTrackDirector.h"
#include "scenes/VehicleEntries.h"
#include "tests/platform/engine/EngineFixture.h"

namespace scenes {
namespace {

using engine::InputEvent;
using engine::Vector3;
using Mode = com::brennix::games::zvVehicleCamera::VehicleCameraMode;

// Where the corners of a vehicle's bounds fall on the screen: the box round them in pixels and the nearest depth.
struct Shown {
  // Starts inside out, beyond any real pixel or depth, so the first corner projected replaces all
  // five values.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f, nearest = 1e9f;
};

Shown Project(const engine::Camera& camera, const engine::Transform& vehicle) {
  const engine::Bounds b = engine::HierarchyBounds(vehicle);
  Shown s;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 lo = b.min(), hi = b.max();
    // Each bit of the corner number picks one axis: corner 5 is binary 101, giving high x, low y
    // and high z. The bounds are in the vehicle's frame, so the box turns with the vehicle before
    // it is projected.
    const Vector3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    const Vector3 p = camera.WorldToScreenPoint(vehicle.TransformPoint(local));
    s.left = std::min(s.left, p.x);
    s.right = std::max(s.right, p.x);
    s.bottom = std::min(s.bottom, p.y);
    s.top = std::max(s.top, p.y);
    s.nearest = std::min(s.nearest, p.z);
  }
  return s;
}

// The whole vehicle on the screen, at least `share` of its height so as to be seen, not a speck
// far off; returns where.
Shown ExpectWhole(const engine::Camera& camera, const engine::Transform& vehicle, float share) {
  const Shown s = Project(camera, vehicle);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // Depth comes first in importance: a corner behind the camera can still yield coordinates that
  // look as if they were on the screen, so the edge checks mean something only when every corner
  // is beyond the near plane.
  EXPECT_GT(s.nearest, camera.nearClipPlane());
  EXPECT_GE(s.left, 0.f);
  EXPECT_LE(s.right, w);
  EXPECT_GE(s.bottom, 0.f);
  EXPECT_LE(s.top, h);
  // On a screen 720 pixels high, a share of 0.25 asks for more than 180 pixels.
  EXPECT_GT(s.top - s.bottom, share * h) << "the vehicle is seen, not lost in the distance";
  return s;
}

// From behind: the whole vehicle in the lower part of the view, leaving the top to the road ahead.
void ExpectFramed(const engine::Camera& camera, const engine::Transform& vehicle) {
  // Screen y grows upwards, so the top edge must stay below 62% of the height, about 446 of 720
  // pixels.
  EXPECT_LT(ExpectWhole(camera, vehicle, 0.25f).top, 0.62f * static_cast<float>(engine::Screen::height()))
      << "the road ahead shows above the vehicle";
}

class VehicleTestTrackTest : public engine::test::EngineTest {
 protected:
  VehicleTestTrackTest() {
    RegisterScenes(engine.scenes());
    engine.scenes().StartWith(kVehicleTestTrackScene);
    // The scene's objects must have been through their first frames before the director is looked
    // up and used. Tests that use it assert first that it was found.
    Frames(2);
    director = engine.FindObjectOfType<TestTrackDirector>();
  }
  // Runs a frame after the release as well, so the key is up on return and pressing the same key
  // again counts as a new press. The camera test relies on this when it presses C repeatedly.
  void Press(engine::KeyCode k) {
    engine.input().Queue({.type = InputEvent::Type::KeyDown, .key = k});
    Frames(1);
    engine.input().Queue({.type = InputEvent::Type::KeyUp, .key = k});
    Frames(1);
  }
  void Throttle(float v) { engine.input().Queue({.type = InputEvent::Type::Axis, .name = "Vertical", .value = v}); }
  // Straight-line distance, so a vehicle going round in circles does not gain by it.
  float Travelled(Vector3 from) const { return Vector3::Distance(director->vehicle()->transform().position(), from); }
  TestTrackDirector* director = nullptr;
};

TEST_F(VehicleTestTrackTest, EveryKindOnTheTrackDrivesFromThePlayersInputUnderTheChaseCamera) {
  ASSERT_NE(director, nullptr);
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    SCOPED_TRACE(std::string(VehicleKindName(kind)));
    // N has to step through the kinds in the order of the enum, starting from the first.
    ASSERT_EQ(director->kind(), kind);
    ASSERT_NE(director->vehicle(), nullptr);
    // A search from the back limited to position 0 succeeds only if the label starts with the
    // kind's name.
    EXPECT_EQ(director->label->text.rfind(std::string(VehicleKindName(kind)), 0), 0u);
    Frames(30);
    const Vector3 from = director->vehicle()->transform().position();
    Throttle(1);
    // About three seconds at 60 frames a second, in which even the slowest kind must cover 10 m.
    Frames(180);
    Throttle(0);
    EXPECT_GT(Travelled(from), 10.f) << "the player's input drives it";
    // Still upright: 0.9 allows a tilt of about 26 degrees.
    EXPECT_GT(director->vehicle()->transform().up().y, 0.9f);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->object().name(), "PackageCamera");
    const packages::ChaseCamera& chase = *director->chaseCamera;
    // The camera sits behind and above, so its distance is the hypotenuse of the two, with 1 m
    // allowed for lag. A distance of 6 and a height of 2.5 would give 6.5 and a limit of 7.5.
    EXPECT_LT(Vector3::Distance(main->transform().position(), director->vehicle()->transform().position()),
              std::hypot(chase.distance, chase.height) + 1.f)
        << "the chase camera keeps up";
    Press(engine::KeyCode::N);
  }
  EXPECT_EQ(director->kind(), VehicleKind::SmallCar) << "N comes round to the first kind";
  // Covers everything logged while all the kinds were driven and exchanged.
  for (const auto& r : engine::Log::Records()) EXPECT_NE(r.level, engine::LogLevel::Error) << r.text;
}

TEST_F(VehicleTestTrackTest, CLeavesTheChaseCameraForTheSeatAndCyclesTheVehicleCameraVBringsItBack) {
  ASSERT_NE(director, nullptr);
  Frames(10);
  auto& cam = *director->vehicleCamera;
  Press(engine::KeyCode::C);
  EXPECT_TRUE(director->vehicleView());
  EXPECT_EQ(cam.cameraMode, Mode::Inside);
  // Inside and outside, the camera hangs on a pivot of the vehicle and moves with it; in orbit it
  // has no parent and follows its target instead.
  EXPECT_EQ(cam.transform().parent(), director->vehicle()->transform().Find(VehicleAnchors::CameraPivot));
  EXPECT_EQ(engine::Camera::main(), cam.localCamera.get());
  Press(engine::KeyCode::C);
  EXPECT_EQ(cam.cameraMode, Mode::Outside);
  EXPECT_EQ(cam.transform().parent(), director->vehicle()->transform().Find(VehicleAnchors::OutsidePivot));
  Press(engine::KeyCode::C);
  EXPECT_EQ(cam.cameraMode, Mode::Orbit);
  EXPECT_EQ(cam.transform().parent(), nullptr);
  Press(engine::KeyCode::N);  // a new vehicle keeps the view and its mode
  EXPECT_EQ(cam.cameraMode, Mode::Orbit);
  // The old vehicle has been replaced, so a camera that kept its former target would now follow
  // the wrong one.
  EXPECT_EQ(cam.mainTarget.get(), &director->vehicle()->transform());
  // After Orbit the cycle starts again at Inside.
  Press(engine::KeyCode::C);
  EXPECT_EQ(cam.cameraMode, Mode::Inside);
  Press(engine::KeyCode::V);
  EXPECT_FALSE(director->vehicleView());
  EXPECT_EQ(cam.cameraMode, Mode::None);
  EXPECT_EQ(engine::Camera::main()->object().name(), "PackageCamera");
}

TEST_F(VehicleTestTrackTest, LookingRoundFromTheSeatLeansTheHeadByCentimetresOnly) {
  ASSERT_NE(director, nullptr);
  Frames(10);
  Press(engine::KeyCode::C);
  auto& cam = *director->vehicleCamera;
  ASSERT_EQ(cam.cameraMode, Mode::Inside);
  float farthest = 0;
  for (auto [x, y] : {std::pair{1.f, 0.f}, std::pair{-1.f, 0.f}, std::pair{0.f, -1.f}}) {
    for (int i = 0; i < 60; ++i) {
      // The mouse movement is queued anew for each frame with the button held, so the look is
      // pushed to its limit for a second in each direction.
      engine.input().Queue({.type = InputEvent::Type::Axis, .name = "Mouse X", .value = x * 20});
      engine.input().Queue({.type = InputEvent::Type::Axis, .name = "Mouse Y", .value = y * 20});
      engine.input().Queue({.type = InputEvent::Type::KeyDown, .key = engine::KeyCode::Mouse0});
      Frames(1);
    }
    engine.input().Queue({.type = InputEvent::Type::KeyUp, .key = engine::KeyCode::Mouse0});
    Frames(1);
    // The position is relative to the seat's pivot, so any movement of the vehicle itself does not
    // count.
    farthest = std::max(farthest, cam.transform().localPosition().magnitude());
  }
  // One direction that leans by more than 2 cm is enough here, while the limit of 20 cm below
  // holds for all three, because only the largest value is kept.
  EXPECT_GT(farthest, 0.02f) << "the head leans as the look turns";
  EXPECT_LT(farthest, 0.2f) << "and stays in the seat";
}

TEST_F(VehicleTestTrackTest, TheChaseCameraShowsEveryKindWholeWithTheRoadAheadAtSpeed) {
  ASSERT_NE(director, nullptr);
  for (int k = 0; k < kVehicleKindCount; ++k) {
    SCOPED_TRACE(std::string(VehicleKindName(director->kind())));
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Gives the camera time to take its place behind the newly exchanged vehicle.
    Frames(20);
    ExpectFramed(*camera, director->vehicle()->transform());
    // Under way at full throttle the camera keeps its place behind the vehicle.
    engine.input().Queue({.type = InputEvent::Type::Axis, .name = "Vertical", .value = 1});
    Frames(150);
    engine.input().Queue({.type = InputEvent::Type::Axis, .name = "Vertical", .value = 0});
    ExpectFramed(*camera, director->vehicle()->transform());
    Press(engine::KeyCode::N);
  }
}

TEST_F(VehicleTestTrackTest, TheOutsideViewShowsEveryKindWhole) {
  // A separate camera put exactly on the pivot tests the pivot alone, without the movement of the
  // vehicle camera.
  engine::SceneObject& lensObject = scene().CreateObject("OutsideLens");
  auto* lens = lensObject.AddComponent<engine::Camera>();
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    SCOPED_TRACE(std::string(VehicleKindName(kind)));
    engine::SceneObject& v = BuilderOf(kind)(scene(), nullptr, "Framed", {}, VehicleBuild::Drivable);
    // Turned by 30 degrees, so a pivot that did not turn with its vehicle would show up.
    v.transform().SetPositionAndRotation({300.f + 20.f * static_cast<float>(k), 0, 300}, engine::Quaternion::Euler(0, 30, 0));
    const engine::Transform* pivot = v.transform().Find(VehicleAnchors::OutsidePivot);
    ASSERT_NE(pivot, nullptr);
    lensObject.transform().SetPositionAndRotation(pivot->position(), pivot->rotation());
    ExpectFramed(*lens, v.transform());
  }
}

TEST_F(VehicleTestTrackTest, TheOrbitViewStartsWithEveryEnteredKindWhole) {
  ASSERT_NE(director, nullptr);
  auto& cam = *director->vehicleCamera;
  // The director has not switched to this camera, so the test has to activate it for it to run.
  cam.object().SetActive(true);
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    engine::SceneObject& v = ParkVehicle(scene(), kind, {300.f + 20.f * static_cast<float>(k), 0, 300}, 30);
    auto* car = v.GetComponent<com::brennix::games::zvCarAssistant>();
    if (!car) continue;  // a bike is ridden without the vehicle camera
    SCOPED_TRACE(std::string(VehicleKindName(kind)));
    cam.SetMainTarget(&v.transform(), Mode::Orbit, nullptr, nullptr, car->insideModeData, car->outsideModeData,
                      car->orbitModeData);
    // A second and a half for the camera to reach its orbit round the new target.
    Frames(90);
    // Only wholeness is asked, not room for the road above, and a smaller share of the height is
    // enough.
    ExpectWhole(*cam.localCamera, v.transform(), 0.2f);
  }
}

// Seen from the middle of the track at a car's height, something solid stands in every direction
// within the ground's edge: no gap between the buildings leads off the world.
TEST_F(VehicleTestTrackTest, TheTrackIsClosed) {
  // Three starting points, since a gap hidden behind a building from one may be open from another.
  for (Vector3 from : {Vector3{0, 1.5f, 0}, Vector3{40, 1.5f, -110}, Vector3{-40, 1.5f, 130}}) {
    for (int deg = 0; deg < 360; ++deg) {
      SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.z << " at " << deg << " degrees");
      const float a = static_cast<float>(deg) * engine::Mathf::Deg2Rad;
      engine::RaycastHit hit;
      // Rays are level, one degree apart, with 0 degrees along z and 90 along x. At the full 390 m
      // neighbouring rays are about 6.8 m apart.
      EXPECT_TRUE(engine::Physics::Raycast(from, {std::sin(a), 0, std::cos(a)}, hit, 390.f));
    }
  }
}

// Whatever gets below the world (here the vehicle, put there) comes back on the road, upright.
TEST_F(VehicleTestTrackTest, AVehicleBelowTheWorldIsPutBackOnTheRoad) {
  ASSERT_NE(director, nullptr);
  for (Vector3 at : {Vector3{300, -40, 300}, Vector3{-10, -100, -150}}) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y << "," << at.z);
    // Moves the physics body, not the transform, so the simulation carries on from the new place.
    director->vehicle()->GetComponent<engine::Rigidbody>()->setPosition(at);
    // Three seconds to be noticed, put back and come to rest on the wheels.
    Frames(180);
    const Vector3 p = director->vehicle()->transform().position();
    // Less than half the road's width from its centre line means on the road.
    EXPECT_LT(director->oval.Offset(p), director->oval.roadWidth / 2);
    EXPECT_NEAR(p.y, 0, 0.5f);
    EXPECT_GT(director->vehicle()->transform().up().y, 0.95f);
  }
  EXPECT_TRUE(engine::Log::Contains("PlayerVehicle fell below the world and is put back at ResetPoint"));
}

// The reset points are numbered in the order of travel: each lies on the road ahead of the one
// before it, heading on towards the next, and the first is the one ahead of the start.
TEST_F(VehicleTestTrackTest, ResetPointsAreNumberedInTheOrderOfTravelRoundTheRoad) {
  ASSERT_NE(director, nullptr);
  std::vector<engine::Transform*> points;
  // Counts up from 1 and stops at the first number missing, so a gap in the numbering shows as too
  // few points.
  while (engine::SceneObject* o = engine.Find("ResetPoint" + std::to_string(points.size() + 1)))
    points.push_back(&o->transform());
  ASSERT_EQ(points.size(), 18u);
  float sweep = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(points[i]->object().name());
    // The remainder joins the last point to the first and closes the round.
    const Vector3 at = points[i]->position(), next = points[(i + 1) % points.size()]->position();
    EXPECT_LT(director->oval.Offset(at), 1.f);
    EXPECT_GT(Vector3::Dot(points[i]->forward(), (next - at).normalized()), 0.9f);
    // Adds the signed angle, seen from the origin, between each point and the next; 18 points take
    // 20 degrees on average. One round adds up to 360 in either direction, hence the absolute
    // value below. Two neighbours swapped would leave the sum as it is, but the heading check
    // above catches the step backwards.
    sweep += std::atan2(at.x * next.z - at.z * next.x, at.x * next.x + at.z * next.z);
  }
  EXPECT_NEAR(std::abs(sweep), 2 * engine::Mathf::PI, 1e-3f) << "once round";
  EXPECT_LT(Vector3::Distance(points.front()->position(), director->startPosition), 12.f);
}

// Laps count at the start line only after a whole round; leaving the road is noted once each time.
TEST_F(VehicleTestTrackTest, TheDirectorCountsLapsAndNotesEachTimeTheVehicleLeavesTheRoad) {
  ASSERT_NE(director, nullptr);
  auto* body = director->vehicle()->GetComponent<engine::Rigidbody>();
  // The test places the body itself, so gravity and the engine must not move it between steps.
  body->setIsKinematic(true);
  const auto at = [&](float x, float z, int frames = 1) {
    body->setPosition({x, 0.3f, z});
    Frames(frames);
  };
  const auto offRoadLines = [] {
    int n = 0;
    for (const auto& r : engine::Log::Records()) n += r.text == "PlayerVehicle left the road" ? 1 : 0;
    return n;
  };
  // The start line lies between z = -115 and z = -105 on this side of the oval.
  at(40, -115);
  at(40, -105);
  EXPECT_EQ(director->laps(), 0) << "crossing the line without a round is no lap";
  // Off the road for three frames, back on it, then off again for two: five frames outside but
  // only two departures, so two lines in the log.
  at(20, 0, 3);
  at(40, 10);
  at(60, 20, 2);
  EXPECT_EQ(offRoadLines(), 2);
  // Goes once round the oval in five jumps, each landing on the road, and stops just short of the
  // line.
  for (Vector3 p : {Vector3{40, 0, 100}, Vector3{0, 0, 160}, Vector3{-40, 0, 0}, Vector3{0, 0, -160}, Vector3{40, 0, -115}})
    at(p.x, p.z);
  EXPECT_EQ(director->laps(), 0) << "not yet at the line";
  at(40, -105);
  EXPECT_EQ(director->laps(), 1);
  EXPECT_TRUE(engine::Log::Contains("lap 1: "));
  EXPECT_EQ(offRoadLines(), 2) << "the round kept to the road";
}

}  // namespace
}  // namespace scenes
