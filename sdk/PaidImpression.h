#pragma once
// What every paid full-screen impression reports besides its AdPaid analytics.
#include "platform/services/AdTypes.h"
#include "sdk/FirebaseManager.h"

namespace sdk {

class PaidImpression {
 public:
  /// Firebase Analytics' "ad_impression" for a MAX impression, when Firebase is usable.
  static void LogMaxAdImpression(const services::AdInfo& info);
  /// The single point where a paid impression's revenue leaves: for attribution (AppsFlyer's
  /// ad revenue) and into the user's revenue total; main thread, once per impression.
  static void HandOffRevenue(const services::AdInfo& info, FirebaseManager::AdFormats format);
  static void HandOffRevenue(const services::AdValue& value, FirebaseManager::AdFormats format);
};

}  // namespace sdk
