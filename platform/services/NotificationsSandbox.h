#pragma once
// Local notifications: channels and scheduled notifications, kept for inspection; the
// profile can make cancelling or sending throw.
#include "platform/services/NotificationsClient.h"

namespace services {

class ServiceHub;

class NotificationsSandbox final : public NotificationsClient {
 public:
  explicit NotificationsSandbox(ServiceHub& hub) : hub_(hub) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const ScheduledNotification& n) override;
  void CancelAllScheduledNotifications() override;
  std::vector<ScheduledNotification> scheduled() const override { return scheduled_; }
  std::vector<NotificationChannel> channels() const override { return channels_; }

 private:
  ServiceHub& hub_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  int nextId_ = 1;
};

}  // namespace services
