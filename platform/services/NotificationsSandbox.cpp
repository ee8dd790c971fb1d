#include "platform/services/NotificationsSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void NotificationsSandbox::RegisterChannel(const std::string& id, const std::string& name, const std::string&) {
  hub_.Record("notifications.registerChannel " + id);
  channels_[id] = name;
}

bool NotificationsSandbox::SendNotification(const ScheduledNotification& n) {
  if (!channels_.contains(n.channel)) return false;
  hub_.Record("notifications.send " + n.channel + " \"" + n.title + "\"");
  scheduled_.push_back(n);
  return true;
}

void NotificationsSandbox::CancelAllScheduledNotifications() {
  hub_.Record("notifications.cancelAll");
  scheduled_.clear();
}

}  // namespace services
