/*
 * Holds the launch and resume logic that is independent of the ad network; derived classes supply
 * the start-up, the load, the availability test and the delayed show. Callbacks and timers raise
 * flags, and HandleStartUpFlags clears and acts on them in a fixed order. A show runs from
 * showOpenAds through ShowAfterDelay to closeShownAd or failShownAd, which bring back the banners
 * and ask for the backdrop to go.
 */
#include "sdk/OpenAdController.h"

#include <sstream>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/OnMainThread.h"
#include "sdk/PlaceholderReader.h"
#include "sdk/Vantor.h"

namespace sdk {

void OpenAdController::startSceneWaitCoroutine() {
  // Stops an earlier wait first, so two timers never compete to release the menu.
  StopRoutine(sceneWait_);
  sceneWait_ = StartRoutine(SceneWait());
}

void OpenAdController::stopSceneWaitCoroutines() { StopRoutine(sceneWait_); }

engine::Routine OpenAdController::LoadMenuAfterDelay() {
  co_await engine::WaitForSecondsRealtime{5.f};
  shouldSetMainMenu = true;
}

// A flag raised by one step is handled in the same pass if its own step comes later, and in the
// next pass otherwise. A load requested by startUp goes out at once, while one requested by
// showOpenAds waits for the next frame.
void OpenAdController::HandleStartUpFlags(Vantor& v) {
  if (OpenAdDismissed) {
    OpenAdDismissed = false;
    if (engine::SceneObject* bg = v.OpenAdBG.get()) bg->SetActive(false);
  }
  if (CallFromFirebase_StartOpenAdFuntionality) {
    CallFromFirebase_StartOpenAdFuntionality = false;
    startUp();
  }
  if (flg_LoadOpenAd) {
    flg_LoadOpenAd = false;
    LoadOpenAds();
  }
  if (flg_showOpenAd) {
    flg_showOpenAd = false;
    showOpenAds();
  }
  if (flg_stopSceneWaitCoroutines) {
    flg_stopSceneWaitCoroutines = false;
    stopSceneWaitCoroutines();
    shouldSetMainMenu = true;
    logStartTime(v);
  }
  if (shouldSetMainMenu) {
    shouldSetMainMenu = false;
    v.setMainmenuScene();
  }
}

void OpenAdController::startMax(Vantor& v) {
  services::MaxClient& max = services::Services().max();
  // The listener is added before InitializeSdk, so the report cannot arrive without it.
  max.AddSdkInitializedListener(OnMainThread(this, [](OpenAdController& c) {
    Vantor::Instance()->showMaxDebugger();
    Vantor::Instance()->log("Max SDK Initted.");
    c.MaxSDKInitted = true;
  }));
  max.InitializeSdk(v.maxSdkSettings());
}

void OpenAdController::logStartTime(Vantor& v) {
  // The cast drops the fraction: 7.9 seconds are logged as 7.
  v.logEventWithIntValueParameter("SDKStartTime", "Seconds", static_cast<int64_t>(engine::Time::utcNow() - v.SDKStartTime));
}

engine::Routine OpenAdController::SceneWait() {
  Vantor& v = *Vantor::Instance();
  const float seconds = v.maxWaitToShowOpenAd;
  co_await engine::WaitForSecondsRealtime{seconds};
  sceneWait_ = {};
  // If the splash scene is already gone, there is no menu left to release.
  if (!InSplash()) co_return;
  v.log("Scene Switched after Waiting for Ad. " + Decimal(seconds) + "S");
  // The launch ad is no longer wanted: one that loads now is held for the next resume.
  openAdIsShownOnceOnStart = true;
  launchAdGivenUp();
  shouldSetMainMenu = true;
  logStartTime(v);
}

bool OpenAdController::closeShownAd(Vantor& v, const char* launchLine, const char* resumeLine) {
  if (!isShowingOpenAd) return false;
  v.log("Closed app open ad");
  isShowingOpenAd = false;
  const double now = engine::Time::utcNow();
  closedAt_ = now;
  // Read before the reset, so the mark applies to this ad alone.
  const bool launchAd = flg_temp;
  flg_temp = false;
  // With adTimerInter at 40 and a close at second 1000, a launch ad sets the clock to 960 and any
  // other ad to 1000.
  v.lastAdShownTime = launchAd ? now - v.adTimerInter : now;
  if (const char* line = launchAd ? launchLine : resumeLine) v.log(line);
  v.restoreBannersAfterOpenAd();
  OpenAdDismissed = true;
  if (v.getShowMultipleOpenAds()) Invoke(&OpenAdController::requestLoad, 1.f);
  return true;
}

// Unlike a close, a failure leaves both ad clocks alone and schedules no new load.
void OpenAdController::failShownAd(const std::string& message) {
  Vantor& v = *Vantor::Instance();
  v.log("Failed to present the ad (reason: {0}) " + message);
  isShowingOpenAd = false;
  flg_temp = false;
  v.restoreBannersAfterOpenAd();
  if (InSplash()) flg_stopSceneWaitCoroutines = true;
  OpenAdDismissed = true;
}

void OpenAdController::showOpenAds() {
  Vantor& v = *Vantor::Instance();
  if (!IsOpenAdAvailable()) {
    flg_LoadOpenAd = true;
    v.log("Open Ad is not Available at the moment.");
    return;
  }
  v.log("Open Ad Show call Started.");
  if (isOpenAdUnderWay()) {
    v.log("Open Ad Not Available, Already Showing. Returning.");
    return;
  }
  // From here on, each outcome has to restore the banners: ShowAfterDelay does so when no ad is
  // ready, closeShownAd and failShownAd after a show.
  v.hideBannersForOpenAd();
  // The handle keeps isOpenAdUnderWay true during the delay, before isShowingOpenAd is set.
  showWait_ = StartRoutine(ShowAfterDelay());
}

bool OpenAdController::InSplash() {
  const Vantor& v = *Vantor::Instance();
  return v.currentActiveSceneName == v.SplashSceneName;
}

AdType OpenAdController::OpenAdSettings() {
  const Placeholder* o = PlaceholderReader::Instance().getPlceHolderObj(std::string("OpenAds"));
  return o ? o->OpenAd : AdType{};
}

std::string OpenAdController::Decimal(double d) {
  std::ostringstream s;
  // Default stream formatting keeps six significant digits: 1234.5678 becomes 1234.57.
  s << d;
  return s.str();
}

bool OpenAdController::shouldShowOpenAdOnAppStateChanged() {
  Vantor& v = *Vantor::Instance();
  const double now = engine::Time::utcNow();
  // If a launch ad closed 10 s ago and adTimerInter is 40, this gives 50 and passes the 30 s
  // limit; the closedAt_ test below sees 10 and still refuses.
  const double sinceLast = now - v.lastAdShownTime;
  v.log(std::string("Pause OpenAds Value is:") + TrueFalse(v.pauseOpenAds) + " & LastAdShow Time: " + Decimal(sinceLast));
  // The launch ad's close moves lastAdShownTime back for the interstitials: its own close counts here.
  return sinceLast > kResumeSpacing && now - closedAt_ > kResumeSpacing && !v.pauseOpenAds &&
         v.SDKsessionNumber >= OpenAdSettings().ResumeOpenAdSessionNumber;
}

void OpenAdController::checkForOpenAdsOnStateChanged(bool focus) {
  Vantor& v = *Vantor::Instance();
  // The conditions are worked out up front, so a refusal can log each of them.
  const bool again = v.getShowMultipleOpenAds();
  const bool spaced = shouldShowOpenAdOnAppStateChanged();
  const bool noAdOnScreen = !v.AdShowingAtTheMoment;
  if (focus && again && spaced && noAdOnScreen) {
    // Only asks for the show; the availability check and the show itself follow when the flags are
    // next handled.
    flg_showOpenAd = true;
    v.Placeholder_OpenAd = Placeholders::Revive;
    v.log("Showing OpenAd on State Changed.");
    return;
  }
  v.log(std::string("Cannot Show Open Ads on State Changed.") + TrueFalse(again) + " : " + TrueFalse(spaced) + " : " +
        TrueFalse(noAdOnScreen));
}

}  // namespace sdk
