#pragma once
// The public naming and size rules of Firebase Analytics, with the error codes the
// service reports when an event breaks them.
#include <string>
#include <vector>

#include "platform/services/AnalyticsJournal.h"

namespace services {

struct FirebaseAnalyticsRules {
  static constexpr size_t kMaxNameLength = 40;
  static constexpr size_t kMaxParameters = 25;
  static constexpr size_t kMaxStringValueLength = 100;

  /// 0 for a name Firebase accepts; else 2 (invalid) or 13 (reserved).
  static int EventNameError(const std::string& name);
  /// 0 for a parameter name Firebase accepts; else 3 (invalid) or 14 (reserved).
  static int ParameterNameError(const std::string& name);

  /// What the service does with one event.
  struct Verdict {
    bool kept = true;
    /// Parameter names, in the order sent; a repeated name is listed once per replaced value.
    std::vector<std::string> dropped;
    int error = 0;                     // the first error code, 0 if none
    std::string errorValue;            // the offending name, empty for code 5
  };
  static Verdict Check(const std::string& name, const std::vector<engine::AnalyticsParam>& params);
};

}  // namespace services
