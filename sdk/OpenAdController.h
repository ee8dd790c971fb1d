#pragma once
// What the AdMob and AppLovin MAX app-open controllers share: the flags that the SDK's
// start-up and the networks raise, handled in one order on the next frame, and the
// waits of the launch.
#include <string>

#include "platform/engine/Component.h"
#include "sdk/AdConfigRecords.h"

namespace sdk {

class Vantor;

class OpenAdController : public engine::Component {
 public:
  /// An app-open ad of this controller is on screen.
  bool isShowingOpenAd = false;
  bool OpenAdDismissed = false;
  double loadTime = 0;  // UTC seconds
  bool openAdIsShownOnceOnStart = false;
  /// Raised by the SDK's start-up; handled on the next frame.
  bool CallFromFirebase_StartOpenAdFuntionality = false;
  bool MaxSDKInitted = false, AdmobSDKInnit = false;
  bool shouldSetMainMenu = false;
  bool flg_LoadOpenAd = false, flg_showOpenAd = false;
  bool flg_temp = false;
  bool flg_stopSceneWaitCoroutines = false;

  virtual void LoadOpenAds() = 0;
  void showOpenAds();
  /// The network holds an ad that loaded less than 4 hours ago and can still show.
  virtual bool IsOpenAdAvailable() = 0;
  /// An app-open ad is about to show (the short wait before the show) or on screen:
  /// other full-screen ads wait for it.
  bool isOpenAdUnderWay() const { return isShowingOpenAd || showWait_.running(); }
  void startSceneWaitCoroutine();
  void stopSceneWaitCoroutines();
  /// The SDK's focus handling asks for a resume ad.
  void checkForOpenAdsOnStateChanged(bool focus);
  /// At least 30 s since the last full-screen ad and this controller's own last close, ads not paused, session reached.
  bool shouldShowOpenAdOnAppStateChanged();

 protected:
  /// The frame's shared steps, in order: the backdrop, the start request, loads, shows,
  /// the end of the launch wait and the main menu's release.
  void HandleStartUpFlags(Vantor& v);
  virtual void startUp() = 0;
  /// Waits `maxWaitToShowOpenAd` seconds for the launch ad.
  engine::Routine SceneWait();
  /// The launch wait ran out: a controller that marks the launch ad when asking for it forgets the mark.
  virtual void launchAdGivenUp() {}
  /// The network's show, 0.2 s of real time after the show call.
  virtual engine::Routine ShowAfterDelay() = 0;
  /// Without a launch ad the menu appears five seconds in (real time, so a frozen game gets it too).
  engine::Routine LoadMenuAfterDelay();

  /// The shown ad closed: the interstitial clock (moved back for the launch ad), the banners,
  /// the backdrop and the next load. `launchLine` and `resumeLine`, when given, are logged as
  /// the clock is set. False for a close delivered twice, which counts once.
  bool closeShownAd(Vantor& v, const char* launchLine = nullptr, const char* resumeLine = nullptr);
  /// The shown ad failed to present.
  void failShownAd(const std::string& message);
  void requestLoad() { flg_LoadOpenAd = true; }
  /// Starts AppLovin MAX; its report shows the debugger, logs and raises `MaxSDKInitted`.
  void startMax(Vantor& v);
  /// "SDKStartTime": whole seconds since the SDK started.
  static void logStartTime(Vantor& v);

  static bool InSplash();
  /// The configuration's "OpenAds" record, or its defaults.
  static AdType OpenAdSettings();
  static const char* TrueFalse(bool b) { return b ? "True" : "False"; }
  static std::string Decimal(double d);
  static constexpr double kResumeSpacing = 30;

  engine::RoutineHandle sceneWait_;
  engine::RoutineHandle showWait_;
  double closedAt_ = -1e18;  // UTC seconds of the last app-open ad's close
};

}  // namespace sdk
