#pragma once
// The Android side: toasts, static calls into Java classes and permissions.
#include <functional>
#include <string>

namespace services {

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  /// A short toast on the activity's UI thread (drawn by the window, logged headless).
  virtual void ShowToast(const std::string& message) = 0;
  virtual void CallStatic(const std::string& className, const std::string& method) = 0;
  virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
  /// `done(granted)` runs on the main thread.
  virtual void RequestUserPermission(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

}  // namespace services
