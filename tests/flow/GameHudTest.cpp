/*
 * Runs the game scene frame by frame and checks how its HUD answers to keys, taps and damage, from
 * the health bar and hit mark to the revive and fail panels. The fixture loads the scene and
 * caches pointers to the HUD, the player, its health and the health link; the tests then act
 * through them and read the result back. Much of the HUD's reaction shows only after a frame has
 * run, so checks usually follow a Frames call. The time scale is global and outlives a test's
 * engine, so the fixture puts it back to 1 at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/packages/vRagdoll.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQueries.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "world/GameManager.h"
#include "world/PlayerHealthLink.h"

namespace flow {
namespace {

// The open world's HUD as the "Game" scene builds it, with the player it watches.
class GameHudTest : public ::testing::Test {
 protected:
  // The scene has to be registered before StartWith can find it by name, and the lookups wait two
  // frames so that they see it running. A failed lookup leaves its pointer null instead of failing
  // here, which is why tests assert the pointers first.
  GameHudTest() {
    engine::Log::ClearRecords();
    scenes::RegisterScenes(engine.scenes());
    engine.scenes().StartWith(scenes::kGameScene);
    Frames(2);
    ui = UIManager::instance();
    player = engine::FindActiveByName(engine, "Player");
    health = player ? player->GetComponent<packages::vHealthController>() : nullptr;
    link = engine.FindObjectOfType<world::PlayerHealthLink>();
  }
  // A test may end with time stopped, as after the second death in the revive test; without this
  // reset the next test would start frozen.
  ~GameHudTest() override { engine::Time::setTimeScale(1); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // Down and up go into separate frames, so code that looks at the key once per frame sees it held
  // before it is released.
  void Press(engine::KeyCode k) {
    engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = k});
    Frames(1);
    engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = k});
    Frames(1);
  }
  // Returns the first object visited with that name, or null; the visitor's false result ends the
  // walk once a match is stored.
  engine::SceneObject* Object(const char* name) {
    engine::SceneObject* found = nullptr;
    engine.visitObjects([&](engine::SceneObject& o) {
      if (o.name() == name) found = &o;
      return found == nullptr;
    });
    return found;
  }
  // GiveHealth's 200 fills the health to its maximum, so 1000 kills in one hit from whatever is
  // left. The extra frame lets the HUD react to the death.
  void Kill() {
    packages::vDamage d;
    d.damageValue = 1000;
    health->TakeDamage(d);
    Frames(1);
  }
  // Every control group shown and usable, or every one hidden.
  bool GroupsShown(bool shown) {
    bool all = true;
    for (const char* name : {"OnFootControls", "TopBar", "SpawnButtons", "SideButtons", "StatusBar", "ActionButtons"}) {
      auto* g = Object(name)->GetComponent<engine::CanvasGroup>();
      // Alpha is compared exactly, so a half-faded group fails for both values of shown. A false
      // result therefore means "not all in this state", not "all in the opposite one", and the
      // tests expect true for each state in turn.
      all = all && (g->alpha == (shown ? 1.f : 0.f)) && g->interactable == shown && g->blocksRaycasts == shown;
    }
    return all;
  }
  engine::Engine engine;
  // These pointers are looked up once and point into the loaded scene, so they go stale when a
  // test reloads it.
  UIManager* ui = nullptr;
  engine::SceneObject* player = nullptr;
  packages::vHealthController* health = nullptr;
  world::PlayerHealthLink* link = nullptr;
};

TEST_F(GameHudTest, F5ReloadsTheSceneAndRIsLeftToTheGun) {
  ASSERT_NE(ui, nullptr);
  // The Ref turns false when its object is destroyed. A raw pointer could not show the reload,
  // since it keeps its value and the new manager might even get the same address.
  engine::Ref<UIManager> before(ui);
  Press(engine::KeyCode::R);
  EXPECT_TRUE(before) << "R reloads the gun, never the scene";
  Press(engine::KeyCode::F5);
  EXPECT_FALSE(before) << "F5 reloads the scene at once";
  EXPECT_NE(UIManager::instance(), nullptr);
  EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kGameScene);
}

// The on-screen buttons are the player's own input: a tap of Jump jumps as Space does.
TEST_F(GameHudTest, TheJumpButtonMakesThePlayerJump) {
  ASSERT_NE(player, nullptr);
  Frames(60);  // standing on the ground
  const float ground = player->transform().position().y;
  engine::Button* jump = engine::FindTapTarget(engine, "JumpButton", std::nullopt);
  ASSERT_NE(jump, nullptr);
  float top = ground;
  Frames(20);
  // Control run before the tap: the height is sampled ahead of each frame, and 20 samples must
  // stay within 5 cm of the ground, so a later rise can be put down to the button.
  for (int i = 0; i < 20; ++i, Frames(1)) top = std::max(top, player->transform().position().y);
  EXPECT_NEAR(top, ground, 0.05f) << "standing still without the tap";
  jump->Click();
  // The highest point carries over from the control run, but that was at most 0.05 above ground
  // and cannot reach the 0.3 asked for here. 40 frames are about two thirds of a second.
  for (int i = 0; i < 40; ++i, Frames(1)) top = std::max(top, player->transform().position().y);
  EXPECT_GT(top, ground + 0.3f);
}

TEST_F(GameHudTest, TheHealthBarFollowsEachHit) {
  ASSERT_NE(link, nullptr);
  engine::Image* bar = link->healthBar.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->fillAmount(), 1.f);
  const float max = static_cast<float>(health->maxHealth);
  float left = max;
  // With a maximum of 100, for example, the bar would read 0.9, 0.65 and 0.25 after these hits.
  // Together they take 75, which has to stay below the maximum or the player would die midway.
  for (int hit : {10, 25, 40}) {
    packages::vDamage d;
    d.damageValue = hit;
    health->TakeDamage(d);
    left -= static_cast<float>(hit);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), left / max) << "after a hit of " << hit;
  }
  health->AddHealth(15);  // a change that is no hit, such as a pick-up
  Frames(1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), (left + 15) / max);
}

TEST_F(GameHudTest, AHitMarkPointsTowardsTheAttacker) {
  ASSERT_NE(link, nullptr);
  engine::Image* mark = link->hitMark.get();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->color.a, 0.f) << "no mark before a hit";
  const engine::Transform* view = link->view ? link->view.get() : &player->transform();
  engine::Vector3 ahead = view->forward(), right = view->right();
  // The view may be tilted, so both directions are flattened and normalized again; otherwise the
  // attacker would stand nearer than the table says and off the level.
  ahead.y = right.y = 0;
  ahead = ahead.normalized();
  right = right.normalized();
  engine::SceneObject& attacker = engine.CreateObject("Attacker");
  struct Case {
    const char* where;
    float forward, side;  // metres from the player along the view
    float angle;          // degrees clockwise from the top of the screen
  } cases[] = {{"ahead", 6, 0, 0}, {"right", 0, 6, 90}, {"behind", -6, 0, 180}, {"left", 0, -6, -90},
               {"ahead right", 4, 4, 45}, {"behind left", -4, -4, -135}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    attacker.transform().setPosition(player->transform().position() + ahead * c.forward + right * c.side +
                                     engine::Vector3{0, 1, 0});
    // One point per hit keeps the player alive through the six cases. No frame runs before the
    // checks, so the mark has to be placed within TakeDamage itself.
    packages::vDamage d;
    d.damageValue = 1;
    d.sender = &attacker.transform();
    health->TakeDamage(d);
    // The remainder brings the difference into -180 to 180, so equal directions compare as equal:
    // an angle of -180 for "behind" gives -360, which becomes 0.
    const float diff = std::remainder(link->lastHitAngle() - c.angle, 360.f);
    EXPECT_NEAR(diff, 0, 1);
    const engine::Vector2 at = mark->GetComponent<engine::RectTransform>()->anchoredPosition;
    // The mark lies on an ellipse with angle 0 at the top: 90 degrees gives x = markRadius.x and y
    // = 0, the right edge.
    const float rad = c.angle * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(at.x, std::sin(rad) * link->markRadius.x, 5) << "on the side of the attacker";
    EXPECT_NEAR(at.y, std::cos(rad) * link->markRadius.y, 5);
    const engine::Vector2 size = mark->GetComponent<engine::RectTransform>()->sizeDelta;
    // The diagonal cases meet neither condition, so their shape is left open.
    if (c.side != 0 && c.forward == 0) EXPECT_GT(size.y, size.x) << "upright at a side";
    if (c.side == 0) EXPECT_GT(size.x, size.y) << "flat above or below";
    EXPECT_EQ(mark->color.a, 1.f);
  }
  engine::Time::setTimeScale(0);
  // The two extra frames cover the fraction lost in the cast and the frame on which the fade ends.
  Frames(static_cast<int>(link->markSeconds * 60) + 2);
  EXPECT_EQ(mark->color.a, 0.f) << "the mark fades, even with time stopped";
}

TEST_F(GameHudTest, DeathOpensTheRevivePanelWithTimeStoppedAndTheRevivePutsThePlayerBack) {
  ASSERT_NE(health, nullptr);
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(GroupsShown(true));
  Kill();
  ASSERT_TRUE(health->isDead());
  EXPECT_TRUE(ui->revivePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_TRUE(GroupsShown(false)) << "the HUD's controls go while the revive is offered";

  ui->GiveHealth();  // the rewarded ad's completion
  Frames(2);
  EXPECT_FALSE(health->isDead());
  EXPECT_EQ(health->currentHealth(), static_cast<float>(health->maxHealth)) << "200 is kept to the maximum";
  EXPECT_FALSE(ui->revivePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(GroupsShown(true));
  EXPECT_FALSE(player->GetComponent<packages::vRagdoll>()->isActive()) << "the player stands up";
  EXPECT_FALSE(ui->failScreen->activeSelf()) << "a revive is no failure";
  EXPECT_EQ(link->healthBar->fillAmount(), 1.f);

  // This death counts only if the revive has cleared the dead state, so it also proves that the
  // cycle can repeat.
  Kill();
  EXPECT_TRUE(ui->revivePanel->activeSelf()) << "a second death offers the revive again";
}

TEST_F(GameHudTest, ARevivedPlayerIsNoLongerChased) {
  world::GameManager* gm = world::GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  // The function returns a reference to a flag shared by all callers, so the test sets it itself
  // and does not rely on what an earlier test left.
  packages::vObjectDamage::canSpawnPolice() = true;
  gm->SpawnPoliceCar();
  ASSERT_TRUE(gm->isPoliceSpawned);
  Kill();
  ui->GiveHealth();
  Frames(2);
  EXPECT_FALSE(gm->isPoliceSpawned);
  EXPECT_FALSE(gm->policeCar->activeSelf());
  EXPECT_TRUE(packages::vObjectDamage::canSpawnPolice()) << "the next hit may start a new chase";
}

TEST_F(GameHudTest, NoThanksEndsInTheFailScreen) {
  ASSERT_NE(health, nullptr);
  Kill();
  // Kill has stopped time, so the button has to be reachable and work at a time scale of 0.
  engine::Button* noThanks = engine::FindTapTarget(engine, "NoThanksButton", std::nullopt);
  ASSERT_NE(noThanks, nullptr);
  noThanks->Click();
  Frames(1);
  EXPECT_FALSE(ui->revivePanel->activeSelf());
  EXPECT_TRUE(ui->failScreen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_NE(engine::FindTapTarget(engine, "FailRestartButton", std::nullopt), nullptr);
}

}  // namespace
}  // namespace flow
