/*
 * Checks the HUD's timers, panels and settings, mostly on a bare UIManager built by hand without a
 * scene. Hud() supplies the two objects the ad countdown writes to, and tests put lambdas into
 * ui->world where the game world would answer. Time moves only when the fixture runs frames of
 * 1/60 s, so delayed calls and routines can be checked just before and just after they are due.
 * Stored settings and the device profile are set before the code that reads them runs. One test
 * loads the real game scene instead, to follow its buttons back to the menu.
 */
#include <gtest/gtest.h>

#include "flow/FailScreen.h"
#include "flow/RemoveToast.h"
#include "flow/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiQueries.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace flow {
namespace {

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    engine::Log::ClearRecords();
    scenes::RegisterScenes(engine.scenes());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // Rounds to the nearest frame, so a product that falls just under a whole number does not lose
  // one: 1.5 s is 90 frames, 0.2 s is 12.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Component and fields are set up inside one build bracket, so the HUD is complete when EndBuild
  // is reached. Each call adds another HUD and leaves earlier ones in place; tests that loop have
  // several at once.
  UIManager* Hud() {
    engine.BeginBuild();
    auto* ui = engine.CreateObject("hud").AddComponent<UIManager>();
    ui->adLoading = engine.CreateObject("adLoading");
    ui->adTimeCounter = engine.CreateObject("counter").AddComponent<engine::Text>();
    engine.EndBuild();
    return ui;
  }
  engine::Engine engine;
};

TEST_F(HudTest, CountdownShowsTheLastFiveSecondsAndRestartsAtNine) {
  UIManager* ui = Hud();
  ui->timeDelayForAd = 10;
  engine::SceneObject& panel = *ui->adLoading;
  // The panel starts visible, so the first row proves that an early tick hides it.
  panel.SetActive(true);
  // The first tick runs inside this call: the row for 10 is checked before any time has passed.
  ui->StartCounter();
  // (count when the tick runs, panel shown after it, text)
  struct Tick {
    int count;
    bool shown;
    const char* text;
  } ticks[] = {{10, false, ""}, {9, false, ""}, {8, false, ""}, {7, false, ""}, {6, false, ""}, {5, true, "5"},
               {4, true, "4"},  {3, true, "3"},  {2, true, "2"},  {1, true, "1"},  {0, false, "1"}};
  for (const Tick& t : ticks) {
    // The row holds the value the tick saw, and the tick then counts down: the row for 5 shows "5"
    // and leaves 4. At 0 the panel is hidden, the text stays "1" and the count goes back to 9.
    EXPECT_EQ(ui->count, t.count == 0 ? 9 : t.count - 1) << t.count;
    EXPECT_EQ(panel.activeSelf(), t.shown) << t.count;
    EXPECT_EQ(ui->adTimeCounter->text, t.text) << t.count;
    if (t.count == 6) panel.SetActive(false);  // at 6 the panel keeps whatever state it has
    Seconds(1);
  }
  EXPECT_EQ(ui->count, 8) << "restarted at 9 after the ad, then one more second";
  EXPECT_TRUE(ui->IsInvoking(&UIManager::CountDownMethod));
  ui->CancelNow();
  EXPECT_FALSE(ui->IsInvoking(&UIManager::CountDownMethod));
  ui->StartCounter();
  EXPECT_EQ(ui->count, 9) << "a cancelled countdown starts again";
  EXPECT_TRUE(ui->IsInvoking(&UIManager::CountDownMethod));
}

TEST_F(HudTest, CountdownAsksForTheAdAQuarterSecondAfterZero) {
  UIManager* ui = Hud();
  // With no delay the first tick is already the zero tick, so the ad call is pending as soon as
  // StartCounter returns. The checks at 0.2 s and 0.3 s enclose the quarter second.
  ui->timeDelayForAd = 0;
  ui->StartCounter();
  EXPECT_TRUE(ui->IsInvoking(&UIManager::CallAdNow));
  Seconds(0.2);
  EXPECT_TRUE(ui->IsInvoking(&UIManager::CallAdNow));
  Seconds(0.1);
  EXPECT_FALSE(ui->IsInvoking(&UIManager::CallAdNow));
}

TEST_F(HudTest, ToastHidesTwoSecondsAfterEachShowing) {
  engine::SceneObject& toast = engine.CreateObject("toast");
  auto* text = engine.CreateObject("text", &toast.transform()).AddComponent<engine::Text>();
  // Hidden before RemoveToast is added, so the first showing is the SetActive(true) below and its
  // two seconds count from there.
  toast.SetActive(false);
  toast.AddComponent<RemoveToast>();
  text->text = "first";
  toast.SetActive(true);
  Seconds(1.5);
  // Hiding has to drop the first timer. It was due at 2 s, half a second into the second showing,
  // and would take the second message down early.
  toast.SetActive(false);
  text->text = "second";
  toast.SetActive(true);
  Seconds(1.5);
  EXPECT_TRUE(toast.activeSelf()) << "3 s after the first showing, 1.5 s after the second";
  EXPECT_EQ(text->text, "second");
  // Brings the second showing to 2.1 s, just past its limit.
  Seconds(0.6);
  EXPECT_FALSE(toast.activeSelf());
  EXPECT_EQ(text->text, "");
}

TEST_F(HudTest, ShadowsFollowTheSettingAndTheMemory) {
  struct Case {
    const char* stored;
    int memoryMB;
    engine::Light::Shadows after;
  } cases[] = {{"enabled", 3072, engine::Light::Shadows::Hard},
               {"enabled", 4096, engine::Light::Shadows::Soft},
               {"disabled", 8192, engine::Light::Shadows::None},
               {"other", 8192, engine::Light::Shadows::Hard}};
  // The light starts as Hard, so the "other" row shows that an unknown value leaves it alone. With
  // "enabled" the memory decides: 3072 MB gives hard shadows, 4096 MB soft ones.
  for (const Case& c : cases) {
    engine::DeviceProfile p;
    p.systemMemoryMB = c.memoryMB;
    // Profile and setting have to be in place before the HUD is built, because it applies them as
    // it starts.
    engine.setDevice(p);
    engine::Settings().SetString("shadows", c.stored);
    auto* light = engine.CreateObject("sun").AddComponent<engine::Light>();
    light->shadows = engine::Light::Shadows::Hard;
    engine.BeginBuild();
    auto* ui = engine.CreateObject("hud").AddComponent<UIManager>();
    ui->shadowLight = light;
    engine.EndBuild();
    Frames(1);
    EXPECT_EQ(light->shadows, c.after) << c.stored << " " << c.memoryMB;
  }
}

TEST_F(HudTest, SkipIsOfferedOnlyAfterTheCutsceneEndedOnce) {
  for (int stored : {0, 1}) {
    UIManager* ui = Hud();
    engine::SceneObject& skip = engine.CreateObject("skip");
    // Starts hidden, so with 0 stored the call must leave it so, and with 1 it must show it.
    skip.SetActive(false);
    ui->skipBtn = skip;
    engine::Settings().SetInt("Cutscene", stored);
    ui->SkipCutsceneBtn();
    EXPECT_EQ(skip.activeSelf(), stored > 0) << stored;
  }
}

TEST_F(HudTest, PauseFreezesThePoliceCarOnlyDuringAChase) {
  for (bool chase : {true, false}) {
    UIManager* ui = Hud();
    std::vector<std::pair<bool, bool>> controls;
    ui->world.isPoliceSpawned = [chase] { return chase; };
    // Records each call in order: a chase expects {true, false} on pause, kinematic with the AI
    // off, and the reverse on resume. The list is local to the loop pass and captured by
    // reference, so this HUD must not call AiControls after the pass ends.
    ui->world.AiControls = [&controls](bool kinematic, bool ai) { controls.emplace_back(kinematic, ai); };
    engine::SceneObject& clock = engine.CreateObject("clock");
    ui->world.clockObj = clock;
    engine::SceneObject& panel = engine.CreateObject("pause");
    panel.SetActive(false);
    ui->PauseGame(panel);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(clock.activeSelf());
    ui->Resume(panel);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(clock.activeSelf());
    using Calls = std::vector<std::pair<bool, bool>>;
    const Calls expected = chase ? Calls{{true, false}, {false, true}} : Calls{};
    EXPECT_EQ(controls, expected) << chase;
  }
  UIManager* bare = Hud();
  engine::SceneObject& panel = engine.CreateObject("pause");
  bare->PauseGame(panel);  // no game manager, clock or SDK: nothing to freeze, nothing fails
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(HudTest, ReviveGivesHealthAndResumes) {
  UIManager* ui = Hud();
  float health = 0;
  // Receives the raw 200; the limit to the player's maximum is applied by the real health
  // controller, not by the HUD.
  ui->world.playerScrCurrentHealth = [&health](float h) { health = h; };
  engine::SceneObject& panel = engine.CreateObject("revive");
  ui->revivePanel = panel;
  engine::Time::setTimeScale(0);
  ui->GiveHealth();
  EXPECT_EQ(health, 200.f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(HudTest, GameSceneLeavesForTheMenuThroughTheLoadingScreenAndTheFailScreen) {
  for (const char* button : {"HomeButton", "FailHomeButton"}) {
    engine.scenes().StartWith(scenes::kGameScene);
    Frames(1);
    ASSERT_NE(UIManager::instance(), nullptr);
    // HomeButton becomes a tap target through the pause panel, so that is opened by its own
    // button; the fail screen is simply switched on.
    if (std::string(button) == "HomeButton")
      engine::FindTapTarget(engine, "PauseButton", std::nullopt)->Click();
    else
      UIManager::instance()->failScreen->SetActive(true);
    engine::Button* b = engine::FindTapTarget(engine, button, std::nullopt);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
    // Leaves time for the loading screen to run and hand over to the menu; the ten frames are
    // slack for the switch.
    Seconds(2);
    Frames(10);
    EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kMenuScene) << button;
  }
}

TEST_F(HudTest, ReviewFlowStoresThePanelFlagForEightSeconds) {
  UIManager* ui = Hud();
  Frames(1);
  // The routine runs up to its first wait inside this call, so the log line is there before
  // another frame.
  ui->StartRoutine(ui->review());
  EXPECT_TRUE(engine::Log::Contains("ReviewPanelShow"));
  // This moment has to fall inside the eight seconds for which the flag is stored. Eight seconds
  // later, at 45.6 s, the window must have closed wherever in it this check landed.
  Seconds(37.6);
  EXPECT_TRUE(ui->_playReviewInfo);
  EXPECT_EQ(engine::Settings().GetInt("ReviewPanel"), 1);
  Seconds(8);
  EXPECT_EQ(engine::Settings().GetInt("ReviewPanel"), 0);
  EXPECT_FALSE(ui->_playReviewInfo) << "the dialog closed by itself";
}

}  // namespace
}  // namespace flow
