// App-open ads at the edges of their rules, on both controllers: the 30-second spacing
// after the last full-screen ad, and each controller's own 4-hour limit on a held ad with
// the network's expiry out of the way.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// A session number of 0 keeps the session gate from refusing a resume ad, which leaves the spacing
// as the deciding rule. The same document serves both controllers.
constexpr const char* kResumeAnyTime =
    R"({"OpenAds":{"OpenAd":{"Network":2,"ShowOnResume":true,"ResumeOpenAdSessionNumber":0}}})";

void Start(SdkWorld& world) {
  world.Start([&](Vantor& v) { testing::AddAdManagers(world.engine, v, {.openAds = true}); });
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  ASSERT_TRUE(world.RunUntil([&] { return world.engine.scenes().activeSceneName() == "Loading"; }, 15));
  world.Run(2);
  // Replaced last, once start-up has reached the menu and settled, so the tests run on this
  // document and not on the one start-up used.
  PlaceholderReader::Instance().root = Root::Parse(kResumeAnyTime);
}

// Network 2 is the AdMob controller, any other number the MAX one. The cast gives both branches of
// the conditional a common pointer type.
OpenAdController* Controller(int network) {
  return network == 2 ? static_cast<OpenAdController*>(AdmobOpenAds::Instance()) : MaxOpenAds::Instance();
}

TEST(OpenAdEdges, ResumeSpacingIsMoreThanThirtySeconds) {
  // The limit itself is refused: 30 seconds is still too soon, 30.1 is enough.
  struct Case {
    double sinceLastAd;
    bool allowed;
  } cases[] = {{29.9, false}, {30, false}, {30.1, true}, {3600, true}};
  for (int network : {2, 1}) {
    SdkWorld world;
    Start(world);
    OpenAdController* c = Controller(network);
    ASSERT_NE(c, nullptr);
    for (const Case& row : cases) {
      SCOPED_TRACE(std::to_string(network) + ": " + std::to_string(row.sinceLastAd) + " s");
      // The last ad is moved into the past instead of running the clock, so no frame passes and
      // the boundary stays exact.
      world.vantor->lastAdShownTime = engine::Time::utcNow() - row.sinceLastAd;
      EXPECT_EQ(c->shouldShowOpenAdOnAppStateChanged(), row.allowed);
    }
  }
}

TEST(OpenAdEdges, AHeldAdLastsLessThanFourHours) {
  struct Case {
    double heldFor;
    // In seconds the rows are 14340, 14400 and 14460; an ad held for exactly four hours already
    // counts as expired.
    bool available;
  } cases[] = {{4 * 3600 - 60, true}, {4 * 3600, false}, {4 * 3600 + 60, false}};
  for (int network : {2, 1}) {
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.admob.appOpen.expiresAfter = p.max.appOpen.expiresAfter = 1e9;  // the controllers' own rule alone
    SdkWorld world(p);
    Start(world);
    OpenAdController* c = Controller(network);
    ASSERT_NE(c, nullptr);
    c->LoadOpenAds();
    world.Run(2);
    // Shows that an ad is really held, so a false in the rows below comes from its age and not
    // from a missing ad.
    ASSERT_TRUE(c->IsOpenAdAvailable()) << network << ": a fresh ad";
    for (const Case& row : cases) {
      SCOPED_TRACE(std::to_string(network) + ": held " + std::to_string(row.heldFor) + " s");
      // One loaded ad serves all rows; only its recorded load time changes.
      c->loadTime = engine::Time::utcNow() - row.heldFor;
      EXPECT_EQ(c->IsOpenAdAvailable(), row.available);
    }
  }
}

}  // namespace
}  // namespace sdk
