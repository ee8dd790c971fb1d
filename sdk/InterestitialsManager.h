#pragma once
// Interstitials from one AdMob unit and two AppLovin MAX units: MAX unit 1, and unit 2
// for the second ad of a double pair and for placeholders on network 3.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "sdk/AdConfigRecords.h"
#include "sdk/AdFormatManagers.h"

namespace services {
class AdmobFullScreenAd;
struct AdInfo;
struct AdValue;
}  // namespace services

namespace sdk {

class InterestitialsManager : public engine::Component, public InterstitialAdManager {
 public:
  engine::Action InterAdClosedCallBack;
  int32_t retryAttempt = 0;  // never reset in a run
  double retryDelay = 0;
  std::shared_ptr<services::AdmobFullScreenAd> AdmobInterestitialAd;
  bool interAdClosed = false;
  bool AdmobAdAvailable = false;
  bool MaxAdAvailable = false;
  bool DoubleAdAvailable = false;
  bool showDoubleAd = false;
  Placeholder interTemp;

  bool ShowInterestitial(engine::Action InterestitialAdClosedEvent) override;
  bool isInterestitialReadyToShow(Placeholders placeholder) override;
  void loadInterestitials();
  void loadAdmobInterAd();
  void loadMaxAd();

  void OnStarted() override;
  void OnFrame() override;

 private:
  bool admobReady() const;
  bool maxReady(const std::string& unit) const;
  /// A held ad that can no longer show (expired or used) is let go, so the next load asks again.
  void dropStaleAds();
  void showMax(const std::string& unit);
  void retry();
  void onAdmobLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error);
  void onAdmobClosed();
  void onAdmobPaid(const services::AdValue& value);
  void onMaxLoaded(const std::string& unit);
  void onMaxLoadFailed(const std::string& unit, const std::string& error);
  void onMaxRevenuePaid(const services::AdInfo& info);
  void onMaxDisplayFailed(const std::string& unit);
  void onMaxHidden(const std::string& unit);

  bool admobShowing_ = false;
  std::string maxShowing_;  // the MAX unit on screen; its close counts once
};

}  // namespace sdk
