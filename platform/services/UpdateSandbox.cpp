/*
 * Plays an in-app update from the profile's values, with answers delivered through the hub's
 * main-thread schedule. StartUpdate returns a request that the caller watches; the dialog's
 * answer, then the download, finish it. A finished download sets downloaded_, which CompleteUpdate
 * needs before it ends the run.
 */
#include "platform/services/UpdateSandbox.h"

#include "platform/engine/Device.h"
#include "platform/services/ServiceHub.h"

namespace services {

void UpdateSandbox::GetAppUpdateInfo(std::function<void(const std::string&, const AppUpdateInfo&)> done) {
  hub_.Record("update.getInfo");
  const ServiceProfile::Update& u = hub_.profile().update;
  AppUpdateInfo info;
  if (u.infoError.empty()) {
    info.updateAvailable = u.updateAvailable;
    // A staleness of -1 leaves the optional empty, meaning unknown.
    if (u.updateAvailable && u.stalenessDays >= 0) info.clientVersionStalenessDays = u.stalenessDays;
    info.updatePriority = u.updateAvailable ? u.priority : 0;
  }
  hub_.Schedule(u.latency, ServiceHub::On::Main,
                [error = u.infoError, info, done = std::move(done)] { done(error, info); });
}

std::shared_ptr<const AppUpdateRequest> UpdateSandbox::StartUpdate(const AppUpdateInfo& info,
                                                                   const AppUpdateOptions& options) {
  hub_.Record(std::string("update.start ") + (options.flexible ? "flexible" : "immediate"));
  auto request = std::make_shared<AppUpdateRequest>();
  // Each copy shares ownership of the request, so it can still be written after the caller lets go
  // of it.
  auto finish = [request](std::string error) {
    request->error = std::move(error);
    request->isDone = true;
  };
  if (!info.updateAvailable) {
    hub_.Schedule(0, ServiceHub::On::Main, [finish] { finish("ErrorUpdateUnavailable"); });
    return request;
  }
  const ServiceProfile::Update& u = hub_.profile().update;
  engine::Overlay o;
  o.kind = "dialog";
  o.title = "Update available";
  o.body = "A new version of City Drive is available.";
  o.buttons = {"Update", "No thanks"};
  o.autoCloseAfter = 2;
  // Index into buttons: 0 is Update, 1 is No thanks.
  o.autoButton = u.accepted ? 0 : 1;
  o.onClosed = [this, finish, download = u.downloadSeconds](int button) {
    // Any answer but Update counts as a refusal.
    if (button != 0) {
      finish("ErrorUserCanceled");
      return;
    }
    hub_.Schedule(download, ServiceHub::On::Main, [this, finish] {
      // Set before the request is marked done, so a caller that sees isDone can complete the
      // update.
      downloaded_ = true;
      finish("");
    });
  };
  hub_.engine().overlays().Show(std::move(o));
  return request;
}

void UpdateSandbox::CompleteUpdate(std::function<void(const std::string&)> done) {
  hub_.Record("update.complete");
  // On this path done is not called, because the app quits.
  if (downloaded_) {
    engine::Application::Quit("App update installed: restarting into the new version");
    return;
  }
  hub_.Schedule(0, ServiceHub::On::Main, [done = std::move(done)] { done("ErrorDownloadNotPresent"); });
}

}  // namespace services
