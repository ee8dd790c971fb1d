#pragma once
// Remote Config over the profile's template: a fetch after its latency succeeds or
// fails as the profile says; a template beyond the service's limits fails the fetch.
#include <map>
#include <optional>

#include "platform/services/RemoteConfigClient.h"

namespace services {

class ServiceHub;

class RemoteConfigSandbox final : public RemoteConfigClient {
 public:
  explicit RemoteConfigSandbox(ServiceHub& hub) : hub_(hub) {}
  void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirySeconds, std::function<void(bool)> done) override;
  bool Activate() override;
  ConfigValue GetValue(const std::string& key) const override;

 private:
  /// The profile's template, or nullopt after logging why the service refuses it.
  std::optional<std::map<std::string, std::string>> loadTemplate() const;

  ServiceHub& hub_;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool hasFetched_ = false;
};

}  // namespace services
