#include "sdk/Vantor.h"

#include <exception>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "sdk/SdkAnalytics.h"

namespace sdk {
namespace {
engine::Ref<Vantor> g_instance;
constexpr const char* kNotInitialized = "!!!!SDK is not Initialized. Make sure you have called init funtion.!!!";
}  // namespace

std::string_view Vantor::PlaceholderName(Placeholders p) {
  static constexpr std::string_view names[] = {"Default", "Menu", "Selection", "Selection1", "Selection2",
                                                "LevelComplete", "LevelFailed", "GamePlay", "GamePlay1",
                                                "AdBreak", "Revive", "Reward", "SkipLevel", "Shop"};
  auto i = static_cast<int32_t>(p);
  return i >= 0 && i < 14 ? names[i] : std::string_view("Unknown");
}

Vantor* Vantor::Instance() {
  if (!g_instance) {
    Vantor* found = engine::Engine::Get().FindObjectOfType<Vantor>(true);
    if (found) {
      g_instance = found;
      engine::Scenes().DontDestroyOnLoad(found->object());
    }
  }
  return g_instance.get();
}

void Vantor::OnCreated() { Instance(); }

void Vantor::OnStarted() {
  log("Start Method Called.");
  StartRoutine(LoadSceneForMainMenu());
  currentActiveSceneName = SplashSceneName;
  sceneLoadedListener_ = engine::Scenes().sceneLoaded.AddListener(
      this, [this](const std::string& name) { onSceneLoaded(name); });
  DoubleBannerAds = false;
  EnableNoInternetCheck = false;
  AdsSDKInitialized = false;
  SDKInitCallSent = false;
  bannerCalledBeforeInit = false;

  engine::StoredSettings& store = engine::Settings();
  SDKsessionNumber = store.GetInt("SDKsessionNumber", SDKsessionNumber) + 1;
  store.SetInt("SDKsessionNumber", SDKsessionNumber);
  log("User Session No is " + std::to_string(SDKsessionNumber));
  StartRoutine(ReleaseMainMenuAfterStartUp());
}

void Vantor::OnDisabled() {
  if (sceneLoadedListener_) engine::Scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
}

void Vantor::onSceneLoaded(const std::string& name) { currentActiveSceneName = name; }

engine::Routine Vantor::LoadSceneForMainMenu() {
  co_await engine::NextFrame{};
  if (!SceneSwitchasyncOperation) {
    SceneSwitchasyncOperation = engine::Scenes().LoadSceneAsync(MainMenuSceneName);
    if (SceneSwitchasyncOperation) SceneSwitchasyncOperation->allowSceneActivation = false;
    log("Call sent to load MainMenu");
  } else {
    log("SceneSwitchasyncOperation is Now Null.");
  }
}

engine::Routine Vantor::ReleaseMainMenuAfterStartUp() {
  // Without a launch app-open ad, start-up lets the menu appear five seconds in.
  co_await engine::WaitForSeconds{5.f};
  setMainmenuScene();
}

void Vantor::setMainmenuScene() {
  if (SceneSwitchasyncOperation && !SceneSwitchasyncOperation->isDone()) {
    SceneSwitchasyncOperation->allowSceneActivation = true;
    log("Call sent to Show MainMenu ");
  } else {
    log("SceneSwitchasyncOperation is Null ");
  }
}

void Vantor::log(const std::string& message) {
  if (EnableLogs) {
    engine::Log::Info("Vantor: " + message);
  } else if (logOnce_) {
    logOnce_ = false;
    engine::Log::Info("Vantor: All Logs are Disabled");
  }
}

void Vantor::setManagers(InterstitialAdManager* inter, RewardedAdManager* rewarded) {
  interstitials_ = inter ? inter : &unconfigured_;
  rewarded_ = rewarded ? rewarded : &unconfigured_;
}

void Vantor::quitNotInitialized() {
  log(kNotInitialized);
  engine::Application::Quit(kNotInitialized, 1);
}

void Vantor::initVantor(services::AdPosition, services::BannerPosition, bool) {
  if (runOnce_) return;
  engine::Log::Info("SDK VERSION: " + sdkVersion);
  runOnce_ = true;
  SendEvent("SDKInfo", {{"Version", sdkVersion}});
  SDKInitCallSent = true;
  AdsSDKInitialized = true;
  if (bannerCalledBeforeInit) {
    log("Show Banner Called Before Init.");
    bannerCalledBeforeInit = false;
    ShowBanner(Placeholder_Banner, services::AdSize::Banner(), services::AdPosition::Top,
               services::BannerPosition::TopCenter);
  }
  EnableNoInternetCheck = engine::Settings().GetInt("EnableNoInternetCheck", 0) == 1;
  log(std::string("Internet Check Value is ") + (EnableNoInternetCheck ? "True" : "False"));
}

bool Vantor::isInternetAvailable() {
  if (engine::Application::internetReachability() != engine::Reachability::NotReachable) {
    log("Network Aavailable.");
    return true;
  }
  if (logNoInternetOnceOnly_) {
    logNoInternetOnceOnly_ = false;
    logEvent("NoInternetConnection");
  }
  if (EnableNoInternetCheck) {
    if (engine::SceneObject* dialog = NoInternetDialog.get()) dialog->SetActive(true);
    engine::Time::setTimeScale(0.1f);
    return false;
  }
  log("Internet Dialog is Disabled.");
  return true;
}

bool Vantor::ShowInterestitial(Placeholders placeholder, engine::Action onClosed) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show Inter Ads");
      return false;
    }
    Placeholder_Inter = placeholder;
    log("Trying to show ad for " + std::string(PlaceholderName(placeholder)));
    if (!AdsSDKInitialized) {
      quitNotInitialized();
      return false;
    }
    return interstitials_->ShowInterestitial(std::move(onClosed));
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing Inter ") + e.what());
    return false;
  }
}

void Vantor::showRewardedVideoAds(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed) {
  try {
    Placeholder_RV = placeholder;
    log("Trying to show ad for " + std::string(PlaceholderName(placeholder)));
    if (!SDKInitCallSent) {
      if (!AdsSDKInitialized) quitNotInitialized();
      return;
    }
    if (!isInternetAvailable()) {
      engine::OverlayScreen().ShowToast("Rewarded Videos are Not Available. Check your Internet Connection.");
      return;
    }
    if (!rewarded_->showRewardedVideoAds(std::move(onCompleted), std::move(onFailed)))
      engine::OverlayScreen().ShowToast("Rewarded Videos are Not Available. Check your internet connection.");
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing RVs ") + e.what());
  }
}

void Vantor::ShowBanner(Placeholders placeholder, services::AdSize, services::AdPosition, services::BannerPosition) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show Banner Ads");
      return;
    }
    Placeholder_Banner = placeholder;
    if (!AdsSDKInitialized) {
      // Remembered and shown when initVantor runs.
      bannerCalledBeforeInit = true;
      return;
    }
    log("Banners Json Object is Null. Check JSON");
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing Banner ") + e.what());
  }
}

void Vantor::showBigBanner(Placeholders placeholder, services::AdPosition, services::BannerPosition) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show MRect Banner Ads");
      return;
    }
    Placeholder_BigBanner = placeholder;
    if (!AdsSDKInitialized) {
      quitNotInitialized();
      return;
    }
    log("MedRect Json Object is Null. Check JSON");
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing BigBanner ") + e.what());
  }
}

void Vantor::hideBanner() {}
void Vantor::hideBigBanner() {}

void Vantor::pauseOpenAdsTemporarily() {
  pauseOpenAds = true;
  log("Temporary OpenAds Paused Enabled");
}

void Vantor::logEvent(const std::string& name) { SendEvent(name, {}); }

}  // namespace sdk
