#pragma once
// AppsFlyer attribution with its ad-revenue module.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// The mediation platform that served a paid impression.
enum class MediationNetwork { ApplovinMax, GoogleAdMob };

class AppsFlyerClient {
 public:
  virtual ~AppsFlyerClient() = default;
  using Params = std::vector<std::pair<std::string, std::string>>;
  virtual void setIsDebug(bool on) = 0;
  virtual void enableTCFDataCollection(bool on) = 0;
  virtual void setConsentData(bool isUserSubjectToGDPR, bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization) = 0;
  /// The developer key is kept by the client and never logged.
  virtual void initSDK(const std::string& devKey, const std::string& appId) = 0;
  virtual void startSDK() = 0;
  /// `onResponse(statusCode)` runs on the main thread for each response to the start request.
  virtual void OnRequestResponse(std::function<void(int statusCode)> onResponse) = 0;
  virtual void startAdRevenue(bool debug) = 0;
  /// The ad-revenue module's report of one paid impression.
  virtual void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                            const std::string& currency, const Params& additionalParameters) = 0;
  virtual void updateServerUninstallToken(const std::string& token) = 0;
  virtual void sendEvent(const std::string& name, const Params& values) = 0;
};

}  // namespace services
