// The Google Play in-app update that initVantor starts: each outcome of the check, the
// player's answer and the completion, with the app-open-ad pause around the update.
#include <gtest/gtest.h>

#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// One row sets what the update service answers and what the run must then show; the log lines
// listed are each expected exactly once.
struct UpdateCase {
  const char* name;
  bool forceUpdate;
  std::string infoError;
  bool available;
  // A value of -1 means unknown, and the expected log line then has a blank where the number of
  // days would be.
  int stalenessDays;
  int priority;
  bool accepted;
  std::vector<const char*> lines;
  // Also the expected answer to whether a flexible update was started, so a row cannot expect one
  // without the other.
  bool pausedDuringUpdate;
  bool restarted;
};

TEST(InAppUpdate, CheckAndUpdate) {
  const UpdateCase cases[] = {
      {"disabled", false, "", true, 3, 2, true, {"Vantor: App Update is Disabled."}, false, false},
      {"check fails",
       true,
       "ErrorApiNotAvailable",
       true,
       3,
       2,
       true,
       {"Vantor: App Update Check Failed with Error: ErrorApiNotAvailable"},
       false,
       false},
      {"no update", true, "", false, 3, 2, true, {"Vantor: App Update Check is Successful. No Update Available."}, false,
       false},
      {"declined",
       true,
       "",
       true,
       3,
       2,
       false,
       {"Vantor: App Update Check is Successful.Starting Update Logic with Staneless Days: 3 and Priroty: 2",
        "Vantor: App Update Started.", "Vantor: App Update Finished.",
        "Vantor: Update Failed with Error: ErrorDownloadNotPresent"},
       true,
       false},
      {"accepted, staleness unknown",
       true,
       "",
       true,
       -1,
       5,
       true,
       {"Vantor: App Update Check is Successful.Starting Update Logic with Staneless Days:  and Priroty: 5",
        "Vantor: App Update Started.", "Vantor: App Update Finished."},
       true,
       true},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.update.infoError = c.infoError;
    profile.update.updateAvailable = c.available;
    profile.update.stalenessDays = c.stalenessDays;
    profile.update.priority = c.priority;
    profile.update.accepted = c.accepted;
    SdkWorld world(profile);
    Vantor* v = world.Start();
    // Set before initVantor, which makes the update check only when this flag is on.
    v->EnableForceUpdate = c.forceUpdate;
    // Drops the start-up records so that the counts below cover only what initVantor sets off.
    engine::Log::ClearRecords();
    v->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
    // No frame has run since initVantor, so the check must be requested within that call.
    EXPECT_EQ(world.Called("update.getInfo"), c.forceUpdate);
    // Sticky over about 480 steps (8 s at 60 per second), so a pause seen in a single frame is
    // enough; the first sample comes before any frame runs.
    bool pausedSeen = false;
    for (double t = 0; t < 8; t += 1.0 / 60) {
      pausedSeen |= v->isOpenAdsPaused();
      world.Frame();
    }
    EXPECT_EQ(pausedSeen, c.pausedDuringUpdate);
    for (const char* line : c.lines) EXPECT_EQ(SdkWorld::Count(line), 1u) << line;
    EXPECT_EQ(world.Called("update.start flexible"), c.pausedDuringUpdate);
    EXPECT_EQ(world.engine.application().quitRequested, c.restarted);
    // Only the declined row gets here: 8 s of frames plus 15 s makes 23 s, enough if completion
    // began within the loop.
    if (c.pausedDuringUpdate && !c.restarted) {
      // The pause lifts 15 s after the completion step starts.
      world.Run(15);
      EXPECT_FALSE(v->isOpenAdsPaused());
    }
  }
}

}  // namespace
}  // namespace sdk
