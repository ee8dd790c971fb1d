#pragma once
// Firebase Remote Config: defaults, fetch, activate and typed values.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace services {

/// A value as Firebase serves it; a missing key reads as "" / 0 / false / 0.0.
struct ConfigValue {
  std::string text;
  /// Remote, Default (installed defaults) or Static (the key is unknown).
  enum class Source { Remote, Default, Static } source = Source::Static;
  int64_t LongValue() const;
  bool BooleanValue() const;
  double DoubleValue() const;
  const std::string& StringValue() const { return text; }
};

class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;
  /// Installs the defaults; `done` runs on the main thread.
  virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
  /// Fetches the template; `done(succeeded)` runs on the main thread.
  virtual void Fetch(double cacheExpirySeconds, std::function<void(bool succeeded)> done) = 0;
  /// Makes the last fetched values the active ones; false when there were none to activate.
  virtual bool Activate() = 0;
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace services
