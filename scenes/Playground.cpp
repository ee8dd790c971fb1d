/*
 * Builds a yard of blocks from a table, then adds a ladder and a lever that fit its layout. The
 * blocks are children of one object placed at the origin, so their centres are relative to it. The
 * ladder and the lever are placed on their own, so the origin is added to their positions.
 */
#include "scenes/Playground.h"

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ActionTemplates.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::Vector3;

namespace {
// The size is the full extent, so a block stands on the ground when its centre is half its height
// up: the beam posts are 1.3 tall with centres at 0.65. The beam, 0.4 thick and centred at 1.5,
// has its underside at 1.3, right on the posts' tops. Change one of these and the others have to
// follow.
struct BlockRow {
  const char* name;
  Vector3 center, size;
  engine::Color color;
};
// Round the yard's origin, facing north (+z).
constexpr BlockRow kBlocks[] = {
    {"Crate1", {3, 0.5f, 6}, {1, 1, 1}, {0.6f, 0.45f, 0.25f, 1}},
    {"Crate2", {4.2f, 0.5f, 6.3f}, {1, 1, 1}, {0.6f, 0.45f, 0.25f, 1}},
    {"Crate3", {3.6f, 1.5f, 6.1f}, {1, 1, 1}, {0.55f, 0.4f, 0.22f, 1}},
    {"Ledge", {-4, 0.5f, 9}, {4, 1, 4}, {0.5f, 0.5f, 0.55f, 1}},
    {"BeamPostL", {-0.9f, 0.65f, 14}, {0.3f, 1.3f, 0.3f}, {0.35f, 0.25f, 0.15f, 1}},
    {"BeamPostR", {2.9f, 0.65f, 14}, {0.3f, 1.3f, 0.3f}, {0.35f, 0.25f, 0.15f, 1}},
    {"Beam", {1, 1.5f, 14}, {4.1f, 0.4f, 0.6f}, {0.45f, 0.3f, 0.15f, 1}},
    {"Platform", {8, 1.5f, 14}, {4, 3, 4}, {0.55f, 0.55f, 0.6f, 1}},
    {"Wall", {-8, 1.5f, 16}, {0.5f, 3, 8}, {0.7f, 0.65f, 0.6f, 1}},
};
}  // namespace

void BuildOnFootPlayground(engine::Scene& scene, Vector3 origin) {
  engine::SceneObject& blocks = scene.CreateObject("Playground");
  blocks.transform().setPosition(origin);
  for (const BlockRow& b : kBlocks) {
    engine::SceneObject& o = Part(scene, blocks, b.name, engine::PrimitiveShape::Box, b.center, b.size, b.color);
    o.setLayer(engine::Layers::Obstacle);
    o.AddComponent<engine::BoxCollider>();
  }
  // The ladder climbs the platform's front (its face at z = 12) to its top at 3 m.
  MakeLadder(scene, "Ladder", origin + Vector3{8, 0, 12}, 3.f, 0.f);
  MakeGenericActionTrigger(scene, "Lever", origin + Vector3{-3, 0, 3}, -90.f);
}

}  // namespace scenes
