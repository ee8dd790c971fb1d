// The level-based review prompt: the review system's switch, the stored answer, the
// level match, and the store flow or the game's own dialog.
#include <gtest/gtest.h>

#include "tests/sdk/PromptWorld.h"

namespace sdk {
namespace {

using testing::PromptWorld;
using testing::SdkWorld;

// One row: the switch, stored answer, asked level and bypass that go in, then the return value,
// the log line and which dialog opens. A refused row opens neither dialog, and an accepted one
// opens exactly one, picked by byPass.
struct HookCase {
  const char* name;
  bool enabled;
  int userhasreviewed;
  int level;
  bool byPass;
  bool result;
  const char* line;
  bool storeFlow, ownDialog;
};

TEST(ReviewHooks, ShowRateUsDialog) {
  const HookCase cases[] = {
      {"disabled", false, 0, 3, true, false, "Vantor: Review System is Disabled.", false, false},
      {"already reviewed", true, 1, 3, true, false, "Vantor: Cannot Show Review, Already done by User.", false, false},
      {"other level", true, 0, 2, true, false, "Vantor: Level Not Matched.Rating Dialog will not be shown.2/3", false,
       false},
      {"store flow", true, 0, 3, true, true, "Vantor: Level Matched.Trying to Show Rating Dialog", true, false},
      {"own dialog", true, 0, 3, false, true, "Vantor: Level Matched.Trying to Show Rating Dialog", false, true},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    PromptWorld world;
    world.StartPrompts(c.enabled);
    if (c.enabled) {
      ASSERT_TRUE(world.LoadTicket());
    }
    // The rows' levels are compared with this 3: level 2 is refused and logged as "2/3", the asked
    // level before the configured one.
    world.vantor->UserReviewLevelNo = 3;
    world.vantor->byPassCutomRateUsDialog = c.byPass;
    world.vantor->setUserReviewValue(c.userhasreviewed);
    // Start-up has logged by now, so the exact counts below need an empty log.
    engine::Log::ClearRecords();
    EXPECT_EQ(world.vantor->ShowRateUsDialog(c.level), c.result);
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    // This line comes before the stored-answer and level gates, so the enabled rows that are
    // refused write it too.
    EXPECT_EQ(SdkWorld::Count("Vantor: Review System is Enabled. Starting Review Logic."), c.enabled ? 1u : 0u);
    // The store flow is launched on a later frame than the call, so checking it at once would miss
    // it.
    world.Run(0.5);
    EXPECT_EQ(world.Called("review.launchFlow"), c.storeFlow);
    EXPECT_EQ(world.container->activeSelf(), c.ownDialog);
  }
}

// A request for the store flow is carried to the next frame, made once, and needs a ticket.
TEST(ReviewHooks, OpenReviewDialogByGoogleOnTheNextFrame) {
  for (bool ticket : {true, false}) {
    SCOPED_TRACE(ticket ? "ticket loaded" : "no ticket");
    PromptWorld world;
    world.StartPrompts(true);
    if (ticket) {
      ASSERT_TRUE(world.LoadTicket());
    }
    engine::Log::ClearRecords();
    world.vantor->openReviewDialogByGoogle();
    // The call only raises the flag. The next frame lowers it and acts, with or without a ticket,
    // so a request that finds no ticket is dropped and not retried.
    EXPECT_TRUE(world.vantor->flg_openGoogleReviewDialog);
    EXPECT_FALSE(world.Called("review.launchFlow"));
    world.Frame();
    EXPECT_FALSE(world.vantor->flg_openGoogleReviewDialog);
    EXPECT_EQ(world.Called("review.launchFlow"), ticket);
    EXPECT_EQ(SdkWorld::Count("Vantor: inAppReviewDialog: Review Manager is Null"), ticket ? 0u : 1u);
    // Holds in both rows: app-open ads stay paused even when no flow was launched.
    EXPECT_TRUE(world.vantor->isOpenAdsPaused());
  }
}

// initVantor loads the review data; the configuration's switch decides whether it may.
TEST(ReviewHooks, InitVantorLoadsTheReviewData) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    PromptWorld world;
    world.StartPrompts(enabled);
    world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
    world.Run(1);
    // The ticket must be present exactly when the switch is on; when off, no request reaches the
    // service at all.
    EXPECT_EQ(world.review->_playReviewInfo, enabled);
    EXPECT_EQ(world.Called("review.requestFlow"), enabled);
    EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Show inApp Review its Disabled."), enabled ? 0u : 1u);
  }
}

}  // namespace
}  // namespace sdk
