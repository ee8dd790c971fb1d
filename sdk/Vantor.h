#pragma once
// The SDK object: the only way game code reaches ads and analytics. It lives in the
// splash scene, survives every load, preloads the main menu with its activation held
// and releases it once start-up allows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AdTypes.h"
#include "sdk/AdFormatManagers.h"

namespace sdk {

class Vantor : public engine::Component {
 public:
  /// The SDK's named ad positions.
  enum class Placeholders : int32_t {
    Default = 0,
    Menu = 1,
    Selection = 2,
    Selection1 = 3,
    Selection2 = 4,
    LevelComplete = 5,
    LevelFailed = 6,
    GamePlay = 7,
    GamePlay1 = 8,
    AdBreak = 9,
    Revive = 10,
    Reward = 11,
    SkipLevel = 12,
    Shop = 13
  };
  static std::string_view PlaceholderName(Placeholders p);

  /// The live SDK object, found in the loaded scenes on first use (and kept across loads); null if none.
  static Vantor* Instance();

  // Scene settings.
  std::string SplashSceneName = "Splash";
  std::string MainMenuSceneName = "Loading";
  engine::Ref<engine::SceneObject> NoInternetDialog;

  // State read by game code and the managers.
  std::string sdkVersion = "Vantors_4.3";
  bool EnableLogs = true;
  bool DoubleBannerAds = true;
  bool EnableNoInternetCheck = false;
  bool AdsSDKInitialized = false;
  bool SDKInitCallSent = false;
  bool bannerCalledBeforeInit = false;
  bool pauseOpenAds = false;
  int32_t SDKsessionNumber = 0;
  std::string currentActiveSceneName;
  Placeholders Placeholder_Banner = Placeholders::Default, Placeholder_BigBanner = Placeholders::Default,
               Placeholder_Inter = Placeholders::Default, Placeholder_RV = Placeholders::Default;
  std::shared_ptr<engine::AsyncOperation> SceneSwitchasyncOperation;

  // The facade.
  void initVantor(services::AdPosition AdmobBannerPosition, services::BannerPosition bannerPosition,
                  bool isDefaultBannerAdaptive);
  bool ShowInterestitial(Placeholders placeholder, engine::Action onClosed);
  void showRewardedVideoAds(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed);
  void ShowBanner(Placeholders placeholder, services::AdSize size, services::AdPosition AdmobAdPosition,
                  services::BannerPosition bannerPosition);
  void showBigBanner(Placeholders placeholder, services::AdPosition AdmobAdPosition, services::BannerPosition bannerPosition);
  void hideBanner();
  void hideBigBanner();
  void pauseOpenAdsTemporarily();
  void logEvent(const std::string& name);
  /// "Vantor: " + message to the engine log while logging is on.
  void log(const std::string& message);

  bool isSDKInitialized() const { return AdsSDKInitialized; }
  int32_t getSessionNumber() const { return SDKsessionNumber; }
  bool canShowDoubleBanners() const { return DoubleBannerAds; }
  bool isOpenAdsPaused() const { return pauseOpenAds; }
  /// Checked before every ad request; with the check on and no network it raises the dialog.
  bool isInternetAvailable();
  /// Lets the held main-menu load activate.
  void setMainmenuScene();

  /// Replaces the ad-format managers (tests, and the SDK's own managers once built).
  void setManagers(InterstitialAdManager* inter, RewardedAdManager* rewarded);

  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  engine::Routine LoadSceneForMainMenu();
  engine::Routine ReleaseMainMenuAfterStartUp();
  void quitNotInitialized();
  void onSceneLoaded(const std::string& name);

  bool runOnce_ = false;
  bool logOnce_ = true;
  bool logNoInternetOnceOnly_ = true;
  uint64_t sceneLoadedListener_ = 0;
  UnconfiguredAdManagers unconfigured_;
  InterstitialAdManager* interstitials_ = &unconfigured_;
  RewardedAdManager* rewarded_ = &unconfigured_;
};

}  // namespace sdk
