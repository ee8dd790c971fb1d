// Before the player accepts the privacy policy no ad network starts, no ad is requested
// or shown, and the menu does not wait for the networks; the acceptance starts them.
#include <gtest/gtest.h>

#include "platform/engine/StoredSettings.h"
#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// Counts the journalled service calls whose names start with either network's prefix; each
// comparison adds 0 or 1. Calls to other services are left out, so a zero does not require an idle
// journal.
size_t AdNetworkCalls() {
  size_t n = 0;
  for (const std::string& c : services::Services().calls()) n += c.starts_with("admob.") || c.starts_with("max.");
  return n;
}

// An SDK run in which the policy has not been answered. The world is declared before the ad
// managers, so it is built first and destroyed last.
struct Unanswered {
  SdkWorld world;
  testing::AdManagers ads;
  Unanswered() {
    // The key goes before Start, so the SDK finds no answer from its first frame. A plain SdkWorld
    // counts as accepted, as the last test here relies on.
    world.engine.settings().DeleteKey("PrivacyAccepted");
    world.Start([&](Vantor& v) { ads = testing::AddAdManagers(world.engine, v, {.openAds = true, .banners = true}); });
    world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  }
};

TEST(SdkPrivacy, NothingReachesTheAdNetworksBeforeAcceptance) {
  Unanswered u;
  SdkWorld& world = u.world;
  Vantor& v = *world.vantor;
  ASSERT_TRUE(world.RunUntil([] { return engine::Scenes().activeSceneName() == "Loading"; }, 15))
      << "the menu waits for the networks";
  EXPECT_EQ(SdkWorld::Count("Vantor: Ad Networks wait for the Privacy Policy."), 1u);

  int closed = 0, rewarded = 0, failed = 0;
  // Makes an action that adds one to the caller's own counter. The capture refers to that variable
  // and not to the lambda's parameter, so the counters must stay alive while the world runs.
  auto count = [](int& n) { return engine::Action([&n] { ++n; }); };
  EXPECT_FALSE(v.ShowInterestitial(Placeholders::Menu, count(closed)));
  v.showRewardedVideoAds(Placeholders::Reward, count(rewarded), count(failed));
  v.showRVInter(Placeholders::Reward, count(rewarded), count(failed));
  v.ShowBanner(Placeholders::Menu, services::AdSize::Banner(), services::AdPosition::Top,
               services::BannerPosition::TopCenter);
  v.showBigBanner(Placeholders::Menu, services::AdPosition::BottomLeft, services::BannerPosition::BottomLeft);
  EXPECT_FALSE(v.isInterestitialAvailable(Placeholders::Menu));
  EXPECT_FALSE(v.isRewardedVideoAvailable(Placeholders::Reward));
  // Losing and regaining focus takes the resume path, where an open ad could otherwise be shown.
  v.OnFocus(false);
  v.OnFocus(true);
  // Gives delayed loads and retries time to run, so the zero counts below cover more than the
  // first frames.
  world.Run(20);
  EXPECT_EQ(closed + rewarded, 0);
  // The two rewarded calls each run their failure action once and show one toast, hence 2 in both
  // checks. The refused interstitial only returns false and leaves closed at 0.
  EXPECT_EQ(failed, 2) << "refused as a show with nothing loaded: the failure actions run";
  EXPECT_EQ(SdkWorld::Count("toast: Rewarded Videos are Not Available. Check your internet connection."), 2u);
  EXPECT_EQ(AdNetworkCalls(), 0u) << "an ad network was reached: " << services::Services().calls().size();
  EXPECT_EQ(world.Events("AdRequest") + world.Events("AdPaid"), 0u);
  EXPECT_FALSE(v.bannerBeingShown || v.BigbannerBeingShown || v.AdShowingAtTheMoment);
  EXPECT_FALSE(engine::Log::Contains("overlay: Test ad"));
}

TEST(SdkPrivacy, AcceptanceStartsTheNetworksOnTheNextFrame) {
  Unanswered u;
  SdkWorld& world = u.world;
  ASSERT_TRUE(world.RunUntil([] { return engine::Log::Contains("Vantor: Ad Networks wait for the Privacy Policy."); }));
  world.Run(10);
  // Proves that nothing had started before the acceptance, so the calls seen later come from it.
  ASSERT_EQ(AdNetworkCalls(), 0u);
  world.engine.settings().SetInt("PrivacyAccepted", 1);
  // One frame must be enough for the running SDK to notice the stored answer; no SDK method is
  // called to announce it.
  world.Frame();
  EXPECT_EQ(SdkWorld::Count("Vantor: Privacy Policy Accepted. Starting Ad Networks."), 1u);
  world.Run(3);
  // Either network satisfies these checks, so they do not depend on which one the configuration
  // starts first.
  EXPECT_TRUE(world.Called("max.initialize") || world.Called("admob.initialize"));
  EXPECT_TRUE(world.Called("max.load") || world.Called("admob.load"));
  EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Call StartOpenAdLogic because of the check.: "), 1u)
      << "the networks still start once per run";
  int closed = 0;
  // A zero interval and a last-shown time moved back by 60 keep the pause between interstitials
  // from refusing this show.
  world.vantor->adTimerInter = 0;
  world.vantor->lastAdShownTime -= 60;
  EXPECT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, engine::Action([&] { ++closed; })));
  world.Run(10);
  EXPECT_EQ(closed, 1);
}

// A returning player has accepted already: the networks start as the fetch completes.
TEST(SdkPrivacy, AnAcceptedPolicyChangesNothing) {
  SdkWorld world;
  world.Start([&](Vantor& v) { testing::AddAdManagers(world.engine, v, {.openAds = true}); });
  // Waits until the start-up flag has been cleared, then runs a little longer so that the
  // networks' start is journalled.
  ASSERT_TRUE(world.RunUntil([] { return !FirebaseManager::Instance().canCallStartUpScene; }));
  world.Run(1);
  EXPECT_TRUE(world.Called("max.initialize") || world.Called("admob.initialize"));
  // Both the waiting message and the acceptance message contain these words, so neither may
  // appear.
  EXPECT_EQ(SdkWorld::Count("Privacy Policy"), 0u);
}

}  // namespace
}  // namespace sdk
