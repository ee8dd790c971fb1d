#pragma once
// The AdMob app-open controller. As the start-up controller it starts the ad networks,
// makes the first loads and waits for the launch ad (at most `maxWaitToShowOpenAd`
// seconds) before it lets the held main menu appear; afterwards it shows an app-open ad
// when the app comes back from the background. Game code reads whether its ad is on screen.
#include <memory>

#include "platform/services/AdmobClient.h"
#include "sdk/OpenAdController.h"

namespace sdk {

class AdmobOpenAds : public OpenAdController {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static AdmobOpenAds* Instance();

  std::shared_ptr<services::AdmobFullScreenAd> appOpenAd;
  services::AdRequest adRequest;

  void LoadOpenAds() override;
  /// An ad is held, can still show and loaded less than 4 hours ago.
  bool IsOpenAdAvailable() override;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void startUp() override;
  void onAdmobInitialized();
  void onLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error);
  void onClosed();
  void launchAdGivenUp() override { flg_temp = false; }
  engine::Routine ShowAfterDelay() override;
};

}  // namespace sdk
