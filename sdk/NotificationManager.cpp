/*
 * Requests the notification permission if it is missing, registers a channel and schedules one
 * reminder for each of the next three days, in a single pass at start. The pass does not wait for
 * the permission answer.
 */
#include "sdk/NotificationManager.h"

#include <exception>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr double kHour = 3600;

// `texts` must not be empty, which OnStarted checks first. The size itself is passed as the upper
// bound, so this relies on Range excluding it.
const std::string& Pick(const std::vector<std::string>& texts) {
  return texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
}
}  // namespace

void NotificationManager::OnStarted() {
  services::ServiceHub& hub = services::Services();
  if (!hub.android().HasUserAuthorizedPermission(kPermission)) hub.android().RequestUserPermission(kPermission, {});
  try {
    // The channel exists before anything is sent on it.
    hub.notifications().RegisterChannel({"Notif1", "playreminder", "Reminds the player to play this game.", 4});
    // With either list empty the channel is still registered, but no reminder is scheduled.
    if (titles.empty() || messages.empty()) return;
    const double now = engine::Time::utcNow();
    for (int day = 1; day <= 3; ++day) {
      services::ScheduledNotification n;
      n.channel = "Notif1";
      n.title = Pick(titles);
      n.text = Pick(messages);
      n.smallIcon = "icon_0";
      n.largeIcon = "icon_1";
      // Each offset counts from the same `now`: day 2 gives 24 * 3600 * 2 = 172800 s.
      n.fireTimeUtc = now + 24 * kHour * day;
      hub.notifications().SendNotification(n);
    }
  } catch (const std::exception& e) {
    if (Vantor* v = Vantor::Instance()) v->log(std::string("Notification: Exception in Creating...") + e.what());
  }
}

}  // namespace sdk
