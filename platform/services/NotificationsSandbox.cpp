/*
 * Keeps channels and scheduled notifications in two vectors for later inspection. A channel has to
 * be registered before anything is sent to it, and a send or cancel that throws leaves both lists
 * as they were.
 */
#include "platform/services/NotificationsSandbox.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services/ServiceHub.h"

namespace services {

void NotificationsSandbox::RegisterChannel(const NotificationChannel& channel) {
  hub_.Record("notifications.registerChannel " + channel.id);
  // Registering an existing channel again updates it, as on Android.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

int NotificationsSandbox::SendNotification(const ScheduledNotification& n) {
  const std::string& error = hub_.profile().notifications.sendError;
  // Thrown before the call is recorded, so a refused send does not appear in the hub's log.
  if (!error.empty()) throw std::runtime_error(error);
  if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == n.channel; }))
    throw std::runtime_error("Notification channel " + n.channel + " is not registered");
  hub_.Record("notifications.send " + n.channel + " \"" + n.title + "\"");
  ScheduledNotification kept = n;
  // Two sends with id -1 get ids 1 and 2; id 0 is not negative and is kept as given.
  if (kept.id < 0) kept.id = nextId_++;
  // An explicit id replaces the notification scheduled under it.
  std::erase_if(scheduled_, [&](const auto& s) { return s.id == kept.id; });
  // A replacement goes to the end, so the list follows the order of sending, not ids or fire
  // times.
  scheduled_.push_back(kept);
  return kept.id;
}

void NotificationsSandbox::CancelAllScheduledNotifications() {
  const std::string& error = hub_.profile().notifications.cancelError;
  if (!error.empty()) throw std::runtime_error(error);
  hub_.Record("notifications.cancelAll");
  scheduled_.clear();
}

}  // namespace services
