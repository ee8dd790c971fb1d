/*
 * Drives the Vantor component inside a real engine and checks what a game would notice: return
 * values, callbacks, toasts, log lines and analytics events. The fixture creates the SDK object
 * and a game-side Caller and runs one frame. A test then calls initVantor, hands in FilledAds
 * where ads have to show, and inspects the outcome. FilledAds holds each callback until CloseAll,
 * so the test decides when an ad ends. The log records and the current journal are reached through
 * static functions, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/services/AnalyticsJournal.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/FirebaseManager.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {

using engine::Log;

// A game-side owner for callbacks.
class Caller : public engine::Component {
 public:
  int closed = 0, completed = 0, failed = 0;
  void Closed() { ++closed; }
  void Completed() { ++completed; }
  void Failed() { ++failed; }
};

// Answers like a loaded ad network: the interstitial shows and closes, the reward is earned.
class FilledAds : public InterstitialAdManager, public RewardedAdManager {
 public:
  // The callback is stored and not run, so the ad counts as still open until CloseAll.
  bool ShowInterestitial(engine::Action onClosed) override {
    pending.push_back(std::move(onClosed));
    return true;
  }
  bool isInterestitialReadyToShow(sdk::Placeholders) override { return true; }
  // The failure callback is dropped here, so a failure that a test sees can only come from Vantor
  // itself.
  bool showRewardedVideoAds(engine::Action onCompleted, engine::Action) override {
    pending.push_back(std::move(onCompleted));
    return true;
  }
  bool isRewardedVideoAdAvailable(sdk::Placeholders) override { return true; }
  void CloseAll() {
    // The callbacks run while the vector is iterated, so none of them may show another ad: a
    // push_back could invalidate the loop. The clear afterwards keeps a second CloseAll from
    // running them again.
    for (auto& a : pending) a();
    pending.clear();
  }
  std::vector<engine::Action> pending;
};

class VantorTest : public ::testing::Test {
 protected:
  // Order matters: the log is emptied, the journal attached and the privacy answer stored before
  // Vantor exists, so its start-up already sees all three. The frame at the end gives both
  // components a first update before the test body.
  VantorTest() {
    Log::ClearRecords();
    engine::AnalyticsJournal::SetCurrent(&journal);
    engine.settings().SetInt("PrivacyAccepted", 1);
    vantor = engine.CreateObject("Vantor").AddComponent<Vantor>();
    caller = engine.CreateObject("Game").AddComponent<Caller>();
    engine.RunFrame(1.0 / 60);
  }
  // Consent, then Firebase's dependency check and defaults: events reach Firebase from here on.
  void FirebaseReady() {
    // Allows at most 600 frames of 1/60 s, which is 10 seconds of engine time, and stops as soon
    // as Firebase is usable. A failed ASSERT returns from this helper only, not from the calling
    // test.
    for (int i = 0; i < 600 && !FirebaseManager::Instance().isFirebaseOkToUse(); ++i) engine.RunFrame(1.0 / 60);
    ASSERT_TRUE(FirebaseManager::Instance().isFirebaseOkToUse());
  }
  // This body runs before the members are destroyed, so the journal is detached while it still
  // exists.
  ~VantorTest() override { engine::AnalyticsJournal::SetCurrent(nullptr); }
  void Offline() {
    engine.application().reachabilityOverridden = true;
    engine.application().reachability = engine::Reachability::NotReachable;
  }
  // Counts records, not occurrences: a record holding the text twice still adds 1.
  size_t Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& r : Log::Records()) n += r.text.find(text) != std::string::npos;
    return n;
  }
  // Members are destroyed in reverse order, so the engine goes before the journal. The two
  // pointers below come from the engine's objects and are not deleted here.
  engine::AnalyticsJournal journal;
  engine::Engine engine;
  Vantor* vantor;
  Caller* caller;
};

TEST_F(VantorTest, InitRunsOnceAndCountsTheSession) {
  // The session is already counted before initVantor, by the component's creation or its first
  // frame.
  EXPECT_EQ(vantor->SDKsessionNumber, 1);
  EXPECT_EQ(engine::Settings().GetInt("SDKsessionNumber"), 1);
  EXPECT_EQ(Vantor::Instance(), vantor);
  FirebaseReady();
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  // All three arguments differ from the first call, yet the version line and the SDKInfo event
  // stay at one each.
  vantor->initVantor(services::AdPosition::Bottom, services::BannerPosition::BottomLeft, true);
  EXPECT_EQ(Count("SDK VERSION: Vantors_4.3"), 1u);
  EXPECT_TRUE(vantor->isSDKInitialized());
  ASSERT_EQ(journal.Entries().size(), 1u);
  EXPECT_EQ(journal.Entries()[0].name, "SDKInfo");
  EXPECT_EQ(journal.Entries()[0].params, (std::vector<engine::AnalyticsParam>{{"Version", std::string("Vantors_4.3")}}));
  EXPECT_FALSE(engine.application().quitRequested);
}

TEST_F(VantorTest, ShowCallsBeforeInitQuitButABannerWaits) {
  // An early banner is only noted in bannerCalledBeforeInit; initVantor then logs it and clears
  // the flag. An early interstitial, further down, returns false and requests a quit with a
  // non-zero exit code.
  vantor->ShowBanner(Vantor::Placeholders::Menu, services::AdSize::Banner(), services::AdPosition::Top,
                     services::BannerPosition::TopCenter);
  EXPECT_FALSE(engine.application().quitRequested);
  EXPECT_TRUE(vantor->bannerCalledBeforeInit);
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  EXPECT_EQ(Count("Vantor: Show Banner Called Before Init."), 1u);
  EXPECT_FALSE(vantor->bannerCalledBeforeInit);

  // Resets the application state, so a quit request seen below stems from the fresh component.
  // That one is uninitialized although the first Vantor is not, which shows that the check is made
  // per component.
  engine::Engine::Get().application() = {};
  Vantor* fresh = engine.CreateObject("Other").AddComponent<Vantor>();
  EXPECT_FALSE(fresh->ShowInterestitial(Vantor::Placeholders::Default, engine::Action(caller, &Caller::Closed)));
  EXPECT_TRUE(engine.application().quitRequested);
  EXPECT_NE(engine.application().exitCode, 0);
  EXPECT_EQ(engine.application().quitReason, "!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
}

TEST_F(VantorTest, NoNetworkRefusesWithoutCallbacks) {
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  FilledAds ads;
  // The managers always report a ready ad, so only the missing network can explain the refusals
  // below.
  vantor->setManagers(&ads, &ads);
  // Firebase has to be up before the network goes, or the NoInternetConnection event would not
  // reach the journal.
  FirebaseReady();
  Offline();
  vantor->EnableNoInternetCheck = true;
  EXPECT_FALSE(vantor->ShowInterestitial(Vantor::Placeholders::Default, engine::Action(caller, &Caller::Closed)));
  EXPECT_EQ(engine::Time::timeScale(), 0.1f) << "the game slows behind the no-internet dialog";
  vantor->showRewardedVideoAds(Vantor::Placeholders::Reward, engine::Action(caller, &Caller::Completed),
                               engine::Action(caller, &Caller::Failed));
  ASSERT_FALSE(engine.overlays().toasts().empty());
  EXPECT_EQ(engine.overlays().toasts().back().text, "Rewarded Videos are Not Available. Check your Internet Connection.");
  // Had either call reached FilledAds, its callback would be pending and would run here, lifting
  // the sum above 0.
  ads.CloseAll();
  EXPECT_EQ(caller->closed + caller->completed + caller->failed, 0);
  // Two calls were refused above, but only one event may be journaled.
  size_t noInternet = 0;
  for (const auto& e : journal.Entries()) noInternet += e.name == "NoInternetConnection";
  EXPECT_EQ(noInternet, 1u) << "sent once per run";
}

TEST_F(VantorTest, UnconfiguredManagersFailRewardedAtOnce) {
  // No setManagers call follows, so Vantor has no ads to offer. The rewarded call has to run
  // Failed before it returns, since no frame passes before the check.
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  EXPECT_FALSE(vantor->ShowInterestitial(Vantor::Placeholders::Default, engine::Action(caller, &Caller::Closed)));
  vantor->showRewardedVideoAds(Vantor::Placeholders::Reward, engine::Action(caller, &Caller::Completed),
                               engine::Action(caller, &Caller::Failed));
  EXPECT_EQ(caller->failed, 1);
  EXPECT_EQ(caller->completed, 0);
  // The lower-case wording differs from the toast shown without a network, so the two refusals can
  // be told apart.
  EXPECT_EQ(engine.overlays().toasts().back().text, "Rewarded Videos are Not Available. Check your internet connection.");
}

TEST_F(VantorTest, CallbacksOfAGoneOwnerDoNothing) {
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  FilledAds ads;
  vantor->setManagers(&ads, &ads);
  EXPECT_TRUE(vantor->ShowInterestitial(Vantor::Placeholders::Default, engine::Action(caller, &Caller::Closed)));
  Caller* gone = engine.CreateObject("Gone").AddComponent<Caller>();
  int ran = 0;
  // The lambda captures only the local counter and would be harmless to run; it is the Action's
  // owner, passed as the first argument, that must silence it.
  vantor->showRewardedVideoAds(Vantor::Placeholders::Reward, engine::Action(gone, [&] { ++ran; }), {});
  // The owner goes between show and close, while FilledAds still holds its Action. The
  // interstitial's callback, whose owner lives on, proves that CloseAll did run them.
  engine.DestroyImmediate(gone->object());
  ads.CloseAll();
  EXPECT_EQ(caller->closed, 1);
  EXPECT_EQ(ran, 0);
}

TEST_F(VantorTest, LoggingHasOneMasterSwitch) {
  vantor->log("hello");
  EXPECT_EQ(Count("Vantor: hello"), 1u);
  vantor->EnableLogs = false;
  // Cleared after the switch is turned off, so the two calls below account for the single record:
  // the first leaves the notice, the second nothing.
  Log::ClearRecords();
  vantor->log("a");
  vantor->log("b");
  ASSERT_EQ(Log::Records().size(), 1u);
  EXPECT_EQ(Log::Records()[0].text, "Vantor: All Logs are Disabled");
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  EXPECT_EQ(Count("SDK VERSION: Vantors_4.3"), 1u) << "engine-log lines still appear";
}

TEST_F(VantorTest, OpenAdControllerIsFoundOnFirstUse) {
  EXPECT_EQ(AdmobOpenAds::Instance(), nullptr);
  auto* open = engine.CreateObject("OpenAds").AddComponent<AdmobOpenAds>();
  // The empty lookup above must not be remembered: once the component exists, the next call finds
  // it, without a frame in between.
  EXPECT_EQ(AdmobOpenAds::Instance(), open);
  EXPECT_FALSE(AdmobOpenAds::Instance()->isShowingOpenAd);
}

}  // namespace
}  // namespace sdk
