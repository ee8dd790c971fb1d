#pragma once
// Rewarded interstitials from AdMob, configured once by the "RVInters" record; outcomes
// reach the game on the frame after the ad reports them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "sdk/AdFormatManagers.h"

namespace services {
class AdmobFullScreenAd;
struct AdValue;
}  // namespace services

namespace sdk {

class AdmobRVInter : public engine::Component, public RewardedInterstitialAdManager {
 public:
  std::shared_ptr<services::AdmobFullScreenAd> _rewardedInterstitialAd;
  int32_t retryAttempt = 0;
  double retryDelay = 0;
  bool CurrentlyTheAdIsBeingLoaded = false;
  bool adRewarded = false;
  bool adCompleted = false, adFailed = false;
  bool invokeLoadCall = false;
  engine::Action rvCompletedCallBack, rvFailedCallBack;

  bool showAdmobRVInter(Placeholders placeholder, engine::Action rewardedAdCompleted,
                        engine::Action rewardedFailedCallback) override;
  bool isRewardedIntertitialAvailable() override;
  void loadAdmobRVInter();
  void invokeLoadAd();

  void OnFrame() override;

 private:
  void onLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error);
  void onPaid(const services::AdValue& value);
  void onClosed();
  void onFailedToOpen(const std::string& error);

  bool showing_ = false;  // a close counts once per shown ad
};

}  // namespace sdk
