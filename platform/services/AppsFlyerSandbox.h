#pragma once
// AppsFlyer: records the set-up calls (never the developer key), answers the start
// request with the profile's status code and journals events and ad revenue, kept once started.
#include <functional>
#include <vector>

#include "platform/services/AppsFlyerClient.h"

namespace services {

class ServiceHub;

class AppsFlyerSandbox final : public AppsFlyerClient {
 public:
  explicit AppsFlyerSandbox(ServiceHub& hub) : hub_(hub) {}
  void setIsDebug(bool on) override;
  void enableTCFDataCollection(bool on) override;
  void setConsentData(bool isUserSubjectToGDPR, bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization) override;
  void initSDK(const std::string& devKey, const std::string& appId) override;
  void startSDK() override;
  void OnRequestResponse(std::function<void(int)> onResponse) override;
  void startAdRevenue(bool debug) override;
  void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                    const std::string& currency, const Params& additionalParameters) override;
  void updateServerUninstallToken(const std::string& token) override;
  void sendEvent(const std::string& name, const Params& values) override;

 private:
  ServiceHub& hub_;
  std::vector<std::function<void(int)>> listeners_;
  bool initialized_ = false;
  bool started_ = false;
  bool adRevenueStarted_ = false;
};

}  // namespace services
