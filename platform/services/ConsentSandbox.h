#pragma once
// Answers consent requests as the profile says, on the main thread after its latency.
#include "platform/services/ConsentClient.h"

namespace services {

class ServiceHub;

class ConsentSandbox final : public ConsentClient {
 public:
  explicit ConsentSandbox(ServiceHub& hub) : hub_(hub) {}
  void Update(bool tagForUnderAgeOfConsent, std::function<void(const std::string&)> done) override;
  void LoadAndShowConsentFormIfRequired(std::function<void(const std::string&)> done) override;
  bool CanRequestAds() const override { return canRequestAds_; }

 private:
  ServiceHub& hub_;
  bool updated_ = false;
  bool canRequestAds_ = false;
};

}  // namespace services
