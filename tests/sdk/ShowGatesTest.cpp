// The facade's show calls: each gate in its order, and the network check on and off.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// Counts what reaches the managers; everything is loaded.
class CountingAds : public InterstitialAdManager, public RewardedAdManager {
 public:
  // The comma expression counts the call and reports success. Interstitials and rewarded videos
  // share the one counter, so `reached` is the total over both interfaces.
  bool ShowInterestitial(engine::Action) override { return ++reached, true; }
  bool isInterestitialReadyToShow(sdk::Placeholders) override { return true; }
  bool showRewardedVideoAds(engine::Action, engine::Action) override { return ++reached, true; }
  bool isRewardedVideoAdAvailable(sdk::Placeholders) override { return true; }
  int reached = 0;
};

// The five show calls of the facade, as values that a table row can hold.
enum class Call { Inter, Rewarded, RVInter, Banner, BigBanner };

// Everything enabled from session 1, which is the session of a new world. RVInter is on network 2
// here and on network 1 in kRVInterOnMax; only the latter reaches the counting managers.
constexpr const char* kOn =
    R"({"BannerAds":{"SimpleBanner":{"Enabled":true,"Network":2,"StartFromSession":1},
                     "MedRect":{"Enabled":true,"Network":1,"StartFromSession":1}},
        "RVInters":{"RVInter":{"Enabled":true,"Network":2}}})";
constexpr const char* kRVInterOnMax = R"({"RVInters":{"RVInter":{"Enabled":true,"Network":1}}})";
constexpr const char* kOff = "{}";
// Starts at session 2 while a new world is in session 1, so the session gate refuses; the banner
// line shows this as "2/1".
constexpr const char* kLate =
    R"({"BannerAds":{"SimpleBanner":{"Enabled":true,"StartFromSession":2},"MedRect":{"Enabled":true,"StartFromSession":2}}})";
// These two differ only in the capitals of "Internet Connection". The exact comparison in Seen
// relies on that to tell which gate raised the toast, so keep the spelling.
constexpr const char* kNoInternetToast = "toast: Rewarded Videos are Not Available. Check your internet connection.";
constexpr const char* kNotReadyToast = "toast: Rewarded Videos are Not Available. Check your Internet Connection.";

// Only the interstitial's own answer is returned. The other calls always give false here, so their
// outcome has to be read from the log, the toasts or the managers' counter.
bool Invoke(Vantor& v, Call call) {
  using P = Placeholders;
  switch (call) {
    case Call::Inter:
      return v.ShowInterestitial(P::Menu, {});
    case Call::Rewarded:
      v.showRewardedVideoAds(P::Reward, {}, {});
      break;
    case Call::RVInter:
      v.showRVInter(P::Reward, {}, {});
      break;
    case Call::Banner:
      v.ShowBanner(P::Menu, services::AdSize::Banner(), services::AdPosition::Top, services::BannerPosition::TopCenter);
      break;
    case Call::BigBanner:
      v.showBigBanner(P::LevelFailed, services::AdPosition::BottomLeft, services::BannerPosition::BottomLeft);
      break;
  }
  return false;
}

// Prepares a run on the first session: initialised or not, online or not (the check on), a document or none.
void Prepare(SdkWorld& world, bool init, bool online, const char* doc, CountingAds& ads) {
  // The order matters: the document is replaced after the start and before initVantor, so init
  // already works with the row's document. Going offline comes after init, which therefore runs
  // online in every row, and the log is cleared last so that only the call under test is seen.
  Vantor* v = world.Start();
  if (doc)
    PlaceholderReader::Instance().root = Root::Parse(doc);
  else
    PlaceholderReader::Instance().root.reset();
  if (init) v->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  v->EnableNoInternetCheck = true;
  if (!online) world.Offline();
  // Installed after init, so the counting managers are the ones in place when the call is made.
  v->setManagers(&ads, &ads);
  engine::Log::ClearRecords();
}

// Looks for a toast when the text starts with "toast: ", otherwise for a log line. Only the newest
// toast counts, and false is returned when there is none; a log line may stand anywhere, but must
// match in full with its formatted prefix.
bool Seen(const std::string& expected, const engine::Engine& engine) {
  if (expected.starts_with("toast: ")) {
    // The cast is only there to reach overlays() through the const reference; the toasts are just
    // read.
    const auto& toasts = const_cast<engine::Engine&>(engine).overlays().toasts();
    return !toasts.empty() && "toast: " + toasts.back().text == expected;
  }
  for (const auto& r : engine::Log::Records())
    if (engine::Log::Format(r) == expected) return true;
  return false;
}

// Rows where two gates fail at once show which comes first.
TEST(SdkShowGates, EachCallStopsAtItsFirstFailingGate) {
  constexpr const char* kQuit = "Vantor: !!!!SDK is not Initialized. Make sure you have called init funtion.!!!";
  struct Case {
    Call call;
    bool init, online;
    const char* doc;
    const char* expected;  // a log line, or "toast: " + the toast
    bool quits;
    int reached;
  } cases[] = {
      {Call::Inter, false, false, kOn, "Vantor: No Internet to Show Inter Ads", false, 0},
      {Call::Inter, false, true, kOn, kQuit, true, 0},
      {Call::Inter, true, true, kOn, "Vantor: Trying to show ad for Menu", false, 1},
      {Call::Rewarded, false, false, kOn, kQuit, true, 0},
      {Call::Rewarded, true, false, kOn, kNotReadyToast, false, 0},
      {Call::Rewarded, true, true, kOn, "Vantor: Trying to show ad for Reward", false, 1},
      {Call::RVInter, false, false, kOn, kQuit, true, 0},
      {Call::RVInter, true, false, kOn, kNoInternetToast, false, 0},
      {Call::RVInter, true, true, kOff, "Vantor: Rewarded Inters are Nor Admob or They are Not Enabled.", false, 0},
      {Call::RVInter, true, true, nullptr, "Vantor: Rewarded Inters are Nor Admob or They are Not Enabled.", false, 0},
      {Call::RVInter, true, true, kRVInterOnMax, "Vantor: Trying to show ad for Reward", false, 1},
      {Call::RVInter, true, true, kOn, kNotReadyToast, false, 0},
      {Call::Banner, false, false, kOn, "Vantor: No Internet to Show Banner Ads", false, 0},
      {Call::Banner, false, true, nullptr, "Vantor: Banners Json Object is Null. Check JSON", false, 0},
      {Call::Banner, false, true, kOff, "Vantor: Banners are Disabled from Json", false, 0},
      {Call::Banner, false, true, kLate, "Vantor: Banners Cannot be Shown Due to Session Number.2/1", false, 0},
      {Call::BigBanner, false, false, kOn, "Vantor: No Internet to Show MRect Banner Ads", false, 0},
      {Call::BigBanner, false, true, nullptr, kQuit, true, 0},
      {Call::BigBanner, true, true, nullptr, "Vantor: MedRect Json Object is Null. Check JSON", false, 0},
      {Call::BigBanner, true, true, kOff, "Vantor: MedRect are Disabled from Json", false, 0},
      {Call::BigBanner, true, true, kLate, "Vantor: MedRect Cannot be Shown Due to Session Number.", false, 0},
  };
  // Many rows expect the same text, so the row number is what identifies a failing one.
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++) + ": " + c.expected);
    // A new world for each row, because the quit request, the toasts and the session would
    // otherwise carry over.
    SdkWorld world;
    CountingAds ads;
    Prepare(world, c.init, c.online, c.doc, ads);
    Invoke(*world.vantor, c.call);
    EXPECT_TRUE(Seen(c.expected, world.engine));
    EXPECT_EQ(world.engine.application().quitRequested, c.quits);
    EXPECT_EQ(ads.reached, c.reached);
  }
}

TEST(SdkShowGates, ABannerAskedForBeforeInitIsShownByInit) {
  SdkWorld world;
  CountingAds ads;
  Prepare(world, false, true, kOn, ads);
  // Before init the banner request is only remembered in a flag; initVantor then logs it and
  // clears the flag.
  Invoke(*world.vantor, Call::Banner);
  EXPECT_TRUE(world.vantor->bannerCalledBeforeInit);
  EXPECT_FALSE(world.engine.application().quitRequested);
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  EXPECT_EQ(SdkWorld::Count("Vantor: Show Banner Called Before Init."), 1u);
  EXPECT_FALSE(world.vantor->bannerCalledBeforeInit);
}

// Offline, every ad request goes on to the managers while the check is off; with it on
// each is refused behind the dialog at a tenth of the game's speed. The event goes once a run.
TEST(SdkShowGates, OfflineWithTheCheckOnAndOff) {
  for (bool checkOn : {false, true}) {
    SCOPED_TRACE(checkOn ? "check on" : "check off");
    SdkWorld world;
    world.Start([&](Vantor& v) {
      engine::SceneObject& dialog = world.engine.CreateObject("NoInternetDialog");
      // Hidden at first, so that an active dialog below can only come from a refused call.
      dialog.SetActive(false);
      v.NoInternetDialog = dialog;
    });
    ASSERT_TRUE(world.FirebaseReady());
    // This document has no BannerAds, so neither banner call has an ad to show; RVInter is on the
    // network that goes through the managers.
    PlaceholderReader::Instance().root = Root::Parse(kRVInterOnMax);
    Vantor* v = world.vantor;
    v->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
    v->EnableNoInternetCheck = checkOn;
    CountingAds ads;
    v->setManagers(&ads, &ads);
    world.Offline();
    engine::Log::ClearRecords();
    bool interShown = false;
    // Inter is asked for twice, first and last, to see that a repeated refusal behaves like the
    // first. The |= keeps a success from either one.
    for (Call call : {Call::Inter, Call::Rewarded, Call::RVInter, Call::Banner, Call::BigBanner, Call::Inter})
      interShown |= Invoke(*v, call);
    // The four are two interstitials, one rewarded video and one RVInter; the banner calls do not
    // go through these managers.
    EXPECT_EQ(ads.reached, checkOn ? 0 : 4);
    EXPECT_EQ(interShown, !checkOn);
    EXPECT_EQ(v->NoInternetDialog->activeSelf(), checkOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), checkOn ? 0.1f : 1.f);
    // Four of the six calls write this text: both interstitials and the two banners. The rewarded
    // calls answer with a toast instead.
    EXPECT_EQ(SdkWorld::Count("No Internet to Show"), checkOn ? 4u : 0u);
    // Eight lines from six calls: with the check off, some calls write this line more than once.
    EXPECT_EQ(SdkWorld::Count("Vantor: Internet Dialog is Disabled."), checkOn ? 0u : 8u);
    // One event for six offline calls, whether the check is on or off.
    EXPECT_EQ(world.Events("NoInternetConnection"), 1u);
    // Must restore full speed as well as hide the dialog, or the game would go on at a tenth of
    // its speed. With the check off it has to leave both as they were.
    v->disableNoInternetDialog();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(v->NoInternetDialog->activeSelf());
  }
}

}  // namespace
}  // namespace sdk
