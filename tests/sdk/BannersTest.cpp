// Banners and medium rectangles on the AdMob and MAX sandboxes: shown and hidden, hidden
// while loading, collapsible extras, one view after two shows, and a tap pausing app-open ads.
#include <gtest/gtest.h>

#include "sdk/AdmobBanners.h"
#include "sdk/MaxBanners.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using P = services::AdPosition;
using M = services::BannerPosition;

// Plain pointers to components that live on scene objects in the world, so they must not be used
// after that world is gone. A controller that a test does not create stays null.
struct Controllers {
  AdmobBanners* admob = nullptr;
  MaxBanners* max = nullptr;
};

// The SDK object with both banner controllers, past start-up and init, on a document whose
// banner and medium rectangle are served by `network`.
Controllers Start(SdkWorld& world, int network, bool expandable = false, bool adaptive = false) {
  Controllers c;
  world.Start([&](Vantor& v) {
    // Each network and size gets its own unit id, so a recorded call shows which of the four was
    // served.
    v.AdmobBannerID = "admob-banner";
    v.AdmobBigBannerID = "admob-mrec";
    v.ApplovinBannerUnitID = "max-banner";
    v.ApplovinBigBannerUnitID = "max-mrec";
    c.admob = world.engine.CreateObject("AdmobBanners", &v.object().transform()).AddComponent<AdmobBanners>();
    c.max = world.engine.CreateObject("MaxBanners", &v.object().transform()).AddComponent<MaxBanners>();
  });
  // The order matters: start-up gets its three seconds, then the document is replaced, and only
  // then does initVantor run. Shows that follow find both the chosen network and an initialised
  // SDK.
  world.Run(3);
  const std::string n = std::to_string(network);
  // Network 2 selects AdMob and 1 selects MAX, for banner and medium rectangle alike. Expandable
  // and Adaptive are written for the simple banner only.
  PlaceholderReader::Instance().root = Root::Parse(
      R"({"BannerAds":{"SimpleBanner":{"Enabled":true,"Network":)" + n + R"(,"Expandable":)" +
      (expandable ? "true" : "false") + R"(,"Adaptive":)" + (adaptive ? "true" : "false") +
      R"(},"MedRect":{"Enabled":true,"Network":)" + n + "}}}");
  world.vantor->initVantor(P::Top, M::TopCenter, false);
  return c;
}

// Matching by prefix lets the caller choose how strict to be: "max.banner.create" counts creations
// for every unit, while adding "max-banner TopLeft" pins unit and position. The comparison yields
// a bool, which adds 0 or 1.
size_t Calls(std::string_view prefix) {
  size_t n = 0;
  for (const std::string& c : services::Services().calls()) n += c.starts_with(prefix);
  return n;
}

// Positions for both networks are passed, since the document and not the caller decides which one
// serves. The medium rectangle goes bottom left and the banner to the top, which the anchor check
// relies on.
void Show(Vantor& v, bool big) {
  if (big)
    v.showBigBanner(Placeholders::LevelFailed, P::BottomLeft, M::BottomLeft);
  else
    v.ShowBanner(Placeholders::Menu, services::AdSize::Banner(), P::Top, M::TopCenter);
}
void Hide(Vantor& v, bool big) { big ? v.hideBigBanner() : v.hideBanner(); }
// Reads the facade's own flag, which can differ from what is drawn; tests that care about the
// screen look at the overlays too.
bool OnScreen(const Vantor& v, bool big) { return big ? v.BigbannerBeingShown : v.bannerBeingShown; }

TEST(Banners, ShownPaidAndHiddenOnEachNetwork) {
  struct Case {
    int network;
    bool big;
    const char* created;  // the network's view
    const char* paid;     // what the paid impression leaves behind
    const char* hidden;
    size_t hiddenLines;  // the facade hides on both networks, and MAX logs its hide in every case
  } cases[] = {
      {2, false, "admob.banner.create admob-banner", "Vantor: onBannerAdPaid 0.012 USD", "Vantor: Hiding BannerAds", 2},
      {2, true, "admob.banner.create admob-mrec", "Vantor: onBigBannerAdPaid 0.012 USD", "Vantor: Hiding BigBannerAds: ", 2},
      {1, false, "max.banner.create max-banner TopCenter", "ad_impression", "Vantor: Hiding BannerAds", 1},
      {1, true, "max.mrec.create max-mrec BottomLeft", "ad_impression", "Vantor: Hiding BigBannerAds: ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.created);
    SdkWorld world;
    Start(world, c.network);
    Vantor& v = *world.vantor;
    Show(v, c.big);
    // The load is answered and the impression paid only as time runs, so the checks below need
    // this second.
    world.Run(1);
    EXPECT_EQ(Calls(c.created), 1u);
    EXPECT_TRUE(OnScreen(v, c.big));
    // AdMob's payment shows as a log line and MAX's as an analytics event. Adding both counts lets
    // one check serve either network, as the other term is 0.
    EXPECT_EQ(SdkWorld::Count(c.paid) + world.Events(c.paid), 1u);
    // Held by reference, so the emptiness check after Hide sees the current list and not an
    // earlier copy.
    const auto& views = world.engine.overlays().adViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].height, c.big ? 250 : 50);
    EXPECT_EQ(views[0].anchorY, c.big ? 1 : 0) << "bottom left or top";
    Hide(v, c.big);
    EXPECT_FALSE(OnScreen(v, c.big));
    EXPECT_TRUE(views.empty()) << "gone from the screen";
    EXPECT_EQ(SdkWorld::Count(c.hidden), c.hiddenLines);
  }
}

TEST(Banners, HiddenWhileLoadingStaysHidden) {
  struct Case {
    int network;
    bool big;
    const char* lateLoad;  // MAX still answers the load it had begun; AdMob's destroyed view says nothing
    size_t lateLoads;
  } cases[] = {
      {2, false, "BannerHandleAdLoaded event received", 0},
      {2, true, "BigBannerHandleAdLoaded event received", 0},
      {1, false, "BannerHandleAdLoaded event received", 1},
      {1, true, "BigBannerHandleAdLoaded event received", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.network) + (c.big ? " medium rectangle" : " banner"));
    SdkWorld world;
    Start(world, c.network);
    Vantor& v = *world.vantor;
    Show(v, c.big);
    // No frame runs between show and hide, so the load is still pending when the ad is hidden. The
    // two seconds that follow give a late answer time to arrive and wrongly bring the ad back.
    Hide(v, c.big);
    world.Run(2);
    EXPECT_EQ(SdkWorld::Count(c.lateLoad), c.lateLoads);
    EXPECT_FALSE(OnScreen(v, c.big));
    // Covers both traces a payment can leave, the MAX event and the AdMob log line, so 0 means
    // neither appeared.
    EXPECT_EQ(world.Events("ad_impression") + SdkWorld::Count("BannerAdPaid"), 0u) << "nothing was on screen to pay";
  }
}

// Top positions collapse to the top and bottom ones to the bottom. Center touches neither edge, so
// it is loaded without the extra even when the banner is expandable.
TEST(Banners, CollapsibleExtraFollowsTheEdge) {
  struct Case {
    P position;
    bool expandable;
    const char* load;  // the recorded load, extras last
  } cases[] = {
      {P::Top, true, "admob.banner.load admob-banner 320x50 Top collapsible=top"},
      {P::TopLeft, true, "admob.banner.load admob-banner 320x50 TopLeft collapsible=top"},
      {P::TopRight, true, "admob.banner.load admob-banner 320x50 TopRight collapsible=top"},
      {P::Bottom, true, "admob.banner.load admob-banner 320x50 Bottom collapsible=bottom"},
      {P::BottomLeft, true, "admob.banner.load admob-banner 320x50 BottomLeft collapsible=bottom"},
      {P::BottomRight, true, "admob.banner.load admob-banner 320x50 BottomRight collapsible=bottom"},
      {P::Center, true, "admob.banner.load admob-banner 320x50 Center"},
      {P::Top, false, "admob.banner.load admob-banner 320x50 Top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    SdkWorld world;
    Start(world, 2, c.expandable);
    world.vantor->ShowBanner(Placeholders::Default, services::AdSize::Banner(), c.position, M::TopCenter);
    const std::vector<std::string> calls = services::Services().calls();
    // Compared whole, not by prefix: the plain "320x50 Top" line also begins "320x50 Top
    // collapsible=top", so Calls would accept an extra that should be absent.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(c.load)), 1);
    // The line follows the setting and not the extra, so the Center case logs it as well.
    EXPECT_EQ(SdkWorld::Count("Vantor: Banners are Collapseable"), c.expandable ? 1u : 0u);
  }
}

// AdMob takes the adaptive choice as another size in the load, 1920x90 instead of 320x50, whereas
// MAX takes it as an extra parameter on the unit. The expected calls differ in kind for that
// reason.
TEST(Banners, AdaptiveAndStandardSizes) {
  struct Case {
    int network;
    bool adaptive;
    const char* call;
    const char* line;
  } cases[] = {
      {2, true, "admob.banner.load admob-banner 1920x90 Top", "Vantor: Showing Adaptive Banner"},
      {2, false, "admob.banner.load admob-banner 320x50 Top", "Vantor: Showing Custom Size Banner"},
      {1, true, "max.banner.extra max-banner adaptive_banner=true", "Vantor: Showing Adaptive Banner"},
      {1, false, "max.banner.background max-banner 000000ff", "Vantor: Showing Banner: Size Banner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    SdkWorld world;
    Start(world, c.network, false, c.adaptive);
    Show(*world.vantor, false);
    // No time is run first: the call has to be recorded during the show itself.
    EXPECT_EQ(Calls(c.call), 1u);
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
  }
}

TEST(Banners, TwoShowsLeaveOneView) {
  struct Case {
    int network;
    const char* create;
    const char* destroy;
  } cases[] = {
      {2, "admob.banner.create", "admob.banner.destroy"},
      {1, "max.banner.create", "max.banner.destroy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.create);
    SdkWorld world;
    Start(world, c.network);
    Show(*world.vantor, false);
    // The second show follows without a frame between, so the first load is still unanswered when
    // its view is replaced.
    Show(*world.vantor, false);
    world.Run(2);
    EXPECT_EQ(Calls(c.create), 2u);
    // AdMob destroys the first view; MAX makes its one view for the unit anew.
    EXPECT_EQ(Calls(c.destroy), c.network == 2 ? 1u : 0u);
    EXPECT_EQ(SdkWorld::Count("BannerHandleAdLoaded event received"), 1u) << "only the second view's load counts";
    EXPECT_TRUE(world.vantor->bannerBeingShown);
  }
}

TEST(Banners, MaxBannerBeforeInitIsShownByInit) {
  SdkWorld world;
  Controllers c;
  // Start is not used here because it ends by calling initVantor, and this test needs the show to
  // come first.
  world.Start([&](Vantor& v) {
    v.ApplovinBannerUnitID = "max-banner";
    c.max = world.engine.CreateObject("MaxBanners", &v.object().transform()).AddComponent<MaxBanners>();
  });
  world.Run(3);
  PlaceholderReader::Instance().root = Root::Parse(R"({"BannerAds":{"SimpleBanner":{"Enabled":true,"Network":1}}})");
  // Asks for BottomCenter while initVantor below is given TopLeft, so the created view reveals
  // which position was used.
  world.vantor->ShowBanner(Placeholders::Menu, services::AdSize::Banner(), P::Top, M::BottomCenter);
  // The early request is only remembered; no view may be created until initVantor acts on this
  // flag.
  EXPECT_TRUE(world.vantor->bannerCalledBeforeInit);
  EXPECT_EQ(SdkWorld::Count("Vantor:  Calling Show Banner SDK is not Initialized. Make sure you have called init funtion."), 1u);
  EXPECT_EQ(Calls("max.banner.create"), 0u);
  world.vantor->initVantor(P::Top, M::TopLeft, false);
  EXPECT_EQ(Calls("max.banner.create max-banner TopLeft"), 1u) << "at the position initVantor was given";
  world.Run(1);
  EXPECT_TRUE(world.vantor->bannerBeingShown);
}

TEST(Banners, TapPausesAppOpenAdsUntil15SecondsAfterTheReturn) {
  struct Case {
    int network;
    bool big;
    const char* opened;
  } cases[] = {{2, false, "BannerAd Clicked"},
               {2, true, "BigBannerHandleAdOpened event received"},
               {1, false, "BannerAd Clicked"},
               {1, true, "BannerAd Clicked"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.network) + " " + c.opened);
    SdkWorld world;
    Start(world, c.network);
    FirebaseManager::Instance().logBannerAdData = true;  // MAX banner data reaches Firebase only when asked
    Vantor& v = *world.vantor;
    Show(v, c.big);
    // The view must be on screen before it can be tapped, and its id is taken from the overlay
    // list.
    world.Run(1);
    engine::Overlays& overlays = world.engine.overlays();
    ASSERT_EQ(overlays.adViews().size(), 1u);
    overlays.ClickAdView(overlays.adViews()[0].id);  // the player's tap
    world.Run(0.1);
    EXPECT_EQ(SdkWorld::Count(c.opened), 1u);
    // Whole vectors are compared, so a second click event or one with another format fails too.
    EXPECT_EQ(world.AdFormatsOf("AdClick", "firebase"), std::vector<std::string>{c.big ? "MedRect" : "Banner"});
    EXPECT_TRUE(v.isBannerClicked);
    EXPECT_TRUE(v.pauseOpenAds);
    world.engine.SetFocus(false);
    // Being away for 20 s outlasts the 15 s pause begun by the tap. Ads still paused after the
    // return therefore show that coming back started a new pause.
    world.Run(20);  // away at the advertiser longer than the first lift
    world.engine.SetFocus(true);
    world.Frame();
    EXPECT_FALSE(v.isBannerClicked);
    // Regaining focus tries an app-open ad, and the pause must turn it away exactly once.
    EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Show Open Ads because they are Temporarily Disabled."), 1u);
    // The two runs bracket the 15 s limit: about 14 s after the return the pause still holds, and
    // at about 16 s it has been lifted.
    world.Run(14);
    EXPECT_TRUE(v.pauseOpenAds);
    world.Run(2);
    EXPECT_FALSE(v.pauseOpenAds);
  }
}

}  // namespace
}  // namespace sdk
