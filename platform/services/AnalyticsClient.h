#pragma once
// Firebase Analytics: events without parameters, with one, or with a list.
#include <string>
#include <vector>

#include "platform/services/AnalyticsJournal.h"

namespace services {

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const engine::AnalyticsParam& parameter) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& parameters) = 0;
};

}  // namespace services
