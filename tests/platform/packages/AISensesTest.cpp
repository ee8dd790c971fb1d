/*
 * Checks which figures an AI picks as its target and what blocks its sight. A helper builds
 * figures with a tag, a layer, a capsule and health; the tests place them around the AI, run a
 * frame and ask the senses. One test varies the target itself, the other varies who carries a box
 * that stands in the way.
 */
#include <gtest/gtest.h>

#include "platform/engine/Layers.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vAISenses.h"
#include "platform/packages/vHealthController.h"
#include "tests/platform/packages/CharacterFixture.h"

namespace packages::test {
namespace {

using engine::Vector3;

class AISensesTest : public CharacterTest {
 protected:
  engine::SceneObject& Figure(const char* name, Vector3 at, const char* tag, int layer) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    o.transform().setPosition(at);
    AddHumanoidCapsule(o);
    o.AddComponent<vHealthController>();
    return o;
  }
};

TEST_F(AISensesTest, TargetsAreSeenByLayerTagRangeAndSight) {
  engine::SceneObject& self = Figure("AI", {0, 0, 0}, "Untagged", engine::Layers::Default);
  // The wall spans x 3 to 7 at z 5, so the straight line from the origin to (10, 0, 10) meets it
  // at x 5, z 5. The other cases stay clear of it.
  Box("Wall", {5, 1.5f, 5}, {4, 3, 0.5f}).setLayer(engine::Layers::Building);
  struct Case {
    const char* name;
    Vector3 at;
    const char* tag;
    int layer;
    bool dead;
    bool seen;
  } cases[] = {
      {"in the open", {0, 0, 10}, "Player", engine::Layers::Player, false, true},
      {"behind the wall", {10, 0, 10}, "Player", engine::Layers::Player, false, false},
      {"out of range", {0, 0, 40}, "Player", engine::Layers::Player, false, false},
      {"another tag", {-5, 0, 5}, "Vehicle", engine::Layers::Player, false, false},
      {"another layer", {-5, 0, 8}, "Player", engine::Layers::Default, false, false},
      {"dead", {5, 0, -5}, "Player", engine::Layers::Player, true, false},
  };
  vAISenses senses;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& other = Figure(c.name, c.at, c.tag, c.layer);
    if (c.dead) other.GetComponent<vHealthController>()->ChangeHealth(0);
    Frames(1);
    EXPECT_EQ(senses.FindTarget(self.transform()), c.seen ? &other.transform() : nullptr);
    // Left active, the figure in the open would still be found in the cases that expect nullptr.
    other.SetActive(false);
  }
}

TEST_F(AISensesTest, CollidersOnObstacleLayersHideATargetUnlessTheTargetOrTheAICarriesThem) {
  // A box on the Default layer (an obstacle layer) across the line of sight at chest height.
  struct Case {
    const char* name;
    int carrier;  // 0: stands alone, 1: carried by the target, 2: carried by the AI
    bool seen;
  } cases[] = {{"a crate between them", 0, false}, {"the target's own shield", 1, true}, {"the AI's own gun", 2, true}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The AI shares the Player layer here; its Untagged tag keeps it from counting as a target.
    engine::SceneObject& self = Figure("AI", {x, 0, 0}, "Untagged", engine::Layers::Player);
    engine::SceneObject& target = Figure("Target", {x, 0, 6}, "Player", engine::Layers::Player);
    // The next case is set up 10 units further along x.
    x += 10;
    engine::Transform* parent = c.carrier == 1 ? &target.transform() : c.carrier == 2 ? &self.transform() : nullptr;
    engine::SceneObject& box = scene().CreateObject("Box", parent);
    box.setLayer(engine::Layers::Default);
    // Set in world space after parenting: 0.6 is just in front of the AI, 5.4 just in front of the
    // target at z 6, and 3 is halfway. Each spot lies across the line of sight, so the carrier
    // decides the result.
    box.transform().setPosition({self.transform().position().x, 1.4f, c.carrier == 2 ? 0.6f : c.carrier == 1 ? 5.4f : 3.f});
    box.AddComponent<engine::BoxCollider>()->setSize({0.6f, 0.6f, 0.1f});
    Frames(1);
    vAISenses senses;
    EXPECT_EQ(senses.CanSee(self.transform(), target.transform()), c.seen);
    EXPECT_EQ(senses.FindTarget(self.transform()), c.seen ? &target.transform() : nullptr);
    self.SetActive(false);
    target.SetActive(false);
    box.SetActive(false);
  }
}

}  // namespace
}  // namespace packages::test
