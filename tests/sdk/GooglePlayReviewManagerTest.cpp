// The Google Play in-app review flow: loading a ticket, launching with it once, and each
// error path with its log line and event.
#include <gtest/gtest.h>

#include "tests/sdk/PromptWorld.h"

namespace sdk {
namespace {

using testing::PromptWorld;
using testing::SdkWorld;

struct ReviewCase {
  const char* name;
  bool enabled, requestSucceeds, launchSucceeds;
  bool shown;                       // ShowRateUsDialog's answer
  std::vector<const char*> lines;   // log lines, each once
  const char* event;                // the review event, or null
};

TEST(GooglePlayReviewManager, LoadAndLaunch) {
  const ReviewCase cases[] = {
      {"disabled", false, true, true, false, {"Vantor: Cannot Show inApp Review its Disabled."}, nullptr},
      {"request fails",
       true,
       false,
       true,
       false,
       {"Vantor: inAppReviewDialog Error While Loading.: ErrorRequestingFlow",
        "Vantor: inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown once."},
       nullptr},
      {"shown",
       true,
       true,
       true,
       true,
       {"Vantor: inAppReviewDialog: Tyring to launch Review Dialog.", "Vantor: inAppReviewDialog Showing"},
       "inAppReviewDialogShown"},
      {"launch fails",
       true,
       true,
       false,
       true,
       {"Vantor: inAppReviewDialog: Tyring to launch Review Dialog.",
        "Vantor: inAppReviewDialog Error While Showing..: ErrorLaunchingFlow"},
       "inAppReviewDialogFailed"},
  };
  for (const ReviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.review.requestSucceeds = c.requestSucceeds;
    profile.review.launchSucceeds = c.launchSucceeds;
    PromptWorld world(profile);
    world.StartPrompts(c.enabled);
    engine::Log::ClearRecords();
    world.review->loadData();
    world.Run(1);
    EXPECT_EQ(world.review->_playReviewInfo, c.enabled && c.requestSucceeds);
    EXPECT_EQ(world.review->ShowRateUsDialog(), c.shown);
    EXPECT_EQ(world.vantor->isOpenAdsPaused(), c.enabled);
    world.Run(3);
    for (const char* line : c.lines) EXPECT_EQ(SdkWorld::Count(line), c.enabled ? 1u : 2u) << line;
    for (const char* event : {"inAppReviewDialogShown", "inAppReviewDialogFailed"})
      EXPECT_EQ(world.Events(event, "firebase"), c.event && std::string(c.event) == event ? 1u : 0u) << event;
    // One ticket serves one launch.
    EXPECT_FALSE(world.review->_playReviewInfo);
    EXPECT_FALSE(world.review->ShowRateUsDialog());
  }
}

// The pause of the app-open ads ends 15 seconds after the launch.
TEST(GooglePlayReviewManager, AppOpenAdsComeBackAfterTheLaunch) {
  PromptWorld world;
  world.StartPrompts(true);
  ASSERT_TRUE(world.LoadTicket());
  ASSERT_TRUE(world.review->ShowRateUsDialog());
  world.Run(14);
  EXPECT_TRUE(world.vantor->isOpenAdsPaused());
  world.Run(4);
  EXPECT_FALSE(world.vantor->isOpenAdsPaused());
}

// A new instance takes over only when none is live.
TEST(GooglePlayReviewManager, InstanceIsTheFirstLiveOne) {
  PromptWorld world;
  world.StartPrompts(true);
  auto* second = world.engine.CreateObject("SecondReview").AddComponent<GooglePlayReviewManager>();
  world.Frame();
  EXPECT_EQ(GooglePlayReviewManager::Instance(), world.review);
  world.engine.Destroy(world.review->object());
  world.Frame();
  EXPECT_EQ(GooglePlayReviewManager::Instance(), second);
}

}  // namespace
}  // namespace sdk
