// Local notifications: the three reminders on "Notif1", the daily reminder on
// "DailyNotification", the notification permission, their order and their failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Time.h"
#include "sdk/DailyNotification.h"
#include "sdk/NotificationManager.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// Serves as the key of the profile's answer and as the tail of the recorded request, so both uses
// must keep the same spelling.
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// The two lists differ in length, so titles and messages cannot be paired by index; the reminder
// test accepts any entry of each.
const std::vector<std::string> kTitles{"Title A", "Title B", "Title C"};
const std::vector<std::string> kMessages{"Message A", "Message B"};

// A started SDK with no notification component yet. Each test adds the reminders and the daily
// notification in the order it needs, then runs a frame in which they create channels, ask for the
// permission and schedule.
class NotificationWorld : public SdkWorld {
 public:
  explicit NotificationWorld(const services::ServiceProfile& profile = services::ServiceProfile::Default())
      : SdkWorld(profile) {
    Start();
  }
  void AddReminders() {
    auto* m = engine.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    m->titles = kTitles;
    m->messages = kMessages;
  }
  // The name is a parameter so that Order can place a second daily component on another object.
  void AddDaily(const std::string& name = "DailyNotification") {
    auto* d = engine.CreateObject(name).AddComponent<DailyNotification>();
    d->Hours = 6;
    d->MessageText = "Come back and drive";
  }
  services::NotificationsClient& notifications() { return services::Services().notifications(); }
  // Finds a channel by id, or gives null if there is none. The pointer leads into channels_, a
  // member copy of the client's list, so it outlives the call but is good only until the next call
  // replaces that copy.
  const services::NotificationChannel* Channel(const std::string& id) {
    channels_ = notifications().channels();
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
  }

 private:
  std::vector<services::NotificationChannel> channels_;
};

struct ChannelCase {
  const char* id;
  const char* name;
  const char* description;
  int importance;
};

TEST(Notifications, Channels) {
  const ChannelCase cases[] = {
      {"Notif1", "playreminder", "Reminds the player to play this game.", 4},
      {"DailyNotification", "DailyNotificationCH", "Generic notifications", 3},
  };
  NotificationWorld world;
  world.AddDaily();
  world.AddReminders();
  world.Frame();
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.id);
    const services::NotificationChannel* channel = world.Channel(c.id);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->name, c.name);
    EXPECT_EQ(channel->description, c.description);
    EXPECT_EQ(channel->importance, c.importance);
  }
}

// Three reminders 24, 48 and 72 hours ahead, each with a title and a message from the lists.
TEST(Notifications, RemindersOnNotif1) {
  NotificationWorld world;
  // Read before the components run, so the fire times can be compared with the moment of
  // scheduling; the checks allow one second of difference.
  const double now = engine::Time::utcNow();
  world.AddReminders();
  world.Frame();
  const auto scheduled = world.notifications().scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const services::ScheduledNotification& n = scheduled[i];
    EXPECT_EQ(n.channel, "Notif1");
    // Index 0 is due after 86400 seconds, index 1 after 172800 and index 2 after 259200, so the
    // list must also be in order of fire time.
    EXPECT_NEAR(n.fireTimeUtc - now, 24.0 * 3600 * (i + 1), 1);
    EXPECT_NE(std::find(kTitles.begin(), kTitles.end(), n.title), kTitles.end());
    EXPECT_NE(std::find(kMessages.begin(), kMessages.end(), n.text), kMessages.end());
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    // Each reminder fires once, unlike the daily one, which carries a repeat interval.
    EXPECT_EQ(n.repeatIntervalSeconds, 0);
  }
}

// The daily reminder: the product name and the message, every Hours hours under its own id.
TEST(Notifications, DailyReminder) {
  NotificationWorld world;
  const double now = engine::Time::utcNow();
  world.AddDaily();
  world.Frame();
  const auto scheduled = world.notifications().scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  const services::ScheduledNotification& n = scheduled[0];
  EXPECT_EQ(n.channel, "DailyNotification");
  EXPECT_EQ(n.id, 1234);
  EXPECT_EQ(n.title, "City Drive");
  EXPECT_EQ(n.text, "Come back and drive");
  EXPECT_NEAR(n.fireTimeUtc - now, 6 * 3600.0, 1);
  // Hours = 6 gives 21600 seconds, used both as the delay to the first firing and as the interval
  // between repeats.
  EXPECT_EQ(n.repeatIntervalSeconds, 6 * 3600.0);
  // The cancel step runs and logs even though nothing had been scheduled in this world.
  EXPECT_EQ(SdkWorld::Count("Vantor: Notification: Daily Notification Canceled."), 1u);
  EXPECT_EQ(SdkWorld::Count("Vantor: Notification: Scheduled Success."), 1u);
}

// The daily reminder runs once a run and cancels whatever was scheduled before it.
TEST(Notifications, Order) {
  struct OrderCase {
    const char* name;
    bool dailyFirst;
    size_t scheduled;
  };
  // With the reminders first, the daily one cancels all three and leaves only itself: 1. With the
  // daily first, its cancel comes before the reminders exist, so 1 + 3 = 4 remain.
  const OrderCase cases[] = {{"reminders, then daily", false, 1}, {"daily, then reminders", true, 4}};
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    NotificationWorld world;
    if (c.dailyFirst) world.AddDaily();
    world.AddReminders();
    // This frame lets the components added so far do their scheduling; without it the reminders of
    // the first row would not yet be there to cancel.
    world.Frame();
    if (!c.dailyFirst) world.AddDaily();
    // A second daily component in the same run must add nothing and cancel nothing. If it ran its
    // cancel, the second row would lose its reminders, and the success line would be logged twice.
    world.AddDaily("SecondDailyNotification");
    world.Frame();
    EXPECT_EQ(world.notifications().scheduled().size(), c.scheduled);
    EXPECT_EQ(SdkWorld::Count("Vantor: Notification: Scheduled Success."), 1u);
  }
}

// Both ask for the notification permission unless it is granted.
TEST(Notifications, Permission) {
  struct PermissionCase {
    const char* name;
    bool granted;  // by the profile, when asked
  };
  const std::string request = std::string("android.requestPermission ") + kPermission;
  for (const PermissionCase& c : {PermissionCase{"granted", true}, PermissionCase{"refused", false}}) {
    SCOPED_TRACE(c.name);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.permissions[kPermission] = c.granted;
    NotificationWorld world(profile);
    world.AddReminders();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(world.Called(request));
    EXPECT_EQ(services::Services().android().HasUserAuthorizedPermission(kPermission), c.granted);
    // Marks the end of the calls recorded so far, so that the first request is left out of the
    // count below.
    const size_t asked = services::Services().calls().size();
    world.AddReminders();
    world.Frame();
    const auto calls = services::Services().calls();
    const size_t askedAgain = std::count(calls.begin() + static_cast<long>(asked), calls.end(), request);
    // A new component asks again after a refusal, exactly once, and stays silent once the
    // permission is granted.
    EXPECT_EQ(askedAgain, c.granted ? 0u : 1u);
  }
}

// Failures of the platform are caught and logged with the step they broke.
TEST(Notifications, Failures) {
  struct FailureCase {
    const char* name;
    const char* cancelError;
    const char* sendError;
    const char* line;
    size_t scheduled;
  };
  // The two steps fail separately. A refused cancel is logged and the notification is still
  // scheduled, giving 1; a refused send leaves nothing scheduled, giving 0.
  const FailureCase cases[] = {
      {"cancel throws", "cancel refused", "", "Vantor: Notification: Exception in Scheduling...cancel refused", 1},
      {"send throws", "", "send refused", "Vantor: Notification: Exception in Creating...send refused", 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.notifications.cancelError = c.cancelError;
    profile.notifications.sendError = c.sendError;
    NotificationWorld world(profile);
    world.AddDaily();
    world.Frame();
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    EXPECT_EQ(world.notifications().scheduled().size(), c.scheduled);
    // The success line follows the send, so its count equals the number scheduled: 1 after a
    // failed cancel, 0 after a failed send.
    EXPECT_EQ(SdkWorld::Count("Vantor: Notification: Scheduled Success."), c.scheduled);
  }
}

}  // namespace
}  // namespace sdk
