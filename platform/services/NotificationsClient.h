#pragma once
// Android local notifications with channels. Like the real client, a failing call throws
// (std::runtime_error with the platform's message).
#include <string>
#include <vector>

namespace services {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;  // 3 default, 4 high
};

struct ScheduledNotification {
  std::string channel, title, text;
  std::string smallIcon, largeIcon;
  double fireTimeUtc = 0;           // seconds since 1970
  double repeatIntervalSeconds = 0;  // 0: once
  int id = -1;                       // negative: the client picks one
};

class NotificationsClient {
 public:
  virtual ~NotificationsClient() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules it and returns its id (the explicit one when given); throws when the channel is not registered.
  virtual int SendNotification(const ScheduledNotification& n) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual std::vector<ScheduledNotification> scheduled() const = 0;
  virtual std::vector<NotificationChannel> channels() const = 0;
};

}  // namespace services
