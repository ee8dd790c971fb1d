#pragma once
// Android local notifications with channels.
#include <string>
#include <vector>

namespace services {

struct ScheduledNotification {
  std::string channel, title, text;
  double fireTimeUtc = 0;  // seconds since 1970
};

class NotificationsClient {
 public:
  virtual ~NotificationsClient() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
  /// False when the channel is not registered.
  virtual bool SendNotification(const ScheduledNotification& n) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual std::vector<ScheduledNotification> scheduled() const = 0;
};

}  // namespace services
