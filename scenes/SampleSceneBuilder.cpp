/*
 * Lays out a test screen whose buttons each call one method of a single script object. A table
 * pairs each button with a member function pointer and the method's name, and the builder walks it
 * once to make and bind the buttons. The script is created before the dropdown and the buttons
 * because their listeners need it, and it is handed the log line and the dropdown as well.
 */
#include <iterator>

#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"
#include "sdk/VT_SampleScript.h"

namespace scenes {
namespace {

using Script = sdk::VT_SampleScript;

// The method's name is typed by hand beside the pointer and nothing here compares the two, so a
// renamed method needs both changed.
struct Operation {
  const char* button;
  const char* label;
  void (Script::*method)();
  const char* methodName;
};

// Two columns of buttons, one per operation of the script.
constexpr Operation kOperations[] = {
    {"InitAdsButton", "Init Ads", &Script::initAds, "initAds"},
    {"ShowInterButton", "Interstitial", &Script::showInter, "showInter"},
    {"ShowRewardedButton", "Rewarded Video", &Script::showRewardedAd, "showRewardedAd"},
    {"ShowRewardedInterButton", "Rewarded Inter", &Script::showRewardedInterestitial, "showRewardedInterestitial"},
    {"RewardedInterNotCompletedButton", "Rewarded Inter Not Complete", &Script::rewardedInterNotCompleted,
     "rewardedInterNotCompleted"},
    {"ShowRateUsButton", "Rate Us", &Script::showRateUS, "showRateUS"},
    {"ShowBannerButton", "Banner", &Script::showBanner, "showBanner"},
    {"HideBannerButton", "Hide Banner", &Script::hideBanner, "hideBanner"},
    {"ShowBigBannerButton", "Big Banner", &Script::showBigBanner, "showBigBanner"},
    {"HideBigBannerButton", "Hide Big Banner", &Script::hideBigBanner, "hideBigBanner"},
    {"ChangeSceneButton", "Change Scene", &Script::changeScene, "changeScene"},
    {"BackToSampleButton", "Reload Sample", &Script::backtoMainScene, "backtoMainScene"},
};

}  // namespace

void BuildSampleSceneForAds(engine::Scene& scene) {
  MakeMainCamera(scene, {0, 2, -10});
  engine::SceneObject& canvas = MakeCanvas(scene, "SampleCanvas");
  MakeText(scene, canvas, "Title", Centered(0, 320, 900, 80), "SDK ad samples", 44);
  auto* script = scene.CreateObject("VT_SampleScript").AddComponent<Script>();
  script->logText = MakeText(scene, canvas, "LogText", Centered(0, -320, 1000, 60), "", 22);

  engine::SceneObject& listObj = MakeElement(scene, canvas, "PlaceholdersDropDown", Centered(0, 240, 420, 60));
  auto* list = listObj.AddComponent<engine::Dropdown>();
  list->options = {"Default", "Menu", "Selection", "LevelComplete", "LevelFailed", "GamePlay", "AdBreak", "Revive"};
  // The lambda drops the new index because the script's handler takes no argument.
  list->onValueChanged.AddListener(script, [script](int) { script->onDropDownValueChanged(); },
                                   {"onDropDownValueChanged", ""});
  script->placeholders_DropDown = list;

  constexpr int kRows = 6;
  for (int i = 0; i < static_cast<int>(std::size(kOperations)); ++i) {
    const Operation& op = kOperations[i];
    // Operations 0 to 5 go in the left column and the rest in the right: number 7 gets x = 240
    // and, as 7 % 6 is 1, y = 150 - 80 = 70. The twelve rows fill both columns exactly. A
    // thirteenth would land on the seventh at y = 150, and a longer column would run into the log
    // line, so more operations need a new layout.
    const float x = i < kRows ? -240.f : 240.f;
    const float y = 150.f - 80.f * static_cast<float>(i % kRows);
    Bind(MakeButton(scene, canvas, op.button, Centered(x, y, 420, 64), op.label), script, op.method, op.methodName);
  }
}

}  // namespace scenes
