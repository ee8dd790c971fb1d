#include "platform/services/UpdateSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void UpdateSandbox::GetAppUpdateInfo(std::function<void(bool)> done) {
  hub_.Record("update.getInfo");
  const bool available = hub_.profile().update.updateAvailable;
  hub_.Schedule(hub_.profile().update.latency, ServiceHub::On::Main,
                [available, done = std::move(done)] { done(available); });
}

void UpdateSandbox::StartUpdate(std::function<void(bool)> done) {
  hub_.Record("update.start");
  engine::Overlay o;
  o.kind = "dialog";
  o.title = "Update available";
  o.body = "A new version of City Drive is available.";
  o.buttons = {"Update", "No thanks"};
  o.autoCloseAfter = 2;
  o.autoButton = 1;
  o.onClosed = [done = std::move(done)](int button) {
    if (done) done(button == 0);
  };
  hub_.engine().overlays().Show(std::move(o));
}

}  // namespace services
