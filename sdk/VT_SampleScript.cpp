/*
 * Drives the SDK from a sample screen, with one method per action: ads, banners, scene changes and
 * the rating dialog. The dropdown sets CurrentPlaceholder, which the interstitial and both
 * rewarded calls then use, while the banners use fixed placeholders. Results come back through
 * callbacks bound to this object, which mostly log a line. Calls on the SDK object are skipped
 * when it does not exist.
 */
#include "sdk/VT_SampleScript.h"

#include <array>
#include <string>

#include "platform/engine/Action.h"
#include "platform/engine/Engine.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {

using P = Placeholders;

// The entries the list may choose; any other text keeps the current placeholder.
constexpr std::array kChoosable = {P::Default,  P::Menu,     P::Selection, P::LevelComplete,
                                   P::LevelFailed, P::GamePlay, P::AdBreak,   P::Revive};

constexpr const char* kSampleMainMenu = "VT_MainMenu";

// Drops the line when there is no SDK object, so callers need no check of their own.
void Log(const std::string& line) {
  if (Vantor* v = Vantor::Instance()) v->log(line);
}

}  // namespace

void VT_SampleScript::initAds() {
  if (Vantor* v = Vantor::Instance()) v->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
}

void VT_SampleScript::showInter() {
  if (Vantor* v = Vantor::Instance()) v->ShowInterestitial(CurrentPlaceholder, engine::Action(this, &VT_SampleScript::interAdClosed));
}

// Asks for the LevelComplete placeholder whatever the dropdown says; showBigBanner does the same
// with LevelFailed.
void VT_SampleScript::showBanner() {
  if (Vantor* v = Vantor::Instance())
    v->ShowBanner(P::LevelComplete, services::AdSize::Banner(), services::AdPosition::Top, services::BannerPosition::TopCenter);
}

void VT_SampleScript::showBigBanner() {
  if (Vantor* v = Vantor::Instance())
    v->showBigBanner(P::LevelFailed, services::AdPosition::BottomLeft, services::BannerPosition::BottomLeft);
}

void VT_SampleScript::hideBanner() {
  if (Vantor* v = Vantor::Instance()) v->hideBanner();
}

void VT_SampleScript::hideBigBanner() {
  if (Vantor* v = Vantor::Instance()) v->hideBigBanner();
}

void VT_SampleScript::changeScene() {
  // The SDK's own sample project has "VT_MainMenu"; a game without it goes to its main menu.
  engine::SceneManager& scenes = engine::Scenes();
  // Tries the sample's menu first, then the SDK's MainMenuSceneName. The second Has check covers
  // both names, so an unknown scene is never loaded.
  std::string target = kSampleMainMenu;
  if (!scenes.Has(target))
    if (const Vantor* v = Vantor::Instance()) target = v->MainMenuSceneName;
  // Without the SDK object (a run started past the splash) there is no menu to go to.
  if (scenes.Has(target)) scenes.LoadScene(target);
  // Logged even when neither scene was found and nothing was loaded.
  Log("Changing Scene....");
}

// Exactly which callback runs is up to the SDK's show call; the success one here logs and grants
// nothing.
void VT_SampleScript::showRewardedAd() {
  if (Vantor* v = Vantor::Instance())
    v->showRewardedVideoAds(CurrentPlaceholder, engine::Action(this, &VT_SampleScript::RewardedVideoSuccessCallback),
                            engine::Action(this, &VT_SampleScript::RewardedVideoFailedCallback));
}

void VT_SampleScript::showRewardedInterestitial() {
  if (Vantor* v = Vantor::Instance())
    v->showRVInter(CurrentPlaceholder, engine::Action(this, &VT_SampleScript::rewardedInterCompleted),
                   engine::Action(this, &VT_SampleScript::rewardedInterFailed));
}

void VT_SampleScript::backtoMainScene() { engine::Scenes().LoadSceneAsync("SampleSceneForAds"); }

void VT_SampleScript::showRateUS() {
  if (Vantor* v = Vantor::Instance()) v->ShowRateUsDialog(3);
  // Opens MAX's debugger in the same call, even when there is no SDK object to show the dialog.
  services::Services().max().ShowMediationDebugger();
}

void VT_SampleScript::onDropDownValueChanged() {
  if (const engine::Dropdown* list = placeholders_DropDown.get()) {
    const int index = list->value();
    // Guards the options lookup against an empty list or an index outside it; the current
    // placeholder then stays.
    if (index >= 0 && static_cast<size_t>(index) < list->options.size())
      for (P p : kChoosable)
        if (PlaceholderName(p) == list->options[static_cast<size_t>(index)]) CurrentPlaceholder = p;
  }
  // Logs the placeholder now in force, which is the earlier one when the text matched nothing.
  Log(std::string(PlaceholderName(CurrentPlaceholder)));
}

void VT_SampleScript::interAdClosed() { Log("InterAd has been closed....."); }
void VT_SampleScript::RewardedVideoSuccessCallback() { Log("Rewarded Video Complete..User Shal be rewarded."); }
// The failure is told by the SDK's own toast; the sample adds no line.
void VT_SampleScript::RewardedVideoFailedCallback() {}
void VT_SampleScript::rewardedInterCompleted() { Log("Rewarded Inter Complete..User Shal be rewarded."); }
void VT_SampleScript::rewardedInterNotCompleted() {
  Log("Rewarded Inter NOT Complete..User closed rewarded Ad before complete.");
}
void VT_SampleScript::rewardedInterFailed() { Log("Rewarded Inter Failed to Show."); }

}  // namespace sdk
