#pragma once
// A Firebase Remote Config template ({"parameters": {KEY: {"defaultValue": {"value": TEXT}}}}),
// held to the service's own limits.
#include <map>
#include <optional>
#include <string>

namespace services {

struct RemoteTemplate {
  static constexpr size_t kMaxKeyLength = 256;
  static constexpr size_t kMaxParameters = 3000;
  static constexpr size_t kMaxTotalValueLength = 1000000;

  /// Each parameter's default value as text.
  std::map<std::string, std::string> values;

  /// The template in `text`, or nullopt with a one-line `error` for one the service would refuse.
  static std::optional<RemoteTemplate> Parse(const std::string& text, std::string& error);
};

}  // namespace services
