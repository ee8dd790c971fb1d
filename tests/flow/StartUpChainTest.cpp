/*
 * Checks the way from the splash scene to the menu, first piece by piece and then as one run. The
 * pieces meet in shared state: the stored consent answer decides whether the time scale is frozen,
 * and the loading screen waits while it is. The SDK start-up keeps going during the freeze, so the
 * menu appears only after both the SDK's release and the player's consent. Tests advance the
 * engine in frames of 1/60 s and read the active scene, settings, time scale and log.
 */
#include <gtest/gtest.h>

#include "flow/CutsceneManager.h"
#include "platform/animation/AnimatorController.h"
#include "flow/FirstSessionStats.h"
#include "flow/LoadingController.h"
#include "flow/PrivacyPolicyHandler.h"
#include "flow/SceneLoadRoutine.h"
#include "flow/SplashScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiQueries.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace flow {
namespace {

using engine::Engine;
using engine::Log;

class FlowTest : public ::testing::Test {
 protected:
  // Log records are reached statically and can outlast a test; without clearing them LogIndex
  // could find a line written by an earlier one.
  FlowTest() {
    Log::ClearRecords();
    scenes::RegisterScenes(engine.scenes());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one; 2.0 s gives 120 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Gives the first record containing the text, or SIZE_MAX when there is none. SIZE_MAX is larger
  // than any real index, so an absent line passes as the later one in an order check; its presence
  // has to be checked separately.
  size_t LogIndex(std::string_view text) const {
    const auto& r = Log::Records();
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i].text.find(text) != std::string::npos) return i;
    return SIZE_MAX;
  }
  // The assertion leaves only this helper when the target is missing; the calling test records the
  // failure and goes on.
  void Tap(const std::string& name) {
    engine::Button* b = engine::FindTapTarget(engine, name, std::nullopt);
    ASSERT_NE(b, nullptr) << name;
    b->Click();
  }
  Engine engine;
};

TEST_F(FlowTest, FirstRunDefaultsAreWrittenOnce) {
  engine::StoredSettings& s = engine::Settings();
  engine.CreateObject("a").AddComponent<FirstSessionStats>();
  EXPECT_EQ(s.GetString("music"), "enabled");
  EXPECT_EQ(s.GetString("sfx"), "enabled");
  EXPECT_EQ(s.GetString("shadows"), "disabled");
  EXPECT_EQ(s.GetFloat("sensitivity"), 4.0f);
  EXPECT_EQ(s.GetInt("FirstSession"), 1);

  // A second component stands for a later start. It must notice that the defaults were already
  // written, or it would turn the music back on.
  s.SetString("music", "disabled");
  engine.CreateObject("b").AddComponent<FirstSessionStats>();
  EXPECT_EQ(s.GetString("music"), "disabled") << "a later start keeps the player's choice";
  EXPECT_EQ(s.GetInt("RewardedWatched3"), 0);
}

TEST_F(FlowTest, ProgressMapsNinetyPercentToAFullBar) {
  // The fill is progress / 0.9, capped at 1: 0.45 gives 0.5, 0.3 gives 0.3333 and the text 33%,
  // and 1.0 would give 1.11 but stays at a full bar.
  struct Case {
    float progress;
    float fill;
    const char* text;
  } cases[] = {{0.f, 0.f, "0%"}, {0.45f, 0.5f, "50%"}, {0.9f, 1.f, "100%"}, {1.f, 1.f, "100%"}, {0.3f, 0.33333f, "33%"}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ProgressFill(c.progress), c.fill, 1e-4f) << c.progress;
    EXPECT_EQ(ProgressText(c.progress), c.text) << c.progress;
  }
}

TEST_F(FlowTest, LoadingRoutineFollowsTheLoadFrameByFrame) {
  engine.scenes().StartWith(scenes::kMenuScene);
  engine::SceneObject& o = engine.CreateObject("screen");
  auto* lc = o.AddComponent<LoadingController>();
  auto* bar = engine.CreateObject("bar").AddComponent<engine::Image>();
  auto* text = engine.CreateObject("text").AddComponent<engine::Text>();
  // Neither value is one the routine would write at the start of a load, so any touch of the bar
  // or the text shows up.
  bar->setFillAmount(0.25f);
  text->text = "untouched";
  lc->loadingBar = bar;
  lc->loadingPercentage = text;

  std::shared_ptr<engine::AsyncOperation> op;
  // The hook finishes the operation as it starts, so the routine finds it done before its first
  // update of the bar.
  engine.scenes().onLoadStarted = [&](engine::AsyncOperation& a) { a.MarkDoneForTest(); };
  lc->LoadSceneAsync("Game");
  EXPECT_EQ(bar->fillAmount(), 0.25f) << "a load done in its first frame touches neither bar nor text";
  EXPECT_EQ(text->text, "untouched");

  // This hook holds the second load at zero, leaving the test to move it on. The text reads 0%
  // before any frame has run, so the first update happens inside the call.
  engine.scenes().onLoadStarted = [](engine::AsyncOperation& a) { a.DriveProgress(0.f); };
  lc->LoadSceneAsync("Game");
  EXPECT_EQ(text->text, "0%");
  // New progress reaches the bar only when a frame resumes the routine, so each change is followed
  // by one: 0.45 / 0.9 = 0.5.
  lc->operation->DriveProgress(0.45f);
  Frames(1);
  EXPECT_EQ(bar->fillAmount(), 0.5f);
  EXPECT_EQ(text->text, "50%");
  lc->operation->DriveProgress(0.9f);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
}

TEST_F(FlowTest, ConsentGateFollowsTheStoredAnswer) {
  // Answer 0 freezes time and keeps the panel, 1 sets the scale to 1 and hides the panel, and 2
  // changes neither. The last two start from 0.5 because a start at 1 could not tell a scale that
  // was set from one left alone.
  struct Case {
    int stored;
    float timeScaleBefore;
    float timeScaleAfter;
    bool panelActive;
  } cases[] = {{0, 1.f, 0.f, true}, {1, 0.5f, 1.f, false}, {2, 0.5f, 0.5f, true}};
  for (const Case& c : cases) {
    engine::Settings().SetInt("PrivacyAccepted", c.stored);
    engine::Time::setTimeScale(c.timeScaleBefore);
    engine::SceneObject& panel = engine.CreateObject("panel");
    panel.AddComponent<PrivacyPolicyHandler>();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), c.timeScaleAfter) << c.stored;
    EXPECT_EQ(panel.activeSelf(), c.panelActive) << c.stored;
    // Removes the panel so that its handler does not run in the next case's frame.
    engine.DestroyImmediate(panel);
  }
}

TEST_F(FlowTest, AcceptingLiftsTheFreezeAndReadingNeedsNetwork) {
  engine::SceneObject& panel = engine.CreateObject("panel");
  auto* h = panel.AddComponent<PrivacyPolicyHandler>();
  h->url = "https://example.org/policy";
  Frames(1);
  // Without the freeze in place, the check for a scale of 1 after accepting would prove nothing.
  ASSERT_EQ(engine::Time::timeScale(), 0.f);
  engine.application().reachabilityOverridden = true;
  engine.application().reachability = engine::Reachability::NotReachable;
  h->ReadPolicy();
  EXPECT_TRUE(engine.application().openedUrls.empty());
  engine.application().reachability = engine::Reachability::ViaCarrierDataNetwork;
  h->ReadPolicy();
  // Comparing the whole list shows that the refused attempt was not kept and opened later.
  EXPECT_EQ(engine.application().openedUrls, std::vector<std::string>{"https://example.org/policy"});
  h->AcceptPolicy();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(engine::Settings().GetInt("PrivacyAccepted"), 1);
}

TEST_F(FlowTest, SplashReachesMenuThroughConsentAndTheLoadingScreen) {
  engine.scenes().StartWith(scenes::kSplashScene);
  Frames(1);  // splash components start
  // Taken after the splash's first frame, so a version line at or past this index was logged in
  // the following frame.
  size_t started = Log::Records().size();
  EXPECT_EQ(LogIndex("SDK VERSION"), SIZE_MAX);
  Frames(1);
  size_t version = LogIndex("SDK VERSION: Vantors_4.3");
  EXPECT_GE(version, started) << "initVantor runs one frame after the splash starts";
  // A missing line would give SIZE_MAX and satisfy the check above; this one rules that out.
  EXPECT_LT(version, Log::Records().size());
  EXPECT_NE(LogIndex("Vantor: Call sent to load MainMenu"), SIZE_MAX);
  // The SDK's start-up runs on the services' unscaled time: the fetch completes and
  // releases the held load while the consent panel still freezes the game.
  Seconds(10);
  EXPECT_NE(LogIndex("Vantor: Call sent to Show MainMenu "), SIZE_MAX);
  EXPECT_LT(LogIndex("Vantor: FirebaseFetchData:Complete: EnableLogs:"), LogIndex("Vantor: Call sent to Show MainMenu "));
  EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kLoadingScene);
  EXPECT_NE(LogIndex("Vantor: Trying to show ad for Default"), SIZE_MAX) << "the loading screen asks for its interstitial";
  // More than the two seconds that suffice after consent, so it is the freeze and not a short wait
  // that holds the loading screen.
  Seconds(5);
  EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kLoadingScene) << "frozen until the consent is accepted";

  Tap("AcceptPolicy");
  Seconds(2.0);
  Frames(8);
  EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kMenuScene);
  EXPECT_NE(sdk::Vantor::Instance(), nullptr) << "the SDK object survives the loads";
  // Both searches give the first match, so equal indexes mean that the earliest version line is
  // the expected one.
  EXPECT_EQ(LogIndex("SDK VERSION"), LogIndex("SDK VERSION: Vantors_4.3"));
  EXPECT_EQ(engine::Settings().GetInt("SDKsessionNumber"), 1);
}

TEST_F(FlowTest, LoadingControllerLoadsMenuWithoutTheSdk) {
  // Entering here skips the splash, so no SDK object exists and the controller has to reach the
  // menu by itself.
  engine.scenes().StartWith(scenes::kLoadingScene);
  ASSERT_EQ(sdk::Vantor::Instance(), nullptr);
  Seconds(2.0);
  Frames(8);
  EXPECT_EQ(engine.scenes().activeSceneName(), scenes::kMenuScene);
}

TEST_F(FlowTest, CutsceneHookPlaysStatesByName) {
  engine::SceneObject& o = engine.CreateObject("cutscene");
  auto* anim = engine.CreateObject("player").AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer& base = controller->AddLayer("Base");
  // With a second state present, reading Wave at the end shows that it was chosen by name and is
  // not merely the only state.
  base.AddState("Idle", 1);
  base.AddState("Wave", 1);
  anim->setController(controller);
  auto* cm = o.AddComponent<CutsceneManager>();
  cm->playerAnim = anim;
  EXPECT_EQ(CutsceneManager::instance(), cm);
  // The method is reached by its name as text, so renaming it on one side only would not be caught
  // by the compiler.
  o.SendMessage("PlayAnim", std::string("Wave"));
  EXPECT_EQ(anim->currentState(), "Wave");
}

}  // namespace
}  // namespace flow
