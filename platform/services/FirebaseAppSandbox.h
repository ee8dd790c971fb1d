#pragma once
// The dependency check: available or not as the profile says, answered from a worker.
#include "platform/services/FirebaseAppClient.h"

namespace services {

class ServiceHub;

class FirebaseAppSandbox final : public FirebaseAppClient {
 public:
  explicit FirebaseAppSandbox(ServiceHub& hub) : hub_(hub) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

 private:
  ServiceHub& hub_;
};

}  // namespace services
