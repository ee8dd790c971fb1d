#pragma once
// Firebase Analytics: applies the service's rules, journals every event as sent with
// what the service keeps, and answers a broken rule with a warning and the
// "firebase_error" event the service itself logs.
#include "platform/services/AnalyticsClient.h"

namespace services {

class FirebaseAnalyticsSandbox final : public AnalyticsClient {
 public:
  void LogEvent(const std::string& name) override { LogEvent(name, std::vector<engine::AnalyticsParam>{}); }
  void LogEvent(const std::string& name, const engine::AnalyticsParam& parameter) override {
    LogEvent(name, std::vector<engine::AnalyticsParam>{parameter});
  }
  void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& parameters) override;
};

}  // namespace services
