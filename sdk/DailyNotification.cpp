/*
 * Asks for the notification permission, registers a channel and replaces the scheduled
 * notifications with one repeating reminder, all once per engine run.
 */
#include "sdk/DailyNotification.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
void Log(const std::string& message) {
  if (Vantor* v = Vantor::Instance()) v->log(message);
}
struct Scheduled {
  bool done = false;
};
}  // namespace

// The flag lives in the engine's context, so it is shared by all instances of this component and
// starts false for a new engine.
bool& DailyNotification::isOnceDone() { return engine::Engine::Get().context().get<Scheduled>().done; }

void DailyNotification::OnStarted() {
  if (isOnceDone()) return;
  // Set before the work starts, so a failure below is not retried in this run.
  isOnceDone() = true;
  services::ServiceHub& hub = services::Services();
  hub.android().RequestUserPermission("android.permission.POST_NOTIFICATIONS", {});
  try {
    hub.notifications().RegisterChannel({channelID, channelName, "Generic notifications", 3});
  } catch (const std::exception& e) {
    Log(std::string("Notification: Exception in Creating...") + e.what());
    // Without its channel the reminder is not scheduled, whereas a failed cancel below is logged
    // and scheduling goes on.
    return;
  }
  try {
    hub.notifications().CancelAllScheduledNotifications();
    Log("Notification: Daily Notification Canceled.");
  } catch (const std::exception& e) {
    Log(std::string("Notification: Exception in Scheduling...") + e.what());
  }
  try {
    services::ScheduledNotification n;
    n.channel = channelID;
    n.title = productName;
    n.text = MessageText;
    // With Hours at 24 the first reminder fires 86400 seconds from now and repeats at the same
    // interval.
    n.fireTimeUtc = engine::Time::utcNow() + Hours * 3600.0;
    n.repeatIntervalSeconds = Hours * 3600.0;
    n.id = NotificationID;
    hub.notifications().SendNotification(n);
    Log("Notification: Scheduled Success.");
  } catch (const std::exception& e) {
    Log(std::string("Notification: Exception in Creating...") + e.what());
  }
}

}  // namespace sdk
