/*
 * Set-up calls become hub records, while events and ad revenue become journal entries whose kept
 * flag depends on the calls made before. Events need initSDK with a key and then startSDK; ad
 * revenue also needs startAdRevenue, before or after the start. Nothing waits for the response:
 * started_ is set at once, and the status code goes only to the listeners, so even an error code
 * leaves later entries kept.
 */
#include "platform/services/AppsFlyerSandbox.h"

#include "platform/engine/Log.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServiceHub.h"

namespace services {
namespace {
const char* Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

void AppsFlyerSandbox::setIsDebug(bool on) { hub_.Record(std::string("appsflyer.setIsDebug ") + Bool(on)); }

void AppsFlyerSandbox::enableTCFDataCollection(bool on) {
  hub_.Record(std::string("appsflyer.enableTCFDataCollection ") + Bool(on));
}

void AppsFlyerSandbox::setConsentData(bool gdpr, bool dataUsage, bool adsPersonalization) {
  hub_.Record(std::string("appsflyer.setConsentData gdpr=") + Bool(gdpr) + " dataUsage=" + Bool(dataUsage) +
              " adsPersonalization=" + Bool(adsPersonalization));
}

void AppsFlyerSandbox::initSDK(const std::string& devKey, const std::string& appId) {
  // The key itself stays out of every record.
  hub_.Record(std::string("appsflyer.initSDK devKey=") + (devKey.empty() ? "missing" : "set") + " appId=" + appId);
  initialized_ = !devKey.empty();
  if (!initialized_) engine::Log::Warning("appsflyer: no developer key; attribution is off for this run");
}

void AppsFlyerSandbox::startSDK() {
  hub_.Record("appsflyer.startSDK");
  // Without a key started_ stays false, so a start can be tried again after a good initSDK. After
  // a successful start, further calls are recorded but schedule no second response.
  if (!initialized_ || started_) return;
  started_ = true;
  const int status = hub_.profile().appsflyer.responseStatusCode;
  hub_.Schedule(hub_.profile().appsflyer.responseLatency, ServiceHub::On::Main, [this, status] {
    // The list is read when the response arrives, so a listener added between startSDK and this
    // task is still called; one added later hears nothing.
    for (const auto& l : listeners_) l(status);
  });
}

void AppsFlyerSandbox::OnRequestResponse(std::function<void(int)> onResponse) {
  listeners_.push_back(std::move(onResponse));
}

void AppsFlyerSandbox::startAdRevenue(bool debug) {
  hub_.Record(std::string("appsflyer.adRevenue.start debug=") + Bool(debug));
  adRevenueStarted_ = true;
}

void AppsFlyerSandbox::logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                    double revenue, const std::string& currency, const Params& additionalParameters) {
  engine::JournalEntry e{.service = "appsflyer", .name = "af_ad_revenue"};
  e.params = {{"monetization_network", monetizationNetwork},
              {"mediation_network",
               std::string(mediationNetwork == MediationNetwork::ApplovinMax ? "applovin_max" : "google_admob")},
              {"revenue", revenue},
              {"currency", currency}};
  for (const auto& [k, v] : additionalParameters) e.params.push_back({k, v});
  e.kept = started_ && adRevenueStarted_;
  // When neither start was made, the reason names the AppsFlyer start, since that is tested first.
  if (!e.kept) e.dropReason = started_ ? "the ad-revenue module is not started" : "AppsFlyer is not started";
  engine::AnalyticsJournal::Current().Append(std::move(e));
}

void AppsFlyerSandbox::updateServerUninstallToken(const std::string& token) {
  // Only the length is recorded, not the token: one of 152 characters gives "152 chars".
  hub_.Record("appsflyer.updateServerUninstallToken " + std::to_string(token.size()) + " chars");
}

void AppsFlyerSandbox::sendEvent(const std::string& name, const Params& values) {
  engine::JournalEntry e{.service = "appsflyer", .name = name, .kept = started_};
  for (const auto& [k, v] : values) e.params.push_back({k, v});
  if (!e.kept) e.dropReason = "AppsFlyer is not started";
  engine::AnalyticsJournal::Current().Append(std::move(e));
}

}  // namespace services
