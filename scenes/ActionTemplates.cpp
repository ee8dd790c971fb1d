/*
 * Builds two interactive props from plain shapes, empty marker objects and trigger volumes. Each
 * builder places and turns a root first, then hangs everything from it in local coordinates, so
 * one yaw turns the visuals, the trigger and the markers together. The action component sits on
 * the trigger volume, not on the root that is returned.
 */
#include "scenes/ActionTemplates.h"

#include "platform/packages/vGenericAction.h"
#include "platform/physics/BoxCollider.h"
#include "riding/zvTriggerLadderAction.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::Vector3;

namespace {
constexpr engine::Color kWood{0.45f, 0.3f, 0.15f, 1};
constexpr engine::Color kMetal{0.55f, 0.57f, 0.6f, 1};
constexpr float kRungSpacing = 0.3f;

engine::SceneObject& TriggerVolume(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Vector3 center, Vector3 size) {
  engine::SceneObject& volume = scene.CreateObject(name, &parent.transform());
  // The offset moves the object and not the box's own centre, so the collider stays centred on the
  // volume's transform.
  volume.transform().setLocalPosition(center);
  auto* box = volume.AddComponent<engine::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return volume;
}
}  // namespace

engine::SceneObject& MakeLadder(engine::Scene& scene, const std::string& name, Vector3 foot, float height, float yaw) {
  engine::SceneObject& root = scene.CreateObject(name);
  root.transform().setPosition(foot);
  root.transform().setEulerAngles({0, yaw, 0});
  // For a height of 3 the rails are 3.6 long and centred at 1.8, so they run from the floor to 0.6
  // above the top.
  for (float x : {-0.28f, 0.28f})
    Part(scene, root, "Rail", PrimitiveShape::Box, {x, height * 0.5f + 0.3f, -0.06f}, {0.06f, height + 0.6f, 0.06f}, kWood);
  // For a height of 2 the limit is 2.3, giving seven rungs from 0.3 to 2.1. A cylinder is two
  // units long at scale 1, so 0.28 spans the 0.56 between the rails once laid on its side.
  for (float y = kRungSpacing; y < height + 0.3f; y += kRungSpacing)
    Part(scene, root, "Rung", PrimitiveShape::Cylinder, {0, y, -0.06f}, {0.04f, 0.28f, 0.04f}, kWood, {0, 0, 90});

  // Covers local z from -1.2 to -0.2, the climber's side; the exit marker lies at +0.6, past the
  // wall's edge.
  engine::SceneObject& volume = TriggerVolume(scene, root, name + "Trigger", {0, 1, -0.7f}, {1.2f, 2, 1});
  auto* ladder = volume.AddComponent<com::brennix::games::zvTriggerLadderAction>();
  engine::SceneObject& start = scene.CreateObject(name + "MatchTarget", &root.transform());
  start.transform().setLocalPosition({0, 0, -0.45f});
  engine::SceneObject& exit = scene.CreateObject(name + "ExitTop", &root.transform());
  exit.transform().setLocalPosition({0, height, 0.6f});
  ladder->matchTarget = &start.transform();
  ladder->exitTop = &exit.transform();
  return root;
}

engine::SceneObject& MakeGenericActionTrigger(engine::Scene& scene, const std::string& name, Vector3 position,
                                              float yaw) {
  engine::SceneObject& root = scene.CreateObject(name);
  root.transform().setPosition(position);
  root.transform().setEulerAngles({0, yaw, 0});
  engine::SceneObject& post = Part(scene, root, "Post", PrimitiveShape::Box, {0, 0.55f, 0.6f}, {0.25f, 1.1f, 0.25f}, kMetal);
  // Unlike the trigger volume, this collider is solid, so the post blocks the way.
  post.AddComponent<engine::BoxCollider>();
  engine::SceneObject& lever = Part(scene, root, "Lever", PrimitiveShape::Cylinder, {0, 1.15f, 0.5f},
                                    {0.05f, 0.2f, 0.05f}, {0.8f, 0.1f, 0.1f, 1}, {-30, 0, 0});
  engine::SceneObject& volume = TriggerVolume(scene, root, name + "Trigger", {0, 1, 0}, {1.4f, 2, 1.2f});
  auto* action = volume.AddComponent<packages::vTriggerGenericAction>();
  // Each pull throws the lever over to its other side.
  action->OnDoAction.AddListener(action, [handle = engine::Ref<engine::Transform>(&lever.transform())] {
    // The tilt goes from -30 to 30 and back. If the angle reads back as 330 instead of -30,
    // negating it still gives the same 30 degree tilt. The weak handle makes a pull do nothing
    // once the lever is gone.
    if (engine::Transform* t = handle.get()) t->setLocalEulerAngles({-t->localEulerAngles().x, 0, 0});
  });
  return root;
}

}  // namespace scenes
