#pragma once
// The Android side: toasts through the engine's overlays, static Java calls recorded,
// permissions as the profile grants them.
#include <map>

#include "platform/services/AndroidBridge.h"

namespace services {

class ServiceHub;

class AndroidBridgeSandbox final : public AndroidBridge {
 public:
  explicit AndroidBridgeSandbox(ServiceHub& hub) : hub_(hub) {}
  void ShowToast(const std::string& message) override;
  void CallStatic(const std::string& className, const std::string& method) override;
  bool HasUserAuthorizedPermission(const std::string& permission) const override;
  void RequestUserPermission(const std::string& permission, std::function<void(bool)> done) override;

 private:
  ServiceHub& hub_;
  std::map<std::string, bool> granted_;
};

}  // namespace services
