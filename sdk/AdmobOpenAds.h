#pragma once
// The AdMob app-open controller. As the start-up controller it starts the ad networks,
// makes the first loads and waits for the launch ad (at most `maxWaitToShowOpenAd`
// seconds) before it lets the held main menu appear; afterwards it shows an app-open ad
// when the app comes back from the background. Game code reads whether its ad is on screen.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/services/AdmobClient.h"

namespace sdk {

class AdmobOpenAds : public engine::Component {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static AdmobOpenAds* Instance();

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
  std::shared_ptr<services::AdmobFullScreenAd> appOpenAd;
  services::AdRequest adRequest;

  void LoadOpenAds();
  void showOpenAds();
  /// The SDK's focus handling asks for a resume ad.
  void checkForOpenAdsOnStateChanged(bool focus);
  void startSceneWaitCoroutine();
  void stopSceneWaitCoroutines();
  /// An ad is held, can still show and loaded less than 4 hours ago.
  bool IsOpenAdAvailable();
  bool shouldShowOpenAdOnAppStateChanged();

  void OnCreated() override;
  void OnFrame() override;

 private:
  void startUp();
  void onAdmobInitialized();
  void onLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error);
  void onClosed();
  void onFailedToShow(const std::string& message);
  void requestLoad() { flg_LoadOpenAd = true; }
  engine::Routine SceneWait();
  engine::Routine ShowAfterDelay();
  engine::Routine LoadMenuAfterDelay();

  engine::RoutineHandle sceneWait_;
  double closedAt_ = -1e18;  // UTC seconds of the last app-open ad's close
};

}  // namespace sdk
