#pragma once
// A physics scene at the game's step with a flat ground and a humanoid: a root with a plain
// capsule body, a health controller and a ragdoll over an eleven-part jointed figure.
#include <string>

#include "platform/packages/HumanoidBody.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vRagdoll.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace packages::test {

/// An eleven-part jointed figure under `root`, standing on its origin and facing +z, held by a
/// vHumanoid on the root.
inline vHumanoid& AddTestRig(engine::Scene& scene, engine::SceneObject& root) {
  struct PartSpec {
    HumanBone bone;
    const char* name;
    engine::Vector3 local;  // joint position in the parent part's frame (root for the hips)
    float length, radius;
  };
  static const PartSpec kSpecs[] = {
      {HumanBone::Hips, "Hips", {0, 1.0f, 0}, 0.18f, 0.14f},
      {HumanBone::Spine, "Spine", {0, 0.1f, 0}, 0.42f, 0.15f},
      {HumanBone::Head, "Head", {0, 0.48f, 0}, 0.24f, 0.11f},
      {HumanBone::UpperArmL, "UpperArmL", {-0.24f, 0.4f, 0}, 0.3f, 0.05f},
      {HumanBone::LowerArmL, "LowerArmL", {0, -0.3f, 0}, 0.28f, 0.045f},
      {HumanBone::UpperArmR, "UpperArmR", {0.24f, 0.4f, 0}, 0.3f, 0.05f},
      {HumanBone::LowerArmR, "LowerArmR", {0, -0.3f, 0}, 0.28f, 0.045f},
      {HumanBone::UpperLegL, "UpperLegL", {-0.1f, -0.05f, 0}, 0.45f, 0.07f},
      {HumanBone::LowerLegL, "LowerLegL", {0, -0.45f, 0}, 0.45f, 0.055f},
      {HumanBone::UpperLegR, "UpperLegR", {0.1f, -0.05f, 0}, 0.45f, 0.07f},
      {HumanBone::LowerLegR, "LowerLegR", {0, -0.45f, 0}, 0.45f, 0.055f},
  };
  auto* humanoid = root.AddComponent<vHumanoid>();
  for (const PartSpec& s : kSpecs) {
    engine::Transform* parent = s.bone == HumanBone::Hips ? &root.transform()
                                                          : humanoid->rig[HumanoidRig::ParentOf(s.bone)].transform.get();
    engine::SceneObject& o = scene.CreateObject(s.name, parent);
    o.transform().setLocalPosition(s.local);
    humanoid->rig[s.bone] = {&o.transform(), s.length, s.radius};
  }
  return *humanoid;
}

class HumanoidTest : public engine::test::EngineTest {
 protected:
  static constexpr float kStep = 0.0334f;
  HumanoidTest() {
    engine.time().fixedDeltaTime = kStep;
    engine::SceneObject& ground = scene().CreateObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->setSize({200, 1, 200});
  }

  /// Frames of 1/60 s for `seconds`.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  /// A character standing at `at`, facing +z, with a plain capsule body.
  engine::SceneObject& Humanoid(const std::string& name, engine::Vector3 at) {
    engine::SceneObject& root = scene().CreateObject(name);
    root.transform().setPosition(at);
    AddHumanoidCapsule(root, 0.3f);
    root.AddComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    AddTestRig(scene(), root);
    root.AddComponent<vHealthController>();
    root.AddComponent<vRagdoll>();
    return root;
  }
};

}  // namespace packages::test
