/*
 * Checks that AutoRotateCameraOnRun turns a third-person camera through a TouchLookPad while
 * running is set, and that the turn ends with the run or with the pad. The fixture links the two
 * through look->MC and settles for two frames. The tests then read the camera's mouseX for yaw and
 * mouseY for pitch.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlayerTemplate.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/AutoRotateCameraOnRun.h"
#include "world/TouchLookPad.h"

namespace world {
namespace {

// The player on foot with its camera, on the desktop with no drag: only the pad turns the camera.
class AutoRotateCameraOnRunTest : public engine::test::EngineTest {
 protected:
  AutoRotateCameraOnRunTest() {
    engine::SceneObject& ground = scene().CreateObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->setSize({100, 1, 100});
    engine::SceneObject& player = scenes::MakePlayer(scene(), {0, 0, 0}, {{0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}});
    engine::SceneObject& cam = scene().CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    camera = &scenes::AddThirdPersonCamera(cam, player.transform());
    pad = scene().CreateObject("TouchPad").AddComponent<TouchLookPad>();
    look = scene().CreateObject("AutoLook").AddComponent<AutoRotateCameraOnRun>();
    look->MC = pad;
    Frames(2);
  }
  /// The camera's yaw over `frames` frames.
  float Turn(int frames) {
    // The difference goes through WrapAngle, so a yaw that passes the end of its range still gives
    // the small turn made.
    const float from = camera->mouseX;
    Frames(frames);
    return engine::Mathf::WrapAngle(camera->mouseX - from);
  }
  packages::vThirdPersonCamera* camera;
  TouchLookPad* pad;
  AutoRotateCameraOnRun* look;
};

TEST_F(AutoRotateCameraOnRunTest, RunningTurnsTheCameraSteadilyUntilItStops) {
  EXPECT_EQ(Turn(30), 0.f);
  look->SetIsRunning(true);
  // One frame passes before measuring, so the two 60-frame spans compare running at its full rate
  // without the starting frame.
  Frames(1);
  const float pitch = camera->mouseY;
  const float first = Turn(60), second = Turn(60);
  EXPECT_GT(first, 5.f);
  EXPECT_EQ(camera->mouseY, pitch) << "sideways only";
  EXPECT_NEAR(second, first, 0.01f) << "a steady rate";
  look->SetIsRunning(false);
  Frames(1);
  EXPECT_EQ(Turn(30), 0.f);
}

TEST_F(AutoRotateCameraOnRunTest, APadGoneWithItsSceneStopsTheTurn) {
  // The pad holds a push on both axes when it is destroyed, so pitch is checked below as well as
  // yaw.
  pad->SetCameraAxes({0.5f, 0.5f});
  Frames(2);
  engine.DestroyImmediate(pad->object());
  Frames(1);
  const float pitch = camera->mouseY;
  EXPECT_EQ(Turn(30), 0.f);
  EXPECT_EQ(camera->mouseY, pitch);
  look->SetIsRunning(false);  // with no pad left: nothing to stop
}

}  // namespace
}  // namespace world
