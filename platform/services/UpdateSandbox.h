#pragma once
// Google Play in-app update: an update is available as the profile says; the update
// dialog is an overlay.
#include "platform/services/UpdateClient.h"

namespace services {

class ServiceHub;

class UpdateSandbox final : public UpdateClient {
 public:
  explicit UpdateSandbox(ServiceHub& hub) : hub_(hub) {}
  void GetAppUpdateInfo(std::function<void(bool)> done) override;
  void StartUpdate(std::function<void(bool)> done) override;

 private:
  ServiceHub& hub_;
};

}  // namespace services
