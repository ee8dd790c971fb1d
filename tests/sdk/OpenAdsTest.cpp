// App-open ads and the start-up of the ad networks on the AdMob and MAX sandboxes: the
// launch ad shown, disabled, failed and timed out (the menu appears in every case), the
// resume rules, the 4-hour expiry and the spacing after other full-screen ads.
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

// What the fetched ad configuration says; every format on `network` (2 AdMob, 1 MAX).
struct Doc {
  int network = 2;
  bool showOnLaunch = true;
  int launchSession = 1;
  int resumeSession = 1;
  int maxWait = 7;
  int adTimer = 0;
};

services::ServiceProfile Profile(const testsupport::TempDir& dir, const Doc& d, services::ServiceProfile p) {
  using nlohmann::json;
  const json on = {{"Enabled", true}, {"Network", d.network}, {"StartFromSession", 0}};
  const json doc = {
      {"Default", {{"Name", "Default"}, {"Inter", on}, {"RV", on}}},
      {"BannerAds", {{"Name", "BannerAds"}, {"SimpleBanner", on}, {"MedRect", on}}},
      {"OpenAds",
       {{"Name", "OpenAds"},
        {"OpenAd",
         {{"Network", d.network},
          {"ShowOnLaunch", d.showOnLaunch},
          {"ShowOnResume", true},
          {"LaunchOpenAdSessionNumber", d.launchSession},
          {"ResumeOpenAdSessionNumber", d.resumeSession}}}}},
      {"Configs",
       {{"Name", "Configs"}, {"Config", {{"SDKmaxWaitToShowOpenAd", d.maxWait}, {"SDK_adTimerInter", d.adTimer}}}}}};
  std::ofstream(dir.file("template.json"))
      << json{{"parameters", {{"AdsConfig", {{"defaultValue", {{"value", doc.dump()}}}}}}}}.dump();
  p.firebase.remoteTemplate = dir.file("template.json");
  return p;
}

// The SDK object with its ad managers and controllers, as the splash scene has them.
void Start(SdkWorld& world) {
  world.Start([&](Vantor& v) { testing::AddAdManagers(world.engine, v, {.openAds = true, .banners = true}); });
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
}

bool InMenu(SdkWorld& world) { return world.engine.scenes().activeSceneName() == "Loading"; }

size_t Calls(std::string_view prefix) {
  size_t n = 0;
  for (const std::string& c : services::Services().calls()) n += c.starts_with(prefix);
  return n;
}

// Away and back, as the player leaving the app and returning.
void Resume(SdkWorld& world) {
  world.engine.SetFocus(false);
  world.Frame();
  world.engine.SetFocus(true);
  world.Run(1);
}

TEST(OpenAds, LaunchEndsInTheMenuInEveryCase) {
  enum class Fault { None, NoFill, Slow };
  struct Case {
    const char* name;
    Doc doc;
    Fault fault;
    const char* line;    // the case's own log line
    double within;       // seconds from start by which the menu is up
    bool launchAdShown;
  } cases[] = {
      {"AdMob shown", {.network = 2}, Fault::None, "Vantor: Displayed app open ad", 4, true},
      {"AdMob disabled", {.network = 2, .showOnLaunch = false}, Fault::None, "Vantor: Open Ads are disabled. Cannot Show.", 4, false},
      {"AdMob failed", {.network = 2}, Fault::NoFill, "Vantor: Failed to load the open ad. (reason: {0}) No fill", 4, false},
      {"AdMob timed out", {.network = 2, .maxWait = 3}, Fault::Slow, "Vantor: Scene Switched after Waiting for Ad. 3S", 6, false},
      {"MAX shown", {.network = 1}, Fault::None, "Vantor: Displayed app open ad", 4, true},
      {"MAX disabled", {.network = 1, .showOnLaunch = false}, Fault::None, "Vantor: Open Ads are disabled. Cannot Show.", 4, false},
      {"MAX failed", {.network = 1}, Fault::NoFill, "Vantor: Setting LAST at onOpenAdFailed", 4, false},
      {"MAX timed out", {.network = 1, .maxWait = 3}, Fault::Slow, "Vantor: Scene Switched after Waiting for Ad. 3S", 6, false},
      {"session too low", {.network = 2, .launchSession = 5}, Fault::None,
       "Vantor: Not waiting for OpenAds, Directly Loading Menu.", 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    services::ServiceProfile p = services::ServiceProfile::Default();
    for (services::FullScreenAdProfile* open : {&p.admob.appOpen, &p.max.appOpen}) {
      if (c.fault == Fault::NoFill) open->fillRate = 0;
      if (c.fault == Fault::Slow) open->loadLatency = 20;
    }
    SdkWorld world(Profile(dir, c.doc, p));
    Start(world);
    EXPECT_TRUE(world.RunUntil([&] { return InMenu(world); }, c.within));
    world.Run(25);  // a slow ad loads after the menu: it is held, not shown
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), c.launchAdShown ? 1u : 0u);
    EXPECT_EQ(SdkWorld::Count("Vantor: Closed app open ad"), c.launchAdShown ? 1u : 0u);
    EXPECT_TRUE(InMenu(world));
  }
}

TEST(OpenAds, NetworksStartWithTheirSettings) {
  struct Case {
    int network;
    const char* first;  // the network started first
    const char* second;
  } cases[] = {
      {2, "admob.initialize", "max.initialize key=none user=USER_ID consent=1 ageRestricted=0 doNotSell=0"},
      {1, "max.initialize key=none user=USER_ID consent=1 ageRestricted=0 doNotSell=0", "admob.initialize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = c.network}, services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(world.RunUntil([&] { return InMenu(world); }, 5));
    world.Run(1);
    const std::vector<std::string> calls = services::Services().calls();
    const auto first = std::find(calls.begin(), calls.end(), c.first);
    const auto second = std::find(calls.begin(), calls.end(), c.second);
    ASSERT_NE(first, calls.end());
    ASSERT_NE(second, calls.end());
    EXPECT_LT(first, second);
    EXPECT_EQ(Calls("max.creativeDebugger off"), c.network == 1 ? 2u : 1u) << "each MAX start-up handler turns it off";
    EXPECT_EQ(SdkWorld::Count("Vantor: Admob Inited Calling LoadAds."), 1u);
    EXPECT_EQ(SdkWorld::Count("Vantor: Max Inited Calling LoadAds."), 1u);
    EXPECT_GE(Calls("admob.load interstitial admob-inter"), 1u);
    EXPECT_EQ(Calls(c.network == 2 ? "admob.load rewarded admob-rv" : "max.load rewarded max-rv"), 1u);
    EXPECT_EQ(world.Events("SDKStartTime"), 1u);
  }
}

// After the launch (no launch ad), an interstitial closes; the player leaves and comes back.
TEST(OpenAds, ResumeRules) {
  struct Case {
    int network;
    double secondsAfterInterstitial;
    int resumeSession;
    bool shown;
    const char* line;
  } cases[] = {
      {2, 20, 1, false, "Vantor: Cannot Show Open Ads on State Changed.True : False : True"},
      {2, 40, 1, true, "Vantor: Showing OpenAd on State Changed."},
      {2, 40, 9, false, "Vantor: Cannot Show Open Ads on State Changed.True : False : True"},
      {1, 20, 1, false, "Vantor: Cannot Show Open Ads on State Changed.True : False : True"},
      {1, 40, 1, true, "Vantor: Showing OpenAd on State Changed."},
      {1, 40, 9, false, "Vantor: Cannot Show Open Ads on State Changed.True : False : True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.network) + " after " + std::to_string(c.secondsAfterInterstitial) + " s, session gate " +
                 std::to_string(c.resumeSession));
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = c.network, .showOnLaunch = false, .resumeSession = c.resumeSession},
                           services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(world.RunUntil([&] { return InMenu(world); }, 5));
    world.Run(2);
    ASSERT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, {}));
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Temporary OpenAds Paused Disabled") == 1; }, 30));
    const double closedAt = world.vantor->lastAdShownTime;
    world.RunUntil([&] { return engine::Time::utcNow() - closedAt >= c.secondsAfterInterstitial; }, 60);
    Resume(world);
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    EXPECT_EQ(world.vantor->Placeholder_OpenAd, c.shown ? Placeholders::Revive : Placeholders::Default);
    world.Run(8);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), c.shown ? 1u : 0u);
  }
}

// The app regains focus the moment a full-screen ad closes (as some devices report it):
// the pause every full-screen ad takes keeps the app-open ad away.
// The network's activity ends and the app regains focus in the frame the ad closes, before
// its close reaches the SDK: no app-open ad follows the interstitial or the rewarded video.
TEST(OpenAds, FocusRightAfterAFullScreenAdShowsNoAppOpenAd) {
  for (int network : {2, 1})
    for (bool rewarded : {false, true}) {
      SCOPED_TRACE(std::to_string(network) + (rewarded ? " rewarded" : " interstitial"));
      testsupport::TempDir dir;
      services::ServiceProfile p = services::ServiceProfile::Default();
      for (services::FullScreenAdProfile* f :
           {&p.admob.interstitial, &p.admob.rewarded, &p.max.interstitial, &p.max.rewarded})
        f->sequence.assign(3, "focus-after-close");
      SdkWorld world(Profile(dir, {.network = network, .showOnLaunch = false}, p));
      Start(world);
      ASSERT_TRUE(world.RunUntil([&] { return InMenu(world); }, 5));
      world.Run(40);  // long after the start: only the ad just closed holds the app-open ad back
      if (rewarded)
        world.vantor->showRewardedVideoAds(Placeholders::Default, {}, {});
      else
        ASSERT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, {}));
      ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("overlay: Test ad: ") == 1; }, 5));
      ASSERT_TRUE(world.RunUntil([&] { return world.engine.overlays().open().empty(); }, 30));
      world.Run(8);
      EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Show Open Ads"), 1u) << "the return was seen and refused";
      EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), 0u);
    }
}

TEST(OpenAds, AnAdHeldFourHoursIsReplaced) {
  // AdMob's row moves only the device's clock: the controller's own rule lets the ad go. MAX
  // keeps a ready ad and ignores loads for it, so its row moves the network's clock too.
  struct Case {
    int network;
    const char* load;
    bool networkClockToo;
  } cases[] = {{2, "admob.load app open admob-open", false}, {1, "max.load app open max-open", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = c.network, .showOnLaunch = false}, services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(world.RunUntil([&] { return InMenu(world); }, 5));
    world.Run(2);
    ASSERT_EQ(Calls(c.load), 1u) << "one held for the next return";
    constexpr int kFourHoursOn = 4 * 3600 + 60;
    world.engine.time().utcEpochSeconds += kFourHoursOn;
    if (c.networkClockToo) world.engine.time().unscaledTime += kFourHoursOn;
    Resume(world);
    EXPECT_EQ(SdkWorld::Count("Vantor: Open Ad is not Available at the moment."), 1u);
    EXPECT_EQ(Calls(c.load), 2u);
    world.Run(8);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), 0u);
    Resume(world);  // the new one is fresh
    world.Run(8);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), 1u);
  }
}

// The launch ad's close moves the interstitial clock back by the interstitial timer; a
// return right after it must still not bring a second app-open ad.
TEST(OpenAds, NoAppOpenAdWithin30SecondsOfAnother) {
  struct Case {
    int network;
    double after;
    size_t appOpenAds;
  } cases[] = {{2, 5, 1}, {2, 35, 2}, {1, 5, 1}, {1, 35, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.network) + " after " + std::to_string(c.after) + " s");
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = c.network, .adTimer = 60}, services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Vantor: Closed app open ad") == 1; }, 12));
    world.Run(c.after);
    Resume(world);
    world.Run(8);
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), c.appOpenAds);
  }
}

// The launch ad waits 0.2 s before its show while the menu's loading screen asks for an
// interstitial: the launch ad keeps the screen and the refused interstitial never calls back.
TEST(OpenAds, TheLaunchAdGoesBeforeTheLoadingScreensInterstitial) {
  for (int network : {2, 1}) {
    SCOPED_TRACE(network);
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = network, .adTimer = 30}, services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Vantor: Open Ad Show call Started.") == 1; }, 5));
    int closed = 0;
    EXPECT_FALSE(world.vantor->ShowInterestitial(Placeholders::Default, engine::Action(std::function<void()>([&] { ++closed; }))));
    EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Show Inter, an OpenAd is being shown."), 1u);
    ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Vantor: Closed app open ad") == 1; }, 8));
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: app open"), 1u);
    EXPECT_EQ(SdkWorld::Count("Failed to present"), 0u);
    world.Frame();
    // The launch ad does not hold back the next interstitial.
    EXPECT_TRUE(world.vantor->ShowInterestitial(Placeholders::Default, engine::Action(std::function<void()>([&] { ++closed; }))));
    world.Run(8);
    EXPECT_EQ(closed, 1);
  }
}

// In the menu with the banner loaded and long past the launch, ready for a resume ad.
bool BannerUpInMenu(SdkWorld& world) {
  if (!world.RunUntil([&] { return InMenu(world); }, 5)) return false;
  world.vantor->ShowBanner(Placeholders::Menu, services::AdSize::Banner(), services::AdPosition::Top,
                           services::BannerPosition::TopCenter);
  world.Run(40);
  return world.vantor->bannerBeingShown;
}

TEST(OpenAds, BannersStepAsideForTheAdAndComeBack) {
  struct Case {
    int network;
    const char* created;
  } cases[] = {{2, "admob.banner.create admob-banner"}, {1, "max.banner.create max-banner"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.created);
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, {.network = c.network, .showOnLaunch = false}, services::ServiceProfile::Default()));
    Start(world);
    ASSERT_TRUE(BannerUpInMenu(world));
    Resume(world);
    EXPECT_FALSE(world.vantor->bannerBeingShown) << "down while the app-open ad shows";
    EXPECT_TRUE(world.vantor->OpenAdCheck_BannerBeingShown);
    EXPECT_TRUE(world.vantor->OpenAdBG->activeSelf());
    world.Run(8);
    EXPECT_EQ(Calls(c.created), 2u) << "shown again after the close";
    EXPECT_TRUE(world.vantor->bannerBeingShown);
    EXPECT_FALSE(world.vantor->OpenAdBG->activeSelf());
  }
}

TEST(OpenAds, BannersComeBackWhenTheAdIsGoneBeforeItsShow) {
  testsupport::TempDir dir;
  SdkWorld world(Profile(dir, {.network = 2, .showOnLaunch = false}, services::ServiceProfile::Default()));
  Start(world);
  ASSERT_TRUE(BannerUpInMenu(world));
  world.engine.SetFocus(false);
  world.Frame();
  world.engine.SetFocus(true);
  ASSERT_TRUE(world.RunUntil([] { return SdkWorld::Count("Vantor: Open Ad Show call Started.") == 1; }, 0.1));
  AdmobOpenAds::Instance()->appOpenAd.reset();  // gone within the 0.2 s before the show
  world.Run(1);
  EXPECT_EQ(SdkWorld::Count("Vantor: App open ad is not ready yet."), 1u);
  EXPECT_TRUE(world.vantor->bannerBeingShown);
  EXPECT_FALSE(world.vantor->OpenAdBG->activeSelf());
}

}  // namespace
}  // namespace sdk
