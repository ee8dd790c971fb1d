#pragma once
// Reminder notifications: at start, asks for the notification permission and schedules
// three reminders 24, 48 and 72 hours ahead on the "Notif1" channel.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace sdk {

class NotificationManager : public engine::Component {
 public:
  /// Reminder texts; each reminder draws one title and one message.
  std::vector<std::string> messages, titles;

  void OnStarted() override;
};

}  // namespace sdk
