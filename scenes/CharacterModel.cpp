/*
 * Builds a jointed humanoid from a table of parts and records every joint in the rig of a
 * vHumanoid component. Each row yields an unscaled joint under its parent bone and a separate
 * coloured mesh under that joint; shoes, hair and nose are then added as visuals only.
 * MakeCharacterModel wraps the same figure with a single box collider for uses that need no more
 * than a model.
 */
#include "scenes/CharacterModel.h"

#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::Vector3;
using packages::HumanBone;

namespace {
// Names which colour of the look a part takes; BuildHumanoidFigure turns it into the actual
// colour.
enum class Cloth { Outfit, Skin, Trousers };
// Rows must list a parent before its children, with the hips first, because the builder looks up
// each parent's transform in the rig it is still filling.
struct PartRow {
  HumanBone bone;
  const char* name;
  // Offsets add up along the chain: the left knee is at 0.97 - 0.06 - 0.45 = 0.46 above the root.
  Vector3 joint;  // in the parent part's frame (the root's for the hips)
  // These go into the rig and do not size the mesh, so a change to a limb needs the visual's
  // values adjusted as well.
  float length, radius;
  PrimitiveShape shape;
  // A capsule is two units tall at scale 1, so a y of 0.16 draws 0.32 and slightly overlaps the
  // ends of a 0.3 segment.
  Vector3 size;    // the visual's scale
  Vector3 offset;  // the visual's centre from the joint
  Cloth cloth;
};
// A figure 1.83 m tall: limbs hang from their joints, the segment along local down.
constexpr PartRow kParts[] = {
    {HumanBone::Hips, "Hips", {0, 0.97f, 0}, 0.16f, 0.15f, PrimitiveShape::Box, {0.34f, 0.2f, 0.22f}, {0, 0, 0}, Cloth::Trousers},
    {HumanBone::Spine, "Spine", {0, 0.08f, 0}, 0.48f, 0.16f, PrimitiveShape::Box, {0.42f, 0.5f, 0.24f}, {0, 0.25f, 0}, Cloth::Outfit},
    {HumanBone::Head, "Head", {0, 0.52f, 0}, 0.27f, 0.12f, PrimitiveShape::Sphere, {0.25f, 0.28f, 0.26f}, {0, 0.15f, 0}, Cloth::Skin},
    {HumanBone::UpperArmL, "UpperArmL", {-0.27f, 0.45f, 0}, 0.3f, 0.055f, PrimitiveShape::Capsule, {0.12f, 0.16f, 0.12f}, {0, -0.15f, 0}, Cloth::Outfit},
    {HumanBone::LowerArmL, "LowerArmL", {0, -0.3f, 0}, 0.28f, 0.045f, PrimitiveShape::Capsule, {0.1f, 0.15f, 0.1f}, {0, -0.14f, 0}, Cloth::Skin},
    {HumanBone::UpperArmR, "UpperArmR", {0.27f, 0.45f, 0}, 0.3f, 0.055f, PrimitiveShape::Capsule, {0.12f, 0.16f, 0.12f}, {0, -0.15f, 0}, Cloth::Outfit},
    {HumanBone::LowerArmR, "LowerArmR", {0, -0.3f, 0}, 0.28f, 0.045f, PrimitiveShape::Capsule, {0.1f, 0.15f, 0.1f}, {0, -0.14f, 0}, Cloth::Skin},
    {HumanBone::UpperLegL, "UpperLegL", {-0.1f, -0.06f, 0}, 0.45f, 0.075f, PrimitiveShape::Capsule, {0.15f, 0.24f, 0.15f}, {0, -0.22f, 0}, Cloth::Trousers},
    {HumanBone::LowerLegL, "LowerLegL", {0, -0.45f, 0}, 0.43f, 0.06f, PrimitiveShape::Capsule, {0.12f, 0.23f, 0.12f}, {0, -0.21f, 0}, Cloth::Trousers},
    {HumanBone::UpperLegR, "UpperLegR", {0.1f, -0.06f, 0}, 0.45f, 0.075f, PrimitiveShape::Capsule, {0.15f, 0.24f, 0.15f}, {0, -0.22f, 0}, Cloth::Trousers},
    {HumanBone::LowerLegR, "LowerLegR", {0, -0.45f, 0}, 0.43f, 0.06f, PrimitiveShape::Capsule, {0.12f, 0.23f, 0.12f}, {0, -0.21f, 0}, Cloth::Trousers},
};
}  // namespace

packages::vHumanoid& BuildHumanoidFigure(engine::Scene& scene, engine::SceneObject& root, const CharacterLook& look) {
  // Black trousers are read as no choice and replaced by the outfit at half brightness: {0.8, 0.4,
  // 0.2} becomes {0.4, 0.2, 0.1}. Trousers meant to look black need a shade slightly off it.
  const engine::Color trousers = look.trousers == engine::Color::black()
                                     ? engine::Color{look.outfit.r * 0.5f, look.outfit.g * 0.5f, look.outfit.b * 0.5f, 1}
                                     : look.trousers;
  auto* humanoid = root.AddComponent<packages::vHumanoid>();
  for (const PartRow& row : kParts) {
    engine::Transform* parent = row.bone == HumanBone::Hips
                                    ? &root.transform()
                                    : humanoid->rig[packages::HumanoidRig::ParentOf(row.bone)].transform.get();
    engine::SceneObject& joint = scene.CreateObject(row.name, parent);
    joint.transform().setLocalPosition(row.joint);
    humanoid->rig[row.bone] = {&joint.transform(), row.length, row.radius};
    const engine::Color color = row.cloth == Cloth::Skin ? look.skin : row.cloth == Cloth::Outfit ? look.outfit : trousers;
    // The mesh is a child of the joint, so its scale and offset do not carry over to the limbs
    // further down the chain.
    Part(scene, joint, std::string(row.name) + "Mesh", row.shape, row.offset, row.size, color);
  }
  // Feet, hair and a face that says which way the figure looks.
  for (HumanBone shin : {HumanBone::LowerLegL, HumanBone::LowerLegR})
    Part(scene, humanoid->rig[shin].transform->object(), "Shoe", PrimitiveShape::Box, {0, -0.43f, 0.04f},
         {0.12f, 0.08f, 0.24f}, look.shoes);
  engine::SceneObject& head = humanoid->rig[HumanBone::Head].transform->object();
  // Hair shares the shoes' colour, so changing look.shoes alters both.
  Part(scene, head, "Hair", PrimitiveShape::Sphere, {0, 0.2f, -0.02f}, {0.26f, 0.16f, 0.26f}, look.shoes);
  Part(scene, head, "Nose", PrimitiveShape::Box, {0, 0.14f, 0.13f}, {0.04f, 0.06f, 0.05f}, look.skin);
  return *humanoid;
}

engine::SceneObject& MakeCharacterModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        engine::Color outfit, engine::Color skin) {
  engine::SceneObject& root = scene.CreateObject(name, parent);
  // Only outfit and skin are passed on; trousers and shoes keep the defaults of CharacterLook.
  BuildHumanoidFigure(scene, root, {outfit, skin});
  auto* c = root.AddComponent<engine::BoxCollider>();
  // With a height of 1.85 the box runs from just below the root to about 1.845, enclosing the
  // standing figure, whose root is at its feet.
  c->setCenter({0, 0.92f, 0});
  c->setSize({0.7f, 1.85f, 0.45f});
  return root;
}

}  // namespace scenes
