#pragma once
// The SDK object: the only way game code reaches ads and analytics. It lives in the
// splash scene, survives every load, starts the SDK in a fixed order (session counter,
// consent, Firebase, then the ad networks), preloads the main menu with its activation
// held and releases it once start-up allows.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AdTypes.h"
#include "platform/services/MaxClient.h"
#include "platform/services/UpdateClient.h"
#include "sdk/AdFormatManagers.h"
#include "sdk/Placeholders.h"
#include "sdk/RevenueQueue.h"

namespace engine {
class SceneObject;
}

namespace sdk {

// get/set pairs named after the field, as the facade offers them.
#define CD_ACCESSOR(type, field) \
  type get##field() const { return field; } \
  void set##field(type value) { field = value; }

class Vantor : public engine::Component {
 public:
  using Placeholders = sdk::Placeholders;
  static std::string_view PlaceholderName(Placeholders p) { return sdk::PlaceholderName(p); }

  /// The live SDK object, found in the loaded scenes on first use (and kept across loads); null if none.
  static Vantor* Instance();

  // Build settings (resources/VantorSettings.json).
  std::string SplashSceneName = "Splash";
  std::string MainMenuSceneName = "Loading";
  bool EnableByteBrew = false;
  bool EnableBannerOnInit = false;
  bool isChildDirected = false;
  std::string AdmobOpenAdID, AdmobBannerID, AdmobBigBannerID, AdmobInterID, AdmobRVideoID, AdmobRVInterID;
  std::string ApplovinSDKKey;
  std::string ApplovinOpenAdID, ApplovinBannerUnitID, ApplovinBigBannerUnitID, ApplovoinInterestitialUnitID,
      ApplovoinInterestitialUnitIDWithoutAdmob, ApplovoinRewardedVideoUnitID;
  engine::Ref<engine::SceneObject> ByteBrewHelperObj, OpenAdBG, RateUsDialog, NoInternetDialog, RVInterObj;

  // State.
  std::string sdkVersion = "Vantors_4.3";
  bool EnableLogs = true;
  bool DoubleBannerAds = true;
  bool EnableNoInternetCheck = false;
  Placeholders Placeholder_Banner = Placeholders::Default, Placeholder_BigBanner = Placeholders::Default,
               Placeholder_RVInter = Placeholders::Default, Placeholder_Inter = Placeholders::Default,
               Placeholder_RV = Placeholders::Default, Placeholder_OpenAd = Placeholders::Default;
  bool isBannerClicked = false;
  bool AdShowingAtTheMoment = false;
  bool EnableQualityControl = false;
  std::string currentActiveSceneName;
  double lastAdShownTime = 0;  // UTC seconds; set at creation
  int32_t adTimerInter = 0;
  bool enableFirebaseLogs = true;
  bool AdsSDKInitialized = false;
  int32_t UserReviewLevelNo = 3;
  bool bannerCalledBeforeInit = false;
  bool bannerHideCallSent = false, bigBannerHideCallSent = false;
  bool bannerBeingShown = false, BigbannerBeingShown = false;
  float maxWaitToShowOpenAd = 10;
  bool isTestModeEnabled = false;
  bool OpenAdCheck_BannerBeingShown = false, OpenAdCheck_BigBannerBeingShown = false;
  bool EnableForceUpdate = true;
  bool SDKInitCallSent = false;
  int32_t SDKsessionNumber = 0;
  bool EnableAdBreak = false;
  int32_t AdBreakTimer = 60;
  bool byPassCutomRateUsDialog = false;
  bool LogAFExtraEvents = false;
  bool LoadAdsCallNotSentAlready = false;
  /// From the ad configuration; the review manager reads it.
  bool EnableInAppReview = false;
  /// The game routine the ad break calls.
  engine::Action adBreakCallBack;
  /// The Google Play update client, from the start of the update check.
  services::UpdateClient* appUpdateManager = nullptr;
  services::AppUpdateInfo appUpdateInfoResult;
  services::AppUpdateOptions appUpdateOptions;
  /// Set from any thread; the next frame opens the Google Play review flow.
  std::atomic<bool> flg_openGoogleReviewDialog{false};
  double SDKStartTime = 0;
  double AppWentToBackGroundTime = 0;
  bool pauseOpenAds = false;
  std::shared_ptr<engine::AsyncOperation> SceneSwitchasyncOperation;
  /// Set from any thread; the next frame starts Firebase.
  std::atomic<bool> StartFirebaseInitialization{false};

  // Lifetime value of the user's ads.
  double userLevelLTV = 0, previousOnedayAdRevenueCache = 0;
  std::string thresholdEventName;

  // The facade.
  void initVantor(services::AdPosition AdmobBannerPosition, services::BannerPosition bannerPosition,
                  bool isDefaultBannerAdaptive);
  bool ShowInterestitial(Placeholders placeholder, engine::Action onClosed);
  void showRewardedVideoAds(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed);
  void showRVInter(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed);
  void ShowBanner(Placeholders placeholder, services::AdSize AdmobAdsize, services::AdPosition AdmobAdPosition,
                  services::BannerPosition bannerPosition);
  void showBigBanner(Placeholders placeholder, services::AdPosition AdmobAdPosition, services::BannerPosition bannerPosition);
  void hideBanner();
  void hideBigBanner();
  /// Takes the banners on screen down for an app-open ad, to come back when it is over.
  void hideBannersForOpenAd();
  void restoreBannersAfterOpenAd();
  /// An app-open ad of either network is about to show or on screen.
  bool isOpenAdUnderWay() const;
  /// The launch app-open ad's session gate: "LaunchOpenAdSessionNumber" is reached.
  bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber();
  /// What AppLovin MAX is started with.
  services::MaxSdkSettings maxSdkSettings() const;
  /// MAX's mediation debugger in test mode; otherwise its creative debugger off.
  void showMaxDebugger();
  void pauseOpenAdsTemporarily();
  void enableOpenAdsWhichWereTemporarilyPaused();
  void logEvent(const std::string& name);
  void logEventWithStringValueParameter(const std::string& name, const std::string& parameterName, const std::string& value);
  void logEventWithIntValueParameter(const std::string& name, const std::string& parameterName, int64_t value);
  /// "Vantor: " + message to the engine log while logging is on.
  void log(const std::string& message);
  /// "Exception Helper Message: " + message and "Exception: " + the error, each when given.
  void LogException(const std::exception* exception, const std::string& message);
  /// A short Android toast.
  void _ShowAndroidToastMessage(const std::string& message);

  bool isRewardedVideoAvailable(Placeholders placeholder);
  bool isInterestitialAvailable(Placeholders placeholder);
  bool isRewardedInterestitialAvailble();
  bool isSDKInitialized() const { return AdsSDKInitialized; }
  int32_t getSessionNumber() const { return SDKsessionNumber; }
  bool canShowDoubleBanners() const { return DoubleBannerAds; }
  bool isOpenAdsPaused() const { return pauseOpenAds; }
  /// Whether app-open ads may show again after one closed.
  bool getShowMultipleOpenAds();
  /// Kept for the end of initVantor's banner path.
  void setSDKInitCallback(engine::Action callback) { SDKInitSuccessCallback = std::move(callback); }
  /// The ByteBrew remote-config callback, handed on once the ByteBrew object exists.
  void setByteFuntionsForGameLogic(engine::Action callback);
  /// Calls `YourAdBreakFuntion` every `AdBreakTimer` seconds (scaled), or once; replaces a running ad break.
  void setAdBreakCallBack(engine::Action YourAdBreakFuntion, bool runOnlyOnce);
  void stopAdBreakLogic();
  /// The Google Play in-app update check, and the update when one is available.
  void startCheckingForAnUpdate();
  /// Offers the review prompt when `currentGameLevel` is the review level and the user has not reviewed.
  bool ShowRateUsDialog(int currentGameLevel);
  /// Asks for the Google Play review flow on the next frame; any thread.
  void openReviewDialogByGoogle() { flg_openGoogleReviewDialog.store(true); }
  /// Stores "userhasreviewed".
  void setUserReviewValue(int value);
  /// The tracking-authorisation answer: any status but 100 starts Firebase on the next frame.
  void ATTStatusRecieved(int status);

  /// Checked before every ad request; with the check on and no network it raises the dialog.
  bool isInternetAvailable();
  void disableNoInternetDialog();
  /// Asks for Firebase to start on the next frame; any thread.
  void StartFirebaseInitializations() { StartFirebaseInitialization.store(true); }
  /// Starts the ad networks once per run; before the privacy policy is accepted it lets the
  /// menu in and leaves the networks for the frame that sees the acceptance.
  void StartOpenAdLogic(const std::string& msg);
  /// The player accepted the privacy policy: until then no ad is requested or shown.
  static bool privacyAccepted();
  void startFirebaseBackupCoroutine();
  /// Lets the held main-menu load activate.
  void setMainmenuScene();
  void enabelRVInterAds();
  /// The interstitial time gate.
  bool canShowInterBecauseOfTimeCheck();
  /// Queues a paid impression's revenue for the next frame, every impression counted; any thread.
  void updateUserLevelLTV(double value, const std::string& format);

  CD_ACCESSOR(bool, EnableLogs) CD_ACCESSOR(bool, DoubleBannerAds) CD_ACCESSOR(bool, EnableNoInternetCheck)
  CD_ACCESSOR(Placeholders, Placeholder_Banner) CD_ACCESSOR(Placeholders, Placeholder_BigBanner)
  CD_ACCESSOR(Placeholders, Placeholder_RVInter) CD_ACCESSOR(Placeholders, Placeholder_Inter)
  CD_ACCESSOR(Placeholders, Placeholder_RV) CD_ACCESSOR(Placeholders, Placeholder_OpenAd)
  CD_ACCESSOR(bool, isBannerClicked) CD_ACCESSOR(bool, AdShowingAtTheMoment) CD_ACCESSOR(bool, EnableQualityControl)
  CD_ACCESSOR(std::string, currentActiveSceneName) CD_ACCESSOR(double, lastAdShownTime)
  CD_ACCESSOR(int32_t, adTimerInter) CD_ACCESSOR(bool, enableFirebaseLogs) CD_ACCESSOR(bool, AdsSDKInitialized)
  CD_ACCESSOR(int32_t, UserReviewLevelNo) CD_ACCESSOR(bool, bannerCalledBeforeInit)
  CD_ACCESSOR(bool, bannerHideCallSent) CD_ACCESSOR(bool, bigBannerHideCallSent) CD_ACCESSOR(bool, bannerBeingShown)
  CD_ACCESSOR(bool, BigbannerBeingShown) CD_ACCESSOR(float, maxWaitToShowOpenAd) CD_ACCESSOR(bool, isTestModeEnabled)
  CD_ACCESSOR(bool, OpenAdCheck_BannerBeingShown) CD_ACCESSOR(bool, OpenAdCheck_BigBannerBeingShown)
  CD_ACCESSOR(bool, EnableForceUpdate) CD_ACCESSOR(bool, SDKInitCallSent) CD_ACCESSOR(int32_t, SDKsessionNumber)
  CD_ACCESSOR(bool, EnableAdBreak) CD_ACCESSOR(int32_t, AdBreakTimer) CD_ACCESSOR(bool, byPassCutomRateUsDialog)
  CD_ACCESSOR(bool, LogAFExtraEvents) CD_ACCESSOR(bool, LoadAdsCallNotSentAlready) CD_ACCESSOR(double, SDKStartTime)

  /// Replaces the ad-format managers (tests, and the SDK's own managers once built).
  void setManagers(InterstitialAdManager* inter, RewardedAdManager* rewarded,
                   RewardedInterstitialAdManager* rewardedInter = nullptr);

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;
  void OnDisabled() override;

 private:
  engine::Routine LoadSceneForMainMenu();
  /// ShowBanner at the banner controllers' current size and positions.
  void showBannerAtCurrentPlace();
  engine::Routine FirebaseBackupTimer();
  engine::Routine LiftOpenAdPause();
  engine::Routine AdBreakTimerRoutine(bool runOnlyOnce);
  engine::Routine CheckForUpdate();
  engine::Routine StartUpdate();
  engine::Routine CompleteUpdate();
  void startConsent();
  /// Raises the start request of the app-open controller that the "OpenAds" record names.
  void raiseOpenAdStartRequest();
  /// Logs the refusal of an ad asked for before the privacy policy was accepted; true then.
  bool refusedForPrivacy();
  void quitNotInitialized();
  void applyLtvUpdate(double added, const std::string& format);

  bool runOnce_ = false;
  bool logOnce_ = true;
  bool logNoInternetOnceOnly_ = true;
  bool callByteBrewRemoteOnce_ = false;
  bool networksWaitForPrivacy_ = false;
  engine::Action byteBrewHelperRemoteFuntion_;
  engine::Action SDKInitSuccessCallback;
  engine::RoutineHandle liftRoutine_;
  engine::RoutineHandle adBreakTimer_;
  uint64_t sceneLoadedListener_ = 0;
  RevenueQueue ltvQueue_;
  std::vector<RevenueQueue::Impression> ltvDrained_;  // main thread: the impressions of this frame
  UnconfiguredAdManagers unconfigured_;
  InterstitialAdManager* interstitials_ = &unconfigured_;
  RewardedAdManager* rewarded_ = &unconfigured_;
  RewardedInterstitialAdManager* rewardedInter_ = &unconfigured_;
};

#undef CD_ACCESSOR

}  // namespace sdk
