#pragma once
// One repeating daily reminder, scheduled once per run in place of any scheduled before.
#include <string>

#include "platform/engine/Component.h"

namespace sdk {

class DailyNotification : public engine::Component {
 public:
  std::string channelID = "DailyNotification";
  std::string channelName = "DailyNotificationCH";
  int NotificationID = 1234;
  /// Hours until the reminder, and between repeats.
  int Hours = 24;
  std::string MessageText;
  /// The title: the application's product name.
  std::string productName = "City Drive";
  /// Scheduled in this run (of the running engine).
  static bool& isOnceDone();

  void OnStarted() override;
};

}  // namespace sdk
