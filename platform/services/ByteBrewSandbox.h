#pragma once
// ByteBrew: initialises on a worker after the profile's latency; every event is
// journaled, kept only once the client is initialised.
#include <atomic>
#include <vector>

#include "platform/services/ByteBrewClient.h"

namespace services {

class ServiceHub;

class ByteBrewSandbox final : public ByteBrewClient {
 public:
  explicit ByteBrewSandbox(ServiceHub& hub) : hub_(hub) {}
  void InitializeByteBrew() override;
  bool IsByteBrewInitialized() const override { return initialized_.load(); }
  void RemoteConfigsUpdated(std::function<void()> onUpdated) override;
  void NewCustomEvent(const std::string& name, const Params& params) override;
  void NewProgressionEvent(const std::string& type, const std::string& environment, const std::string& stage) override;
  void NewTrackedAdEvent(const std::string& type, const std::string& placement) override;

 private:
  void journal(const std::string& name, const Params& params);
  ServiceHub& hub_;
  std::atomic<bool> initialized_{false};
  bool initializing_ = false;
};

}  // namespace services
