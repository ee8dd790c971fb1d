#include "sdk/PaidImpression.h"

#include "platform/services/ServiceHub.h"

namespace sdk {

void PaidImpression::LogMaxAdImpression(const services::AdInfo& info) {
  if (!FirebaseManager::Instance().isFirebaseOkToUse()) return;
  services::Services().analytics().LogEvent("ad_impression", std::vector<engine::AnalyticsParam>{
                                                                 {"ad_platform", std::string("AppLovin")},
                                                                 {"ad_source", info.networkName},
                                                                 {"ad_unit_name", info.adUnitIdentifier},
                                                                 {"ad_format", info.adFormat},
                                                                 {"value", info.revenue},
                                                                 {"currency", std::string("USD")},
                                                             });
}

// The attribution client is attached by the revenue work; until then the revenue stops here.
void PaidImpression::HandOffRevenue(const services::AdInfo&, FirebaseManager::AdFormats) {}
void PaidImpression::HandOffRevenue(const services::AdValue&, FirebaseManager::AdFormats) {}

}  // namespace sdk
