// Interstitials, rewarded videos and rewarded interstitials on the AdMob and MAX
// sandboxes: gates, double ads, retries, rewards and the faults real networks show.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/services/TestAdOverlay.h"
#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using Ads = testing::AdManagers;

// The SDK object with its managers, past start-up, on the document `doc` with every network flag up.
Ads Start(SdkWorld& world, const char* doc) {
  Ads ads;
  world.Start([&](Vantor& v) { ads = testing::AddAdManagers(world.engine, v); });
  world.Run(3);  // the remote fetch has applied its document by then
  PlaceholderReader& reader = PlaceholderReader::Instance();
  reader.root = Root::Parse(doc);
  reader.areInterAdmob = reader.areInterMax = reader.areRewardedAdmob = reader.areRewardedMax = true;
  reader.DoubleAdsEnabled = true;
  Vantor& v = *world.vantor;
  v.initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  v.adTimerInter = 0;
  v.lastAdShownTime = engine::Time::utcNow() - 1;
  return ads;
}

size_t Calls(std::string_view prefix) {
  size_t n = 0;
  for (const std::string& c : services::Services().calls()) n += c.starts_with(prefix);
  return n;
}

struct Counter {
  int runs = 0;
  engine::Action action() {
    return engine::Action([this] { ++runs; });
  }
};

TEST(FullScreenAds, InterstitialGatesInOrder) {
  struct Case {
    const char* doc;
    int session, timer;
    const char* expected;
    bool shown;
  } cases[] = {
      {R"({"Default":{"Inter":{"Enabled":false,"Network":1}}})", 5, 0,
       "Vantor: Inter are Disabled from Json for Placeholder: Default", false},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":1,"StartFromSession":3}}})", 2, 0,
       "Vantor: Inters Cannot be Shown Due to Session Number. 3/2", false},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})", 5, 30, "Vantor: Cannot Show Ads because of time.", false},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":2}}})", 5, 30, "Vantor: Cannot Show Ads because of time.", false},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":3}}})", 5, 30, "Vantor: Showing D Ad or Showing MID 3", true},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":2}}})", 5, 0, "overlay: Test ad: interstitial (AdMob)", true},
      {R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})", 5, 0, "overlay: Test ad: interstitial (AppLovin MAX) max-inter-1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    SdkWorld world;
    Ads ads = Start(world, c.doc);
    ads.inter->loadInterestitials();
    world.Run(1);
    world.vantor->SDKsessionNumber = c.session;
    world.vantor->adTimerInter = c.timer;
    world.vantor->lastAdShownTime = engine::Time::utcNow() - 10;  // an ad closed 10 s ago
    Counter closed;
    EXPECT_EQ(world.vantor->ShowInterestitial(Placeholders::Default, closed.action()), c.shown);
    world.Run(1);
    EXPECT_EQ(SdkWorld::Count(c.expected), 1u);
    // A later show without a callback must not run the callback of a refused one.
    world.vantor->adTimerInter = 0;
    world.vantor->SDKsessionNumber = 5;
    world.vantor->ShowInterestitial(Placeholders::Default, {});
    world.Run(8);
    EXPECT_EQ(closed.runs, c.shown ? 1 : 0);
  }
}

TEST(FullScreenAds, DoubleAdsShowTheSecondUnitAndCallBackOnce) {
  SdkWorld world;
  Ads ads = Start(world, R"({"Default":{"Inter":{"Enabled":true,"Network":1,"DoubleAds":true}}})");
  ads.inter->loadMaxAd();
  world.Run(1);
  Counter closed;
  ASSERT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, closed.action()));
  ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Showing D Ad or Showing MID 3") == 1; }, 10));
  EXPECT_EQ(closed.runs, 1);  // at the first close, while the second ad shows
  world.Run(8);
  EXPECT_EQ(closed.runs, 1);
  EXPECT_EQ(SdkWorld::Count("Vantor: Showing Double Ads. For Default"), 1u);
  EXPECT_EQ(SdkWorld::Count("overlay: Test ad: interstitial (AppLovin MAX) max-inter-1"), 1u);
  EXPECT_EQ(SdkWorld::Count("overlay: Test ad: interstitial (AppLovin MAX) max-inter-2"), 1u);
}

TEST(FullScreenAds, MaxLoadFailuresRetryAfterGrowingDelays) {
  services::ServiceProfile profile = services::ServiceProfile::Default();
  profile.max.interstitial.fillRate = 0;
  SdkWorld world(profile);
  Ads ads = Start(world, R"({"Default":{"Inter":{"Enabled":true,"Network":1}}})");
  PlaceholderReader::Instance().areInterAdmob = PlaceholderReader::Instance().DoubleAdsEnabled = false;
  ads.inter->loadInterestitials();
  for (double delay : {2, 4, 8, 16, 32, 64, 64}) {
    SCOPED_TRACE(delay);
    const int attempt = ads.inter->retryAttempt;
    ASSERT_TRUE(world.RunUntil([&] { return ads.inter->retryAttempt == attempt + 1; }, 2));
    EXPECT_EQ(ads.inter->retryDelay, delay);
    const size_t loads = Calls("max.load interstitial");
    world.Run(delay - 0.1);
    EXPECT_EQ(Calls("max.load interstitial"), loads);
    world.Run(0.2);
    EXPECT_EQ(Calls("max.load interstitial"), loads + 1);
  }
}

// A rewarded ad on each network, earned or closed early, and each injected fault: the reward
// is granted once at most, a new ad is asked for, and app-open ads come back 15 s later.
TEST(FullScreenAds, RewardedVideoOutcomes) {
  struct Case {
    int network;
    const char* step;
    int completed;
  } cases[] = {
      {2, "fill", 1},         {1, "fill", 1},        {2, "no-reward", 0},   {1, "no-reward", 0},
      {2, "reward-twice", 1}, {1, "reward-twice", 1}, {2, "close-twice", 1}, {1, "close-twice", 1},
      {2, "off-main", 1},     {1, "off-main", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.network) + " " + c.step);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.admob.rewarded.sequence = profile.max.rewarded.sequence = {c.step};
    SdkWorld world(profile);
    const std::string doc = R"({"Reward":{"RV":{"Enabled":true,"Network":)" + std::to_string(c.network) + "}}}";
    Ads ads = Start(world, doc.c_str());
    ads.rv->loadRewardedVideoAds();
    world.Run(1);
    Counter completed, failed;
    world.vantor->showRewardedVideoAds(Placeholders::Reward, completed.action(), failed.action());
    const char* load = c.network == 2 ? "admob.load rewarded" : "max.load rewarded";
    const size_t loads = Calls(load);
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("HandleRewardedVideoAdClosed event received") > 0; }, 8));
    world.Run(1);
    EXPECT_EQ(completed.runs, c.completed);
    EXPECT_EQ(failed.runs, 0);
    EXPECT_EQ(Calls(load), loads + 1);
    EXPECT_TRUE(world.vantor->pauseOpenAds);
    world.Run(15);
    EXPECT_FALSE(world.vantor->pauseOpenAds);
    EXPECT_EQ(completed.runs, c.completed);
  }
}

// Nothing to show on either network: the failure callback runs at once and the failure is
// reported through MAX analytics, for an AdMob placeholder too.
TEST(FullScreenAds, RewardedVideoWithNothingReadyFailsThroughMaxAnalytics) {
  for (int network : {2, 1}) {
    SCOPED_TRACE(network);
    services::ServiceProfile profile = services::ServiceProfile::Default();
    profile.admob.rewarded.fillRate = profile.max.rewarded.fillRate = 0;
    SdkWorld world(profile);
    const std::string doc = R"({"Reward":{"RV":{"Enabled":true,"Network":)" + std::to_string(network) + "}}}";
    Ads ads = Start(world, doc.c_str());
    ads.rv->loadRewardedVideoAds();
    world.Run(1);
    Counter completed, failed;
    world.vantor->showRewardedVideoAds(Placeholders::Reward, completed.action(), failed.action());
    world.Run(1);
    EXPECT_EQ(failed.runs, 1);
    EXPECT_EQ(completed.runs, 0);
    EXPECT_EQ(world.AdFormatsOf("AdFailedToShow", "firebase"), std::vector<std::string>{"RewardedVideo"});
    const engine::AnalyticsParam max{"AdPlatform", std::string("Max")};
    size_t viaMax = 0;
    for (const engine::JournalEntry& e : world.journal.Entries())
      if (e.name == "AdFailedToShow") viaMax += std::count(e.params.begin(), e.params.end(), max);
    EXPECT_EQ(viaMax, 1u);
  }
}

// An ad that expired while held is not shown: the failure path runs and a new ad is asked for.
TEST(FullScreenAds, ExpiredAdsAreNotShown) {
  services::ServiceProfile profile = services::ServiceProfile::Default();
  profile.admob.interstitial.sequence = profile.max.interstitial.sequence = profile.admob.rewarded.sequence =
      profile.admob.rewardedInterstitial.sequence = {"expire"};
  SdkWorld world(profile);
  Ads ads = Start(world, R"({"Default":{"Inter":{"Enabled":true,"Network":2},"RV":{"Enabled":true,"Network":2}},
                           "Menu":{"Inter":{"Enabled":true,"Network":1}},"RVInters":{"RVInter":{"Enabled":true,"Network":2}}})");
  world.vantor->enabelRVInterAds();
  ads.inter->loadInterestitials();
  ads.rv->loadRewardedVideoAds();
  ads.rvInter->loadAdmobRVInter();
  world.Run(1);
  Counter completed, failed;
  auto showAll = [&] {
    world.vantor->ShowInterestitial(Placeholders::Default, completed.action());
    world.vantor->ShowInterestitial(Placeholders::Menu, completed.action());
    world.vantor->showRewardedVideoAds(Placeholders::Default, completed.action(), failed.action());
    world.vantor->showRVInter(Placeholders::Default, completed.action(), failed.action());
  };
  showAll();
  world.Run(3);
  EXPECT_EQ(SdkWorld::Count("overlay: "), 0u);
  EXPECT_EQ(completed.runs, 0);
  EXPECT_EQ(failed.runs, 2);
  // The expired ads were let go and fresh ones loaded in their place.
  // One interstitial at a time: the manager keeps one game callback.
  // Full-screen ads show one at a time, each after the last has closed.
  world.Run(2);
  world.vantor->ShowInterestitial(Placeholders::Default, completed.action());
  world.Run(8);
  world.vantor->showRewardedVideoAds(Placeholders::Default, completed.action(), failed.action());
  world.Run(8);
  world.vantor->showRVInter(Placeholders::Default, completed.action(), failed.action());
  world.Run(8);
  world.vantor->ShowInterestitial(Placeholders::Menu, completed.action());
  world.Run(8);
  EXPECT_EQ(SdkWorld::Count("overlay: "), 4u);
  EXPECT_EQ(completed.runs, 4);
  EXPECT_EQ(failed.runs, 2);
}

// While one full-screen ad is on screen the network refuses to show another over it;
// like any failed show, the refused one calls the game back neither way.
TEST(FullScreenAds, OneFullScreenAdAtATime) {
  SdkWorld world;
  Ads ads = Start(world, R"({"Default":{"Inter":{"Enabled":true,"Network":2},"RV":{"Enabled":true,"Network":2}}})");
  ads.inter->loadInterestitials();
  ads.rv->loadRewardedVideoAds();
  world.Run(2);
  Counter completed, failed;
  EXPECT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, completed.action()));
  world.vantor->showRewardedVideoAds(Placeholders::Default, completed.action(), failed.action());
  world.Run(8);
  EXPECT_EQ(SdkWorld::Count("overlay: "), 1u);
  EXPECT_EQ(SdkWorld::Count(services::TestAdOverlay::kAlreadyShowing), 1u);
  EXPECT_EQ(completed.runs, 1) << "only the interstitial closed";
  EXPECT_EQ(failed.runs, 0);
}

// The player clicks the ad a second into its show: each format on each network reports the
// click once, with its own format, and the ad still closes and calls the game back.
TEST(FullScreenAds, ClicksAreReportedForEveryFormat) {
  enum class Show { Inter, Rewarded, RVInter };
  struct Case {
    int network;
    Show show;
    const char* format;
    const char* line;  // the manager's own log of the click, if it has one
  } cases[] = {
      {2, Show::Inter, "Interestitial", "AdmobInterHandleAdClicked event received"},
      {1, Show::Inter, "Interestitial", nullptr},
      {2, Show::Rewarded, "RewardedVideo", "HandleRewardedVideoAdClicked event received"},
      {1, Show::Rewarded, "RewardedVideo", nullptr},
      {2, Show::RVInter, "RewardedInterestitial", "Rewarded interstitial ad was clicked."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on " + std::to_string(c.network));
    services::ServiceProfile profile = services::ServiceProfile::Default();
    for (services::FullScreenAdProfile* f : {&profile.admob.interstitial, &profile.admob.rewarded,
                                             &profile.admob.rewardedInterstitial, &profile.max.interstitial,
                                             &profile.max.rewarded})
      f->sequence = {"click"};
    SdkWorld world(profile);
    const std::string net = std::to_string(c.network);
    const std::string doc = R"({"Default":{"Inter":{"Enabled":true,"Network":)" + net +
                            R"(},"RV":{"Enabled":true,"Network":)" + net +
                            R"(}},"RVInters":{"RVInter":{"Enabled":true,"Network":2}}})";
    Ads ads = Start(world, doc.c_str());
    world.vantor->enabelRVInterAds();
    ads.inter->loadInterestitials();
    ads.rv->loadRewardedVideoAds();
    ads.rvInter->loadAdmobRVInter();
    world.Run(1);
    Counter done, failed;
    switch (c.show) {
      case Show::Inter: world.vantor->ShowInterestitial(Placeholders::Default, done.action()); break;
      case Show::Rewarded: world.vantor->showRewardedVideoAds(Placeholders::Default, done.action(), failed.action()); break;
      case Show::RVInter: world.vantor->showRVInter(Placeholders::Default, done.action(), failed.action()); break;
    }
    world.Run(8);
    EXPECT_EQ(world.AdFormatsOf("AdClick", "firebase"), std::vector<std::string>{c.format});
    if (c.line) {
      EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    }
    EXPECT_EQ(done.runs, 1);
    EXPECT_EQ(failed.runs, 0);
  }
}

TEST(FullScreenAds, RewardedInterstitialAndItsFallBack) {
  for (int network : {2, 1}) {
    SCOPED_TRACE(network);
    SdkWorld world;
    const std::string doc = R"({"Reward":{"RV":{"Enabled":true,"Network":1}},"RVInters":{"RVInter":{"Enabled":true,"Network":)" +
                            std::to_string(network) + "}}}";
    Ads ads = Start(world, doc.c_str());
    world.vantor->enabelRVInterAds();
    ads.rvInter->loadAdmobRVInter();
    ads.rvInter->loadAdmobRVInter();  // ignored while the first is pending
    ads.rv->loadRewardedVideoAds();
    world.Run(1);
    EXPECT_EQ(Calls("admob.load rewarded interstitial"), 1u);
    Counter completed, failed;
    world.vantor->showRVInter(Placeholders::Reward, completed.action(), failed.action());
    world.Run(8);
    EXPECT_EQ(completed.runs, 1);
    EXPECT_EQ(failed.runs, 0);
    EXPECT_EQ(SdkWorld::Count(network == 2 ? "overlay: Test ad: rewarded interstitial (AdMob)"
                                           : "overlay: Test ad: rewarded (AppLovin MAX) max-rv"),
              1u);
  }
}

}  // namespace
}  // namespace sdk
