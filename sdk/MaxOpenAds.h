#pragma once
// The AppLovin MAX app-open controller, twin of the AdMob one: as the start-up controller
// it starts MAX first, then AdMob where AdMob serves something, waits for the launch ad
// (at most `maxWaitToShowOpenAd` seconds) and lets the held main menu appear; afterwards
// it shows an app-open ad when the app comes back from the background.
#include <string>

#include "sdk/OpenAdController.h"

namespace services {
struct AdInfo;
}

namespace sdk {

class MaxOpenAds : public OpenAdController {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static MaxOpenAds* Instance();

  /// The launch ad was asked for at start-up.
  bool flg_loadOpenAdonStartUpForInterLoading = false;

  void LoadOpenAds() override;
  /// MAX holds an app-open ad for the unit that loaded less than 4 hours ago.
  bool IsOpenAdAvailable() override;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void startUp() override;
  void onMaxInitializedForLaunch();
  void initAdmob(const char* reportLine);
  void onLoaded();
  void onLoadFailed(const std::string& error);
  void onHidden();
  void onRevenuePaid(const services::AdInfo& info);
  engine::Routine ShowAfterDelay() override;
};

}  // namespace sdk
