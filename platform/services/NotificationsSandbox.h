#pragma once
// Local notifications: channels and scheduled notifications, kept for inspection.
#include <map>

#include "platform/services/NotificationsClient.h"

namespace services {

class ServiceHub;

class NotificationsSandbox final : public NotificationsClient {
 public:
  explicit NotificationsSandbox(ServiceHub& hub) : hub_(hub) {}
  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
  bool SendNotification(const ScheduledNotification& n) override;
  void CancelAllScheduledNotifications() override;
  std::vector<ScheduledNotification> scheduled() const override { return scheduled_; }

 private:
  ServiceHub& hub_;
  std::map<std::string, std::string> channels_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace services
