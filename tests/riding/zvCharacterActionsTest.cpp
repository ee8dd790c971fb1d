/*
 * Plays ladder climbs and generic actions through whole frames, with a character, trigger volumes
 * and simulated keys. A volume offers its action to the character standing in it, the E key or an
 * automatic trigger starts it, and customAction stays set while it lasts. The tests build the
 * objects, run frames so that the contact is noticed, press keys and then read the state of the
 * character and the action. Contact has to come before the key press, since the action needs a
 * target.
 */
#include <gtest/gtest.h>

#include "platform/packages/vCharacterAnimator.h"
#include "riding/zvGenericAction.h"
#include "riding/zvLadderAction.h"
#include "riding/zvTriggerLadderAction.h"
#include "tests/riding/CharacterWorld.h"

namespace com::brennix::games::test {
namespace {

using engine::Vector3;

class CharacterActions : public CharacterWorld {
 protected:
  /// A 3 m platform (front face at z = 4) with a ladder at its face and its volume at the foot.
  zvTriggerLadderAction& Ladder() {
    // Centre and size put the top at 1.5 + 3 / 2 = 3 and the near face at 6 - 4 / 2 = 4.
    Box("Platform", {0, 1.5f, 6}, {4, 3, 4});
    engine::SceneObject& volume = scene().CreateObject("LadderTrigger");
    volume.transform().setPosition({0, 1, 3.2f});
    auto* box = volume.AddComponent<engine::BoxCollider>();
    // Reaches from z = 2.7 to 3.7 and from the ground to 2 m, so a character walking along +z
    // enters it before the platform stops it.
    box->setSize({1.2f, 2, 1});
    box->setIsTrigger(true);
    auto* ladder = volume.AddComponent<zvTriggerLadderAction>();
    // Foot and top are children of the volume, but their positions are given in world space.
    engine::SceneObject& foot = scene().CreateObject("LadderFoot", &volume.transform());
    foot.transform().setPosition({0, 0, 3.5f});
    engine::SceneObject& top = scene().CreateObject("LadderTop", &volume.transform());
    top.transform().setPosition({0, 3, 4.6f});
    // Entry places the climber at the foot; the top lies 0.6 m behind the platform's face, so the
    // character has ground under it after stepping off.
    ladder->matchTarget = &foot.transform();
    ladder->exitTop = &top.transform();
    return *ladder;
  }
  // The second frame lets the input see the key released, so that the next Press() counts as a new
  // one.
  void Press(engine::KeyCode k) {
    Key(k, true);
    Frames(1);
    Key(k, false);
    Frames(1);
  }
};

TEST_F(CharacterActions, ClimbsALadderOntoAPlatformAndStandsThere) {
  zvTriggerLadderAction& ladder = Ladder();
  zvThirdPersonController& c = Player({0, 0, 1});
  auto* climb = c.object().AddComponent<zvLadderAction>();
  climb->useOnlyOnGrounded = true;
  Frames(1);
  // At yaw 0 the vertical axis walks along +z, straight at the ladder.
  camera->mouseX = 0;
  Axis("Vertical", 1);
  Run(0.8f);
  Axis("Vertical", 0);
  Run(0.3f);
  ASSERT_EQ(climb->targetLadderAction.get(), &ladder) << "walking into the volume offers the ladder";
  EXPECT_FALSE(climb->isUsingLadder) << "not without the enter button";
  Press(engine::KeyCode::E);
  ASSERT_TRUE(climb->isUsingLadder);
  EXPECT_TRUE(c.customAction);
  EXPECT_NEAR(c.transform().position().z, 3.5f, 1e-4f) << "placed at the match target";
  EXPECT_EQ(c.animator->currentState(), "Ladder");
  Axis("Vertical", 1);
  float highest = 0;
  // The loop ends as soon as the ladder lets go, so the held axis does not walk the character on
  // across the platform. The cap of 180 frames keeps a stuck climb from hanging the test.
  for (int i = 0; i < 180 && climb->isUsingLadder; ++i) {
    Frames(1);
    highest = std::max(highest, c.transform().position().y);
    // Asked again after the frame, because the frame that steps off may already have moved the
    // character beyond z = 3.5.
    if (climb->isUsingLadder) EXPECT_NEAR(c.transform().position().z, 3.5f, 1e-3f) << "on the ladder, not through the wall";
  }
  Axis("Vertical", 0);
  EXPECT_FALSE(climb->isUsingLadder) << "stepped off at the top";
  EXPECT_GT(highest, 2.5f);
  Run(1.f);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_NEAR(c.transform().position().y, 3.f, 0.05f) << "standing on the platform";
  EXPECT_GT(c.transform().position().z, 4.3f);
  EXPECT_FALSE(c.customAction);
  EXPECT_EQ(c.currentHealth(), static_cast<float>(c.maxHealth));
}

TEST_F(CharacterActions, LadderEntryNeedsTheGroundAndAMovingMatchTargetFollowsTheClimber) {
  zvTriggerLadderAction& ladder = Ladder();
  // A target that is not static is moved to the climber's height on entry instead of pulling the
  // climber to its own.
  ladder.isStaticEnterMatchTarget = false;
  zvThirdPersonController& c = Player({0, 0, 3.2f});
  auto* climb = c.object().AddComponent<zvLadderAction>();
  climb->useOnlyOnGrounded = true;
  Run(0.2f);
  ASSERT_TRUE(climb->targetLadderAction);
  c.isJumping = true;
  // The jump flag has to hold against a direct call as well as the key press that follows.
  climb->EnterLadderInput();
  Press(engine::KeyCode::E);
  EXPECT_FALSE(climb->isUsingLadder) << "not while jumping";
  c.isJumping = false;
  // Raised to 0.6 so that ending at 0.1 proves entry rewrote the height: the climber's 0 plus 0.1.
  ladder.matchTarget->setPosition({0, 0.6f, 3.5f});
  Press(engine::KeyCode::E);
  ASSERT_TRUE(climb->isUsingLadder);
  EXPECT_NEAR(ladder.matchTarget->position().y, 0.1f, 0.02f) << "the climber's height plus the offset";
  EXPECT_NEAR(c.transform().position().y, 0.1f, 0.02f);
}

TEST_F(CharacterActions, GenericActionValidatesPlaysAndEnds) {
  struct Case {
    const char* name;
    bool automatic, locked, press;
    bool acted;
  } cases[] = {
      {"by the button", false, false, true, true},
      {"automatic", true, false, false, true},
      {"no button", false, false, false, false},
      {"trigger events locked", false, true, true, false},
  };
  // Counters live as long as the scene: the triggers' listeners write to them.
  int done[std::size(cases)] = {}, ended[std::size(cases)] = {};
  engine::SceneObject* validated[std::size(cases)] = {};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.name);
    // Ten metres apart, so a volume 1.5 m wide reaches its own actor alone.
    const float x = 10.f * static_cast<float>(i);
    engine::SceneObject& body = Body({x, 0, 0}, true, std::string("Actor ") + k.name);
    zvThirdPersonController& c = Controller(body);
    auto* action = body.AddComponent<zvGenericAction>();
    action->lockTriggerEvents = k.locked;
    engine::SceneObject& lever = scene().CreateObject(std::string("Lever ") + k.name);
    lever.transform().setPosition({x, 1, 0});
    // Turned to face +x, so a character that takes over this facing ends with forward.x at 1.
    lever.transform().setEulerAngles({0, 90, 0});
    auto* box = lever.AddComponent<engine::BoxCollider>();
    box->setSize({1.5f, 2, 1.5f});
    box->setIsTrigger(true);
    auto* trigger = lever.AddComponent<packages::vTriggerGenericAction>();
    trigger->autoAction = k.automatic;
    trigger->OnValidate.AddListener([&validated, i](engine::SceneObject* o) { validated[i] = o; });
    trigger->OnDoAction.AddListener([&done, i] { ++done[i]; });
    trigger->OnEndAction.AddListener([&ended, i] { ++ended[i]; });
    Run(0.2f);
    // Validation comes from standing in the volume, before any key: the row without a button still
    // gets it, the locked one does not.
    EXPECT_EQ(validated[i], k.locked ? nullptr : &body);
    if (k.press) Press(engine::KeyCode::E);
    Run(0.2f);
    // Still 1 for the automatic row, because a running action does not start over.
    EXPECT_EQ(done[i], k.acted ? 1 : 0);
    EXPECT_EQ(c.customAction, k.acted);
    if (k.acted) {
      EXPECT_NEAR(c.transform().forward().x, 1, 1e-3f) << "faces the action";
      EXPECT_EQ(c.animator->currentState(), "Generic Action");
    }
    // Longer than the action, so a single one is over by now, while the automatic row has begun
    // its second.
    Run(1.2f);
    if (k.automatic) {
      EXPECT_EQ(done[i], 2) << "an automatic action starts again while the character stays";
      // Left on, the action would start over whenever it ends and the checks below would find it
      // running. The second run gets its own 1.2 s to finish.
      trigger->autoAction = false;
      Run(1.2f);
    }
    EXPECT_FALSE(c.customAction) << "the action ends with its animation";
    EXPECT_EQ(ended[i], done[i]);
    EXPECT_EQ(c.animator->currentState(), "Free Locomotion");
  }
}

}  // namespace
}  // namespace com::brennix::games::test
