#pragma once
// Google Play in-app update.
#include <functional>

namespace services {

class UpdateClient {
 public:
  virtual ~UpdateClient() = default;
  /// `done(updateAvailable)` runs on the main thread.
  virtual void GetAppUpdateInfo(std::function<void(bool updateAvailable)> done) = 0;
  /// Shows the immediate-update dialog; `done(accepted)` runs on the main thread.
  virtual void StartUpdate(std::function<void(bool accepted)> done) = 0;
};

}  // namespace services
