// The SDK's sample script: the placeholder list, its callbacks' lines, the scene change and
// the early interstitial; and the no-ad notice that removes itself.
#include <gtest/gtest.h>

#include "sdk/NoAdAvailableHandler.h"
#include "sdk/VT_SampleScript.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using P = Placeholders;

// The SDK object started, with the sample script and its list of `options`.
VT_SampleScript* StartSample(SdkWorld& world, std::vector<std::string> options) {
  // Set inside the callback, which Start runs before the first frame, so the script and its list
  // exist when the SDK object first updates. The pointer stays owned by the engine's object and is
  // valid only as long as `world`.
  VT_SampleScript* script = nullptr;
  world.Start([&](Vantor&) {
    script = world.engine.CreateObject("VT_SampleScript").AddComponent<VT_SampleScript>();
    auto* list = world.engine.CreateObject("PlaceholdersDropDown").AddComponent<engine::Dropdown>();
    list->options = std::move(options);
    // Wires the list to the script by hand, so a Choose() in a test reaches onDropDownValueChanged
    // as a player's choice would.
    list->onValueChanged.AddListener(script, [script](int) { script->onDropDownValueChanged(); });
    script->placeholders_DropDown = list;
  });
  return script;
}

// The list offers ten texts but only eight have a placeholder; Shop and Reward have none. Choosing
// one of those keeps the current placeholder and logs it again: Revive then Shop stays on Revive,
// while Shop alone stays on the starting Default.
TEST(SdkSampleScript, TheListChoosesOneOfEightPlaceholders) {
  const std::vector<std::string> options = {"Default",     "Menu",     "Selection", "LevelComplete", "LevelFailed",
                                            "GamePlay",    "AdBreak",  "Revive",    "Shop",          "Reward"};
  // `chosen` is applied in order, and only the state after the last choice is checked. Default is
  // chosen after Revive because the script already starts on Default, so choosing it alone would
  // prove nothing.
  struct Case {
    std::vector<const char*> chosen;
    P expected;
    const char* lastLine;
  } cases[] = {
      {{"Menu"}, P::Menu, "Vantor: Menu"},
      {{"Selection"}, P::Selection, "Vantor: Selection"},
      {{"LevelComplete"}, P::LevelComplete, "Vantor: LevelComplete"},
      {{"LevelFailed"}, P::LevelFailed, "Vantor: LevelFailed"},
      {{"GamePlay"}, P::GamePlay, "Vantor: GamePlay"},
      {{"AdBreak"}, P::AdBreak, "Vantor: AdBreak"},
      {{"Revive", "Default"}, P::Default, "Vantor: Default"},
      {{"Shop"}, P::Default, "Vantor: Default"},
      {{"Revive", "Shop"}, P::Revive, "Vantor: Revive"},
      {{"GamePlay", "Reward"}, P::GamePlay, "Vantor: GamePlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.back());
    SdkWorld world;
    VT_SampleScript* script = StartSample(world, options);
    for (const char* text : c.chosen) ASSERT_TRUE(script->placeholders_DropDown->Choose(text));
    EXPECT_EQ(script->CurrentPlaceholder, c.expected);
    // Compares the very last record, so the handler may log nothing after the placeholder's line.
    EXPECT_EQ(engine::Log::Format(engine::Log::Records().back()), c.lastLine);
  }
}

TEST(SdkSampleScript, EachCallbackWritesItsLine) {
  struct Case {
    // A member pointer lets one loop call every callback on a new script.
    void (VT_SampleScript::*callback)();
    const char* line;  // null: no line
  } cases[] = {
      {&VT_SampleScript::interAdClosed, "Vantor: InterAd has been closed....."},
      {&VT_SampleScript::RewardedVideoSuccessCallback, "Vantor: Rewarded Video Complete..User Shal be rewarded."},
      {&VT_SampleScript::RewardedVideoFailedCallback, nullptr},
      {&VT_SampleScript::rewardedInterCompleted, "Vantor: Rewarded Inter Complete..User Shal be rewarded."},
      {&VT_SampleScript::rewardedInterNotCompleted,
       "Vantor: Rewarded Inter NOT Complete..User closed rewarded Ad before complete."},
      {&VT_SampleScript::rewardedInterFailed, "Vantor: Rewarded Inter Failed to Show."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "no line");
    SdkWorld world;
    VT_SampleScript* script = StartSample(world, {});
    // Start-up writes its own lines, so the callback is measured by how far the log grows: by one
    // with a line, by zero for the null row.
    const size_t before = engine::Log::Records().size();
    (script->*c.callback)();
    const auto& records = engine::Log::Records();
    ASSERT_EQ(records.size(), before + (c.line ? 1 : 0));
    if (c.line) {
      EXPECT_EQ(engine::Log::Format(records.back()), c.line);
    }
  }
}

TEST(SdkSampleScript, AnInterstitialBeforeInitQuits) {
  SdkWorld world;
  VT_SampleScript* script = StartSample(world, {});
  // StartSample creates the SDK object but never calls initVantor, so this request meets the
  // initialisation gate, which logs and asks the application to quit.
  script->showInter();
  EXPECT_TRUE(world.engine.application().quitRequested);
  EXPECT_EQ(SdkWorld::Count("Vantor: !!!!SDK is not Initialized. Make sure you have called init funtion.!!!"), 1u);
}

TEST(SdkSampleScript, InitAdsStartsTheSdk) {
  SdkWorld world;
  VT_SampleScript* script = StartSample(world, {});
  script->initAds();
  EXPECT_TRUE(world.vantor->isSDKInitialized());
  // The same call as in the test above, now after initAds: the missing quit request shows that the
  // gate has opened.
  script->showInter();
  EXPECT_FALSE(world.engine.application().quitRequested);
}

// The sample's own menu is preferred when it is registered; otherwise the script falls back to
// "Loading", which SdkWorld's constructor always registers. Neither row may log a failed load.
TEST(SdkSampleScript, ChangeSceneGoesToTheSampleMenuOrTheGamesMenu) {
  struct Case {
    bool sampleMenuExists;
    const char* expected;
  } cases[] = {{true, "VT_MainMenu"}, {false, "Loading"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    SdkWorld world;
    if (c.sampleMenuExists) world.engine.scenes().Register("VT_MainMenu", [](engine::Scene&) {});
    VT_SampleScript* script = StartSample(world, {});
    script->changeScene();
    EXPECT_EQ(engine::Log::Format(engine::Log::Records().back()), "Vantor: Changing Scene....");
    // The scene changes some frames after the call, so the test runs frames for up to two seconds
    // instead of checking at once.
    ASSERT_TRUE(world.RunUntil([&] { return engine::Scenes().activeSceneName() == c.expected; }, 2));
    EXPECT_EQ(SdkWorld::Count("couldn't be loaded"), 0u);
  }
}

TEST(SdkSampleScript, ChangeSceneWithoutTheSdkObjectStaysPut) {
  SdkWorld world;
  // Built by hand because StartSample would also create the SDK object, whose absence is the point
  // here.
  world.engine.BeginBuild();
  auto* script = world.engine.CreateObject("VT_SampleScript").AddComponent<VT_SampleScript>();
  world.engine.EndBuild();
  world.Frame();
  const std::string before = engine::Scenes().activeSceneName();
  script->changeScene();
  // Gives a wrongly requested load a few frames to take effect before the scene name is compared.
  world.Run(0.1);
  EXPECT_EQ(engine::Scenes().activeSceneName(), before);
  EXPECT_EQ(SdkWorld::Count("couldn't be loaded"), 0u);
}

TEST(SdkSampleScript, RateUsAlsoOpensTheMediationDebugger) {
  SdkWorld world;
  VT_SampleScript* script = StartSample(world, {});
  // No review setup is done here; only the debugger call is checked, not the rating prompt.
  script->showRateUS();
  EXPECT_TRUE(world.Called("max.mediationDebugger"));
}

// Shown when created or later: gone 2 s after it was shown, not before.
TEST(SdkNoAdAvailable, TheNoticeRemovesItselfTwoSecondsAfterShowing) {
  struct Case {
    const char* what;
    bool shownWhenCreated;
    double hiddenFor;  // seconds before it is shown, when created hidden
  } cases[] = {{"shown when created", true, 0}, {"shown later", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdkWorld world;
    // The Ref turns false once its object is destroyed, so the checks below can ask about the
    // notice after it has gone.
    engine::Ref<engine::SceneObject> notice;
    world.Start([&](Vantor&) {
      engine::SceneObject& o = world.engine.CreateObject("NoAdAvailable");
      // Set before the component is added, so that in the hidden row the handler never sees an
      // active object until the test shows it.
      o.SetActive(c.shownWhenCreated);
      o.AddComponent<NoAdAvailableHandler>();
      notice = o;
    });
    if (!c.shownWhenCreated) {
      // Three hidden seconds exceed the two-second lifetime, so a countdown that ran from creation
      // would already have removed the notice.
      world.Run(c.hiddenFor);
      ASSERT_TRUE(notice) << "removed while hidden";
      notice->SetActive(true);
    }
    // Checks on both sides of the limit: the notice is still there at about 1.8 s and gone at
    // about 2.2 s. The 0.2 s margins absorb the frame steps.
    world.Run(NoAdAvailableHandler::kLifetime - 0.2);
    EXPECT_TRUE(notice) << "removed too early";
    world.Run(0.4);
    EXPECT_FALSE(notice) << "still there";
  }
}

}  // namespace
}  // namespace sdk
