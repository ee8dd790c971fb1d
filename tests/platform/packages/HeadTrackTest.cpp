#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/packages/vHeadTrack.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/packages/TestRig.h"

namespace packages::test {
namespace {

using engine::Vector3;

// A figure facing +z with a head on a spine; the camera looks along a chosen yaw.
class HeadTrackTest : public engine::test::EngineTest {
 protected:
  HeadTrackTest() {
    engine::SceneObject& root = scene().CreateObject("Figure");
    rig = &MakeTestRig(scene(), root);
    engine::SceneObject& cam = scene().CreateObject("Camera");
    cam.setTag("MainCamera");
    camera = cam.AddComponent<engine::Camera>();
    track = root.AddComponent<vHeadTrack>();
    Frames(1);
  }
  /// The head's facing yaw in degrees after a frame with the camera turned to `yaw`.
  float HeadYawFor(float yaw) {
    camera->transform().SetPositionAndRotation({0, 1.5f, 0}, engine::Quaternion::Euler(0, yaw, 0));
    for (const HumanoidPart& p : rig->parts) p.transform->setLocalRotation({});  // the pose's rest
    Frames(1);
    const Vector3 f = (*rig)[HumanBone::Head].transform->forward();
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  }
  HumanoidRig* rig = nullptr;
  engine::Camera* camera = nullptr;
  vHeadTrack* track = nullptr;
};

TEST_F(HeadTrackTest, HeadTurnsTowardsTheCamerasViewWithinItsLimits) {
  struct Case {
    float cameraYaw, headYaw;
  } cases[] = {{0, 0}, {30, 30}, {-45, -45}, {120, 80}, {-150, -80}};
  for (const Case& k : cases) EXPECT_NEAR(HeadYawFor(k.cameraYaw), k.headYaw, 2.f) << "camera " << k.cameraYaw;
  EXPECT_NEAR(track->currentLookPosition.z, std::cos(-150 * engine::Mathf::Deg2Rad) * track->lookDistance, 1e-3f);
  const float spine = std::atan2((*rig)[HumanBone::Spine].transform->forward().x,
                                 (*rig)[HumanBone::Spine].transform->forward().z) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(spine, -80 * track->freeBodyWeight, 1.f) << "the chest takes the free body weight's share";
}

}  // namespace
}  // namespace packages::test
