// Both head-tracking components through the one look they share: the player's (following its
// camera) and the AI's (following its target), on a figure posed each frame and on one that
// nothing poses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/packages/vAIHeadtrack.h"
#include "platform/packages/vHeadTrack.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/packages/TestRig.h"

namespace packages::test {
namespace {

using engine::Mathf::Deg2Rad;
using engine::Mathf::Rad2Deg;
using engine::Quaternion;
using engine::Vector3;

// Puts every part back to the rest pose each frame, before the late frame, as an animation does.
class RestPose : public engine::Component {
 public:
  HumanoidRig* rig = nullptr;
  void OnFrame() override {
    for (const HumanoidPart& p : rig->parts) p.transform->setLocalRotation({});
  }
};

enum class Tracker { Camera, AI };

struct Angles {
  float yaw, elevation;
};
Angles AnglesOf(const engine::Transform& t) {
  const Vector3 f = t.forward();
  return {std::atan2(f.x, f.z) * Rad2Deg, std::atan2(f.y, std::hypot(f.x, f.z)) * Rad2Deg};
}

class HeadLookTest : public engine::test::EngineTest {
 protected:
  /// A figure facing +z that looks, through `tracker`, along `yaw` and `elevation` degrees from its head.
  void Build(Tracker tracker, bool posed, float yaw, float elevation) {
    engine::SceneObject& root = scene().CreateObject("Figure");
    rig = &MakeTestRig(scene(), root);
    if (posed) root.AddComponent<RestPose>()->rig = rig;
    Frames(1);
    const Vector3 head = (*rig)[HumanBone::Head].transform->position();
    const Quaternion view = Quaternion::Euler(-elevation, yaw, 0);
    if (tracker == Tracker::Camera) {
      auto* cam = scene().CreateObject("Camera").AddComponent<engine::Camera>();
      cam->transform().SetPositionAndRotation(head, view);
      auto* t = root.AddComponent<vHeadTrack>();
      t->cameraMain = cam;
      bodyWeight = t->freeBodyWeight;
    } else {
      auto* t = root.AddComponent<vAIHeadtrack>();
      engine::SceneObject& target = scene().CreateObject("Target");
      target.transform().setPosition(head + view * Vector3{0, 0, 10} - Vector3::up() * t->targetHeight);
      t->lookTarget = &target.transform();
      bodyWeight = t->bodyWeight;
    }
  }
  HumanoidRig* rig = nullptr;
  float bodyWeight = 0;
};

TEST_F(HeadLookTest, BothTrackersHoldTheLookOnAPosedFigureAndOnOneNothingPoses) {
  struct Case {
    const char* name;
    Tracker tracker;
    bool posed;
    float yaw, elevation;
    float headYaw, headElevation;  // where the head ends up facing
  } cases[] = {
      {"camera, posed, right and up", Tracker::Camera, true, 40, 20, 40, 20},
      {"camera, unposed, right and up", Tracker::Camera, false, 40, 20, 40, 20},
      {"camera, unposed, beyond the side limit", Tracker::Camera, false, -120, 0, -80, 0},
      {"camera, unposed, beyond the upper limit", Tracker::Camera, false, 0, 70, 0, 50},
      {"AI, posed, left and down", Tracker::AI, true, -30, -15, -30, -15},
      {"AI, unposed, left and down", Tracker::AI, false, -30, -15, -30, -15},
      {"AI, unposed, beyond the side limit", Tracker::AI, false, 150, 0, 70, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.tracker, c.posed, c.yaw, c.elevation);
    engine::Transform& head = *(*rig)[HumanBone::Head].transform;
    engine::Transform& chest = *(*rig)[HumanBone::Spine].transform;
    for (int second = 0; second < 2; ++second) {
      Frames(60);
      SCOPED_TRACE(second == 0 ? "after a second" : "a second later, still");
      EXPECT_NEAR(AnglesOf(head).yaw, c.headYaw, 0.5f);
      EXPECT_NEAR(AnglesOf(head).elevation, c.headElevation, 0.5f);
      EXPECT_NEAR(AnglesOf(chest).yaw, c.headYaw * bodyWeight, 0.5f) << "the chest takes its share";
    }
    engine.DestroyImmediate(head.root().object());
  }
}

}  // namespace
}  // namespace packages::test
