/*
 * Runs the HUD of the open world: it sets time scale, gravity, music and shadows at start, then
 * reacts to button calls and timers. Delayed steps go through Invoke, and the ad countdown
 * reschedules itself each second until it is cancelled. The SDK is looked up again at each use and
 * skipped when there is none, so pausing and resuming still switch their panels without it. Ads
 * report back through member callbacks such as GiveHealth.
 */
#include "flow/UIManager.h"

#include <optional>

#include "flow/AudioManager.h"
#include "flow/SceneLoadRoutine.h"
#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace flow {

namespace {
using Known = engine::SingleInstance<UIManager>;
// A review request that failed; the sandbox reports only that it did.
constexpr const char* kReviewRequestError = "ErrorUnknown";

// A reference that gives no object is skipped, so a scene may leave panels unset.
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
}  // namespace

UIManager* UIManager::instance() { return Known::Get(); }

void UIManager::OnCreated() {
  Known::SetIfNone(*this);
}

void UIManager::OnStarted() {
  _reviewManager = &services::Services().review();
  if (AudioManager* audio = AudioManager::instance()) {
    audio->DisableMusic();
    audio->PlayGameplayBGM();
  }
  engine::Time::setTimeScale(1);
  sdk::Vantor* v = sdk::Vantor::Instance();
  if (v) v->logEvent("game_start");
  ApplyShadowSetting();
  Show(LoadingPanel2, true);
  engine::Physics::setGravity({0, -9.81f, 0});
  Invoke(&UIManager::LoadingFalseStart, static_cast<float>(engine::Random::Range(5, 7)));
}

// The stored text picks one of three results: `enabled` with more than 3072 of reported memory
// gives soft shadows, `disabled` gives none, and anything else, including `enabled` on a smaller
// device, leaves the light as the scene set it.
void UIManager::ApplyShadowSetting() {
  engine::Light* light = shadowLight.get();
  const std::string shadows = engine::Settings().GetString(keys::Shadows);
  if (!light) return;
  if (shadows == keys::Enabled && engine::SystemInfo::systemMemorySize() > 3072)
    light->shadows = engine::Light::Shadows::Soft;
  else if (shadows == keys::Disabled)
    light->shadows = engine::Light::Shadows::None;
}

void UIManager::LoadingFalseStart() {
  Show(LoadingPanel2, false);
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowBanner(sdk::Vantor::Placeholders::Default, services::AdSize::Banner(), services::AdPosition::Top,
                  services::BannerPosition::TopCenter);
}

// The slider is read each frame, so moving it takes effect without a change callback.
void UIManager::OnFrame() {
  if (engine::Slider* s = sensitivitySlider.get())
    if (world.camScrCustomSensitivity) world.camScrCustomSensitivity(s->value());
  // F5, not R: R reloads the player's gun.
  if (engine::Input::GetKeyDown(engine::KeyCode::F5)) engine::Scenes().ReloadActiveScene();
}

void UIManager::PauseGame(engine::Ref<engine::SceneObject> panel) {
  // Both links are tested before use because calling an empty std::function throws. Pausing makes
  // the police cars kinematic with their driver off; Resume passes the opposite pair.
  if (world.isPoliceSpawned && world.isPoliceSpawned() && world.AiControls) world.AiControls(true, false);
  Show(world.clockObj, false);
  Show(panel, true);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) {
    if (v->DoubleBannerAds)
      v->showBigBanner(sdk::Vantor::Placeholders::Default, services::AdPosition::BottomLeft,
                       services::BannerPosition::BottomLeft);
    v->ShowInterestitial(sdk::Vantor::Placeholders::Default, engine::Action(this, &UIManager::interAdClosed));
    v->logEvent("btn_pause");
  }
}

void UIManager::Resume(engine::Ref<engine::SceneObject> panel) {
  Show(panel, false);
  Show(world.clockObj, true);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) {
    v->hideBigBanner();
    v->logEvent("btn_resume");
  }
  if (world.isPoliceSpawned && world.isPoliceSpawned() && world.AiControls) world.AiControls(false, true);
}

// The scene load waits `loadingDelay` seconds behind the loading panel, while the ad is requested
// at once.
void UIManager::Restart() {
  Show(LoadingPanel, true);
  Invoke(&UIManager::LoadRestartWithDelay, loadingDelay);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) {
    v->ShowInterestitial(sdk::Vantor::Placeholders::Default, engine::Action(this, &UIManager::interAdClosed));
    v->hideBigBanner();
  }
  engine::Time::setTimeScale(1);
}

void UIManager::LoadRestartWithDelay() { LoadSceneAsync("Game"); }

void UIManager::LoadSceneAsync(const std::string& scene) {
  StartRoutine(LoadSceneRoutine(scene, operation, loadingBar, loadingPercentage));
}

void UIManager::BackFromGame() {
  if (loadingScreen) engine::Engine::Get().Instantiate(loadingScreen);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) {
    v->logEvent("Back_From_Game");
    v->hideBigBanner();
  }
}

// The revive panel stays up until an outcome arrives: the reward callback restores health and
// closes it, while the failure callback only logs and leaves it open.
void UIManager::ReviveNow() {
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->showRewardedVideoAds(sdk::Vantor::Placeholders::Reward, engine::Action(this, &UIManager::GiveHealth),
                            engine::Action(this, &UIManager::rewardFailed));
}

void UIManager::GiveHealth() {
  if (world.playerScrCurrentHealth) world.playerScrCurrentHealth(200.f);
  NoThanksOfRevive();
}

void UIManager::NoThanksOfRevive() {
  Show(revivePanel, false);
  engine::Time::setTimeScale(1);
}

void UIManager::ShowFailScreen() { Show(failScreen, true); }

void UIManager::StartCounter() {
  // Restarts the countdown too: the missions cancel it and call this to resume it.
  CancelInvoke(&UIManager::CountDownMethod);
  count = timeDelayForAd;
  // The direct call handles the first count at once; the following ones come from the timer that
  // it sets.
  CountDownMethod();
}

// With the default delay of 30, the calls at 30 to 7 hide the notice, 6 changes nothing, 5 to 1
// show the seconds left, and 0 hides the notice and queues the ad.
void UIManager::CountDownMethod() {
  if (count > 6) {
    Show(adLoading, false);
  } else if (count >= 1 && count <= 5) {
    Show(adLoading, true);
    if (engine::Text* t = adTimeCounter.get()) t->text = std::to_string(count);
  } else if (count <= 0) {
    // A delay of 0 or less still asks once per second instead of counting down forever.
    Show(adLoading, false);
    Invoke(&UIManager::CallAdNow, 0.25f);
    // The decrement below still applies, so the next call sees 29 and the next 0 comes 30 seconds
    // after this one.
    count = timeDelayForAd;
  }
  count -= 1;
  Invoke(&UIManager::CountDownMethod, 1.f);
}

void UIManager::CancelNow() { CancelInvoke(&UIManager::CountDownMethod); }

void UIManager::CallAdNow() {
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowInterestitial(sdk::Vantor::Placeholders::Default, engine::Action(this, &UIManager::interAdClosed));
}

void UIManager::SkipCutsceneBtn() {
  if (engine::Settings().GetInt(keys::Cutscene) > 0) Show(skipBtn, true);
}

void UIManager::SkipCutscene() {}

void UIManager::ReviewPanelPref() { engine::Settings().SetInt(keys::ReviewPanel, 0); }

// Waits 37 seconds, asks the review service for a flow and then launches it, checking once per
// frame for each answer.
engine::Routine UIManager::review() {
  engine::Log::Info("ReviewPanelShow");
  co_await engine::WaitForSeconds{37.f};
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->pauseOpenAdsTemporarily();
  if (!_reviewManager) co_return;
  // The answers may outlive this HUD; they write only into these shared cells.
  auto requested = std::make_shared<std::optional<bool>>();
  // The optional tells three states apart: empty while waiting, then true or false once the answer
  // arrives.
  _reviewManager->RequestReviewFlow([requested](bool ok) { *requested = ok; });
  while (!requested->has_value()) co_await engine::NextFrame{};
  if (!**requested) {
    engine::Log::Error(kReviewRequestError);
    co_return;
  }
  _playReviewInfo = true;
  auto closed = std::make_shared<bool>(false);
  _reviewManager->LaunchReviewFlow([closed] { *closed = true; });
  // The stored mark is 1 from the launch until ReviewPanelPref sets it back to 0 eight seconds
  // later, whether or not the flow has closed by then.
  engine::Settings().SetInt(keys::ReviewPanel, 1);
  Invoke(&UIManager::ReviewPanelPref, 8.f);
  while (!*closed) co_await engine::NextFrame{};
  _playReviewInfo = false;
}

void UIManager::interAdClosed() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("InterAd has been closed.....");
}

void UIManager::rewardFailed() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("Rewarded Video Not Complete..User Shal Not be rewarded.");
}

}  // namespace flow
