#pragma once
// The smallest humanoid for pose and head tests: eleven bare part transforms nested as the rig
// nests them, each 0.4 m below (0.5 m above for the spine and head) its parent's joint.
#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidRig.h"

namespace packages::test {

inline HumanoidRig& MakeTestRig(engine::Scene& scene, engine::SceneObject& root) {
  auto* humanoid = root.AddComponent<vHumanoid>();
  for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
    const auto bone = static_cast<HumanBone>(i);
    engine::Transform* parent =
        bone == HumanBone::Hips ? &root.transform() : humanoid->rig[HumanoidRig::ParentOf(bone)].transform.get();
    engine::SceneObject& part = scene.CreateObject("Part" + std::to_string(i), parent);
    const bool up = HumanoidRig::PointsUp(bone);
    part.transform().setLocalPosition(bone == HumanBone::Hips ? engine::Vector3{0, 1, 0}
                                                              : engine::Vector3{0, up ? 0.5f : -0.4f, 0});
    humanoid->rig.parts[i] = {&part.transform(), 0.4f, 0.05f};
  }
  return humanoid->rig;
}

}  // namespace packages::test
