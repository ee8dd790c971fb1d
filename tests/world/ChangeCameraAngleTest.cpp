/*
 * Checks how the InputVertical animator parameter sets the third-person camera's defaultDistance
 * under different camera states. The fixture gives a player an Animator and a ChangeCameraAngle
 * and points a camera at its transform. A test picks a camera state, calls Run to hold an input
 * for some frames, then reads the distance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "scenes/PlayerTemplate.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/ChangeCameraAngle.h"

namespace world {
namespace {

class ChangeCameraAngleTest : public engine::test::EngineTest {
 protected:
  ChangeCameraAngleTest() {
    engine::SceneObject& player = scene().CreateObject("Player");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("InputVertical", engine::AnimatorControllerParameterType::Float);
    controller->AddLayer("Base").AddState("Idle", 1);
    animator = player.AddComponent<engine::Animator>();
    animator->setController(controller);
    player.AddComponent<ChangeCameraAngle>();
    camera = &scenes::AddThirdPersonCamera(scene().CreateObject("Main Camera"), player.transform());
  }
  void Run(float input, int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      animator->SetFloat("InputVertical", input);
      Frames(1);
    }
  }
  engine::Animator* animator;
  packages::vThirdPersonCamera* camera;
};

// Only the free framing follows the run; aiming and crouching keep their own distances.
TEST_F(ChangeCameraAngleTest, TheRunMovesTheFreeFramingOnly) {
  struct Row {
    const char* state;
    float input, distance;
  };
  // An input of 0.7 still gives 2.4, the distance that the zoom test starts from at zero input, so
  // the distance does not grow in proportion to the input.
  const Row rows[] = {
      {"Default", 1.f, 4.f}, {"Default", 0.7f, 2.4f}, {"Aiming", 1.f, 1.7f}, {"Crouch", 1.f, 2.2f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.state << " " << r.input);
    camera->ChangeState(r.state, false);
    Run(r.input);
    EXPECT_FLOAT_EQ(camera->defaultDistance, r.distance);
  }
  camera->ChangeState("Default", false);
  Run(1);
  EXPECT_FLOAT_EQ(camera->defaultDistance, 4.f) << "back from aiming while running";
}

TEST_F(ChangeCameraAngleTest, AWheelZoomStaysOnTopOfTheRunDistance) {
  camera->ChangeState("Default", false);
  Run(0);
  camera->Zoom(0.05f);  // half a metre closer
  Run(0);
  // 2.4 - 0.5 = 1.9 at rest and 4 - 0.5 = 3.5 at a run: the zoom is an offset on both base
  // distances, so changing between them must not drop it.
  EXPECT_FLOAT_EQ(camera->defaultDistance, 1.9f);
  Run(1);
  EXPECT_FLOAT_EQ(camera->defaultDistance, 3.5f);
}

}  // namespace
}  // namespace world
