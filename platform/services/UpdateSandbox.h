#pragma once
// Google Play in-app update: the information, the player's answer to the update dialog
// (an overlay) and the download as the profile says; completing a downloaded update
// ends the run as the restart into the new version.
#include "platform/services/UpdateClient.h"

namespace services {

class ServiceHub;

class UpdateSandbox final : public UpdateClient {
 public:
  explicit UpdateSandbox(ServiceHub& hub) : hub_(hub) {}
  void GetAppUpdateInfo(std::function<void(const std::string&, const AppUpdateInfo&)> done) override;
  std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
  void CompleteUpdate(std::function<void(const std::string&)> done) override;

 private:
  ServiceHub& hub_;
  bool downloaded_ = false;  // main thread
};

}  // namespace services
