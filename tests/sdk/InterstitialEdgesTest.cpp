// Interstitials at the edges of their rules: the session and time gates at equality, the
// fetch that moves the last-ad time back, a close the network delivers twice, and the
// second unit's network-3 rule at the close of the first.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"
#include "tests/support/TempDir.h"

namespace sdk {
namespace {

using testing::SdkWorld;

size_t Calls(std::string_view prefix) {
  size_t n = 0;
  for (const std::string& c : services::Services().calls()) n += c.starts_with(prefix);
  return n;
}

// The SDK object past start-up on `doc`, every interstitial unit loaded.
testing::AdManagers Start(SdkWorld& world, const char* doc) {
  testing::AdManagers ads;
  world.Start([&](Vantor& v) { ads = testing::AddAdManagers(world.engine, v); });
  world.Run(3);
  PlaceholderReader& reader = PlaceholderReader::Instance();
  reader.root = Root::Parse(doc);
  reader.areInterAdmob = reader.areInterMax = reader.DoubleAdsEnabled = true;
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  world.vantor->adTimerInter = 0;
  ads.inter->loadInterestitials();
  world.Run(1);
  return ads;
}

TEST(InterstitialEdges, SessionAndTimeGatesAtEquality) {
  struct Case {
    const char* what;
    int network, startFromSession, session;
    double sinceLastAd;
    int timer;
    bool shown;
  } cases[] = {
      {"session equal to StartFromSession", 1, 3, 3, 100, 0, true},
      {"session one below", 1, 3, 2, 100, 0, false},
      {"exactly the timer (MAX)", 1, 0, 1, 30, 30, false},
      {"exactly the timer (AdMob)", 2, 0, 1, 30, 30, false},
      {"a tenth past the timer (MAX)", 1, 0, 1, 30.1, 30, true},
      {"a tenth past the timer (AdMob)", 2, 0, 1, 30.1, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdkWorld world;
    const std::string doc = R"({"Default":{"Inter":{"Enabled":true,"Network":)" + std::to_string(c.network) +
                            R"(,"StartFromSession":)" + std::to_string(c.startFromSession) + "}}}";
    Start(world, doc.c_str());
    Vantor& v = *world.vantor;
    v.SDKsessionNumber = c.session;
    v.adTimerInter = c.timer;
    v.lastAdShownTime = engine::Time::utcNow() - c.sinceLastAd;
    int closed = 0;
    EXPECT_EQ(v.ShowInterestitial(Placeholders::Default, engine::Action([&] { ++closed; })), c.shown);
    world.Run(8);
    EXPECT_EQ(closed, c.shown ? 1 : 0);
  }
}

// The fetched interval also moves the last-ad time back, so the first interstitial after
// start-up is not held back by it.
TEST(InterstitialEdges, AFetchMovesTheLastAdTimeBackByTheInterval) {
  using nlohmann::json;
  testsupport::TempDir dir;
  const json on = {{"Enabled", true}, {"Network", 1}, {"StartFromSession", 0}};
  const json doc = {{"Default", {{"Name", "Default"}, {"Inter", on}}},
                    {"Configs", {{"Name", "Configs"}, {"Config", {{"SDK_adTimerInter", 45}}}}}};
  std::ofstream(dir.file("template.json"))
      << json{{"parameters", {{"AdsConfig", {{"defaultValue", {{"value", doc.dump()}}}}}}}}.dump();
  services::ServiceProfile p = services::ServiceProfile::Default();
  p.firebase.remoteTemplate = dir.file("template.json");
  SdkWorld world(p);
  testing::AdManagers ads;
  world.Start([&](Vantor& v) { ads = testing::AddAdManagers(world.engine, v); });
  Vantor& v = *world.vantor;
  const double startedAt = v.lastAdShownTime;
  ASSERT_TRUE(world.RunUntil([] { return engine::Log::Contains("Vantor: Setting LAST at Fetch Complete."); }));
  EXPECT_EQ(v.adTimerInter, 45);
  EXPECT_DOUBLE_EQ(v.lastAdShownTime, startedAt - 45);
  v.initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  PlaceholderReader::Instance().areInterMax = true;
  ads.inter->loadInterestitials();
  world.Run(1);
  ASSERT_LT(engine::Time::utcNow() - startedAt, 45) << "still inside the interval since start-up";
  EXPECT_TRUE(v.ShowInterestitial(Placeholders::Default, {}));
}

// The network reports the close twice: the game hears it once and one new ad is asked for.
TEST(InterstitialEdges, AClosedDeliveredTwiceCountsOnce) {
  for (int network : {1, 2}) {
    SCOPED_TRACE(network);
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.admob.interstitial.sequence = p.max.interstitial.sequence = {"close-twice"};
    SdkWorld world(p);
    const std::string doc = R"({"Default":{"Inter":{"Enabled":true,"Network":)" + std::to_string(network) + "}}}";
    Start(world, doc.c_str());
    Vantor& v = *world.vantor;
    v.lastAdShownTime = engine::Time::utcNow() - 1;
    const char* load = network == 2 ? "admob.load interstitial" : "max.load interstitial max-inter-1";
    const size_t loads = Calls(load);
    int closed = 0;
    ASSERT_TRUE(v.ShowInterestitial(Placeholders::Default, engine::Action([&] { ++closed; })));
    ASSERT_TRUE(world.RunUntil([&] { return world.engine.overlays().open().empty(); }, 10));
    world.Run(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SdkWorld::Count(network == 2 ? "AdmobInterHandleAdClosed event received" : "InterHandleAdClosed event received"),
              1u);
    EXPECT_EQ(Calls(load), loads + 1);
    EXPECT_EQ(SdkWorld::Count("Temporary OpenAds Paused Disabled"), 0u) << "the pause is lifted 15 s after the one close";
    world.Run(15);
    EXPECT_FALSE(v.pauseOpenAds);
  }
}

// The first unit closes while the latest record asked about is a network-3 placeholder with
// double ads: the second unit is not shown after it.
TEST(InterstitialEdges, NoDoubleAdAfterTheFirstUnitWhenTheRecordIsOnNetworkThree) {
  struct Case {
    int askedNetwork;
    size_t doubles;
  } cases[] = {{3, 0}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.askedNetwork);
    SdkWorld world;
    const std::string doc = R"({"Default":{"Inter":{"Enabled":true,"Network":1}},)"
                            R"("GamePlay":{"Inter":{"Enabled":true,"Network":)" +
                            std::to_string(c.askedNetwork) + R"(,"DoubleAds":true}}})";
    testing::AdManagers ads = Start(world, doc.c_str());
    Vantor& v = *world.vantor;
    v.lastAdShownTime = engine::Time::utcNow() - 1;
    ASSERT_TRUE(v.ShowInterestitial(Placeholders::Default, {}));
    world.Run(1);
    ads.inter->isInterestitialReadyToShow(Placeholders::GamePlay);  // the game asks while the ad is up
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("InterHandleAdClosed event received") == 1; }, 10));
    world.Run(1);
    EXPECT_EQ(SdkWorld::Count("Vantor: Showing Double Ads. For "), c.doubles);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: interstitial (AppLovin MAX) max-inter-2"), c.doubles);
  }
}

}  // namespace
}  // namespace sdk
