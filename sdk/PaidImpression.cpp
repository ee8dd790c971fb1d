/*
 * Sends a paid impression's revenue outward. LogMaxAdImpression writes one analytics event and is
 * held back until Firebase is usable, while the HandOffRevenue overloads pass the impression to
 * attribution first and then to the user's total, which is skipped when no SDK object exists. The
 * overloads differ in unit: a MAX revenue is added as it comes, an AdMob value is scaled from
 * millionths.
 */
#include "sdk/PaidImpression.h"

#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"
#include "sdk/Vantor_AppsFlyer.h"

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

// The user's revenue total counts every impression, whatever the analytics reports let
// through (Firebase not ready, its logs or banner reports off).
void PaidImpression::HandOffRevenue(const services::AdInfo& info, FirebaseManager::AdFormats format) {
  Vantor_AppsFlyer::Instance().trackMaxRevenue(info, format);
  if (Vantor* v = Vantor::Instance()) v->updateUserLevelLTV(info.revenue, FirebaseManager::Name(format));
}

void PaidImpression::HandOffRevenue(const services::AdValue& value, FirebaseManager::AdFormats format) {
  Vantor_AppsFlyer::Instance().trackAdmobRevenue(value, format);
  // valueMicros counts millionths of a currency unit, so 2500 joins the total as 0.0025. Dividing
  // as double keeps that fraction, which integer division would cut to 0. The attribution call
  // above receives the unscaled value.
  if (Vantor* v = Vantor::Instance())
    v->updateUserLevelLTV(static_cast<double>(value.valueMicros) / 1000000.0, FirebaseManager::Name(format));
}

}  // namespace sdk
