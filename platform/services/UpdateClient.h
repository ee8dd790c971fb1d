#pragma once
// Google Play in-app update: get the update information, start an update with it, and
// complete a downloaded update. Errors are reported by their Play Core names
// ("ErrorUpdateUnavailable", "ErrorUserCanceled", ...); an empty name means no error.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

struct AppUpdateInfo {
  bool updateAvailable = false;
  std::optional<int> clientVersionStalenessDays;  // unknown when empty
  int updatePriority = 0;
};

struct AppUpdateOptions {
  bool flexible = true;  // false: an immediate update
  bool allowAssetPackDeletion = false;
};

/// A running update; written on the main thread by the client.
struct AppUpdateRequest {
  bool isDone = false;
  std::string error;
};

class UpdateClient {
 public:
  virtual ~UpdateClient() = default;
  /// `done(error, info)` runs on the main thread.
  virtual void GetAppUpdateInfo(std::function<void(const std::string& error, const AppUpdateInfo& info)> done) = 0;
  /// Shows the update dialog; the request is done once the update is downloaded, declined or failed.
  virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                              const AppUpdateOptions& options) = 0;
  /// Installs a downloaded update and restarts the app; `done(error)` runs on the main thread only when that fails.
  virtual void CompleteUpdate(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace services
