/*
 * Runs the menu's panels, ads and scene change. Starting covers the menu with LoadingPanel2 for a
 * random time, then uncovers it and asks for a banner; leaving shows LoadingPanel, waits
 * loadingDelay and hands over to the shared loading routine. The second mode's unlock is kept in
 * the stored settings, so a start after the reward shows it open again. The watched flag owned by
 * PlayerSelection decides whether an interstitial is asked for.
 */
#include "flow/MenuManager.h"

#include "flow/AudioManager.h"
#include "flow/PlayerSelection.h"
#include "flow/SceneLoadRoutine.h"
#include "flow/StoredKeys.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/Vantor.h"

namespace flow {
namespace {

using Known = engine::SingleInstance<MenuManager>;

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

}  // namespace

MenuManager* MenuManager::instance() { return Known::Get(); }

void MenuManager::OnStarted() {
  Known::SetIfNone(*this);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMenuBGM();
  SetActive(LoadingPanel2, true);
  // 10 to 13 whole seconds, both ends included.
  Invoke(&MenuManager::LoadingFalseStart, static_cast<float>(engine::Random::Range(10, 14)));
  // Only a stored 1, as ModeUnlockedReward writes it, opens the mode; otherwise the lock objects
  // stay as the scene set them up.
  if (engine::Settings().GetInt(keys::ModeUnlocked) == 1) ShowModeUnlocked();
}

void MenuManager::LoadingFalseStart() {
  SetActive(LoadingPanel2, false);
  // The panel is already hidden here, so an open ad on display costs only the banner, which this
  // method does not ask for again.
  sdk::AdmobOpenAds* openAd = sdk::AdmobOpenAds::Instance();
  if (openAd && openAd->isShowingOpenAd) {
    engine::Log::Info("Cant show banner now");
    return;
  }
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowBanner(sdk::Vantor::Placeholders::Menu, services::AdSize::Banner(), services::AdPosition::Top,
                  services::BannerPosition::TopCenter);
}

void MenuManager::LoadNewScene() {
  SetActive(LoadingPanel, true);
  Invoke(&MenuManager::LoadSceneWithDelay, loadingDelay);
}

void MenuManager::LoadSceneWithDelay() { LoadSceneAsync(sceneToLoad); }

void MenuManager::LoadSceneAsync(const std::string& scene) {
  StartRoutine(LoadSceneRoutine(scene, operation, loadingBar, loadingText));
}

void MenuManager::ShowInterstitialAd() {
  sdk::Vantor* v = sdk::Vantor::Instance();
  // The flag is read but not cleared, so interstitials stay off until LoadingFalse or the start of
  // PlayerSelection resets it.
  if (!v || PlayerSelection::r_adWatched()) return;
  v->ShowInterestitial(sdk::Vantor::Placeholders::Default, engine::Action(this, &MenuManager::interAdClosed));
}

void MenuManager::interAdClosed() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("InterAd has been closed.....");
}

void MenuManager::PlayClickSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClickSound();
}

void MenuManager::SendEvent(const std::string& eventName) {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->logEvent(eventName);
}

void MenuManager::GameLinks(const std::string& url) {
  // The window opens it in the browser (or says the store is not there); headless, the line is all.
  engine::Log::Info("Opening link: " + url);
  engine::Application::OpenURL(url);
}

// The two callbacks split the outcome: ModeUnlockedReward stores the flag, while the failure one
// logs and leaves the mode locked.
void MenuManager::UnlockModeAd() {
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->showRewardedVideoAds(sdk::Vantor::Placeholders::Default, engine::Action(this, &MenuManager::ModeUnlockedReward),
                            engine::Action(this, &MenuManager::RewardedVideoFailedCallback));
}

void MenuManager::ModeUnlockedReward() {
  engine::Settings().SetInt(keys::ModeUnlocked, 1);
  ShowModeUnlocked();
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->logEvent("mode_unlocked");
}

void MenuManager::RewardedVideoFailedCallback() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("Rewarded Video Not Complete..User Shal Not be rewarded.");
}

// Called from both OnStarted and the reward, so a restored unlock and a fresh one look the same.
// The fill's animator is optional: without it the lock objects still swap.
void MenuManager::ShowModeUnlocked() {
  SetActive(modeLock, false);
  SetActive(modeUnlocked, true);
  if (engine::SceneObject* fill = mode2Fill.get())
    if (engine::Animator* a = fill->GetComponent<engine::Animator>()) a->setEnabled(true);
}

// The loading panel covers the screen for 5 s, and the swap from mode selection to main menu is
// left to LoadingFalse.
void MenuManager::ModeSelectionBack() {
  SetActive(LoadingPanel2, true);
  Invoke(&MenuManager::LoadingFalse, 5.f);
}

void MenuManager::LoadingFalse() {
  SetActive(LoadingPanel2, false);
  SetActive(modeSelection, false);
  SetActive(mainMenu, true);
  // A reward earned on the skin screen spares the player interstitials up to this return to the
  // main menu.
  PlayerSelection::r_adWatched() = false;
}

}  // namespace flow
