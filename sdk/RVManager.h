#pragma once
// Rewarded videos from AdMob or AppLovin MAX, chosen per placeholder; the game's
// completion callback runs once the reward was earned and the ad closed.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "sdk/AdFormatManagers.h"

namespace services {
class AdmobFullScreenAd;
struct AdInfo;
struct AdValue;
}  // namespace services

namespace sdk {

class RVManager : public engine::Component, public RewardedAdManager {
 public:
  engine::Action rewardedVideoAdCallbackAction;
  bool rewardedVideoAdisCompleted = false;
  bool rewardedVideoAdClosed = false;
  int32_t retryAttempt = 0;  // never reset in a run
  double retryDelay = 0;
  std::shared_ptr<services::AdmobFullScreenAd> rewardedVideoAd;

  bool showRewardedVideoAds(engine::Action rewardedAdCompleted, engine::Action rewardedFailedCallback) override;
  bool isRewardedVideoAdAvailable(Placeholders placeholder) override;
  void loadRewardedVideoAds();
  void loadAdmobRewardedAds();

  void OnStarted() override;
  void OnFrame() override;

 private:
  bool admobReady() const;
  bool maxReady() const;
  /// Starts a show: a reward reported for an earlier ad does not count for this one.
  void begin(engine::Action rewardedAdCompleted);
  void onAdmobLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error);
  void onAdmobClosed();
  void onAdmobPaid(const services::AdValue& value);
  void onMaxLoadFailed();
  void onMaxRevenuePaid(const services::AdInfo& info);
  void onMaxHidden(const std::string& unit);

  bool admobShowing_ = false, maxShowing_ = false;  // a close counts once per shown ad
};

}  // namespace sdk
