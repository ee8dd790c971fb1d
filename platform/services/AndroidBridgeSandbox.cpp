/*
 * A permission reads as held only after a request for it has been answered, even if the profile
 * grants it, because granted_ starts empty and RequestUserPermission alone fills it, in a
 * main-thread task.
 */
#include "platform/services/AndroidBridgeSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void AndroidBridgeSandbox::ShowToast(const std::string& message) {
  // A short toast: Android's LENGTH_SHORT is two seconds.
  hub_.engine().overlays().ShowToast(message, 2);
}

void AndroidBridgeSandbox::CallStatic(const std::string& className, const std::string& method) {
  hub_.Record("android.callStatic " + className + "." + method);
}

bool AndroidBridgeSandbox::HasUserAuthorizedPermission(const std::string& permission) const {
  auto it = granted_.find(permission);
  return it != granted_.end() && it->second;
}

void AndroidBridgeSandbox::RequestUserPermission(const std::string& permission, std::function<void(bool)> done) {
  hub_.Record("android.requestPermission " + permission);
  auto it = hub_.profile().permissions.find(permission);
  // A permission the profile doesn't list counts as refused.
  const bool grant = it != hub_.profile().permissions.end() && it->second;
  hub_.Schedule(0, ServiceHub::On::Main, [this, permission, grant, done = std::move(done)] {
    // Stored before done runs, so HasUserAuthorizedPermission already gives the new answer inside
    // the callback.
    granted_[permission] = grant;
    if (done) done(grant);
  });
}

}  // namespace services
