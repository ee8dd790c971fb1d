// Full-screen ad deliveries under ThreadSanitizer: the sandboxes run free and the loads of
// AdMob's and MAX's interstitials, rewarded videos and rewarded interstitials answer from
// worker threads, or deliver the reward or the close twice, while the main thread runs
// frames. Each shown ad calls the game back once, on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/sdk/AdManagers.h"
#include "tests/sdk/SdkWorld.h"
#include "tests/support/TempDir.h"

namespace sdk {
namespace {

using testing::SdkWorld;

using Ads = testing::AdManagers;

// "Default" shows AdMob, "Menu" shows MAX; no launch or resume ad competes for the screen.
// Every load of the five formats takes `step`, so whichever load an ad comes from has it.
services::ServiceProfile Profile(const testsupport::TempDir& dir, const char* step) {
  using nlohmann::json;
  const auto on = [](int network) { return json{{"Enabled", true}, {"Network", network}, {"StartFromSession", 0}}; };
  const json doc = {
      {"Default", {{"Name", "Default"}, {"Inter", on(2)}, {"RV", on(2)}}},
      {"Menu", {{"Name", "Menu"}, {"Inter", on(1)}, {"RV", on(1)}}},
      {"RVInters", {{"Name", "RVInters"}, {"RVInter", on(2)}}},
      {"OpenAds", {{"Name", "OpenAds"}, {"OpenAd", {{"Network", 2}, {"ShowOnLaunch", false}, {"ShowOnResume", false}}}}},
      {"Configs", {{"Name", "Configs"}, {"Config", {{"SDK_adTimerInter", 0}}}}}};
  std::ofstream(dir.file("template.json"))
      << json{{"parameters", {{"AdsConfig", {{"defaultValue", {{"value", doc.dump()}}}}}}}}.dump();

  services::ServiceProfile p = services::ServiceProfile::Default();
  p.freeRunning = true;
  p.firebase.remoteTemplate = dir.file("template.json");
  p.consent.latency = p.admob.initLatency = p.max.initLatency = 0.01;
  p.firebase.dependencyLatency = p.firebase.defaultsLatency = p.firebase.fetchLatency = 0.01;
  p.firebase.tokenLatency = p.bytebrew.initLatency = 0.01;
  for (services::FullScreenAdProfile* f : {&p.admob.interstitial, &p.admob.rewarded, &p.admob.rewardedInterstitial,
                                           &p.max.interstitial, &p.max.rewarded}) {
    f->loadLatency = 0.01;
    // The reward and the close travel on separate worker threads; the gap between them keeps them in order.
    f->showDuration = 0.6;
    f->rewardAfter = 0.1;
    f->sequence.assign(20, step);  // more than the test loads
  }
  return p;
}

// The SDK object with its ad managers; with the launch, the app-open controllers start the
// networks (and ask AdMob for main-thread events) as the splash scene does.
Ads Start(SdkWorld& world, bool launch) {
  Ads ads;
  world.Start([&](Vantor& v) { ads = testing::AddAdManagers(world.engine, v, {.openAds = launch}); });
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  return ads;
}

// A main-thread frame; the short pause lets the worker threads interleave with the frames.
void Frame(SdkWorld& world) {
  world.Frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Frames until `done` holds, at most `frames` of them; false if it never did.
template <typename F>
bool RunUntil(SdkWorld& world, F done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Frame(world);
  }
  return done();
}

bool AdOnScreen(SdkWorld& world) {
  for (const engine::Overlay& o : world.engine.overlays().open())
    if (o.kind == "ad") return true;
  return false;
}

// A game callback: how often it ran, and whether it ever ran off the thread that runs frames.
struct Tally {
  std::thread::id mainThread;
  int runs = 0;
  bool offMain = false;
  engine::Action action() {
    return engine::Action(std::function<void()>([this] {
      ++runs;
      offMain = offMain || std::this_thread::get_id() != mainThread;
    }));
  }
};

TEST(AdDeliveries, WorkerDeliveriesCallTheGameBackOnceOnTheMainThread) {
  enum class Format { Inter, Rewarded, RVInter };
  struct Case {
    const char* name;
    Format format;
    Placeholders placeholder;
    bool (*ready)(const Ads&);
  } cases[] = {
      {"AdMob interstitial", Format::Inter, Placeholders::Default,
       [](const Ads& a) { return a.inter->AdmobInterestitialAd && a.inter->AdmobInterestitialAd->CanShowAd(); }},
      {"MAX interstitial", Format::Inter, Placeholders::Menu,
       [](const Ads&) { return services::Services().max().IsReady(services::MaxFormat::Interstitial, "max-inter-1"); }},
      {"AdMob rewarded", Format::Rewarded, Placeholders::Default,
       [](const Ads& a) { return a.rv->rewardedVideoAd && a.rv->rewardedVideoAd->CanShowAd(); }},
      {"MAX rewarded", Format::Rewarded, Placeholders::Menu,
       [](const Ads&) { return services::Services().max().IsReady(services::MaxFormat::Rewarded, "max-rv"); }},
      {"AdMob rewarded interstitial", Format::RVInter, Placeholders::Default,
       [](const Ads& a) { return a.rvInter->isRewardedIntertitialAvailable(); }},
  };
  // With the launch the SDK asks AdMob for main-thread events, which "off-main" overrides;
  // without it every AdMob delivery comes from a worker, doubled ones included (MAX's on main).
  struct World {
    bool launch;
    const char* step;
  } worlds[] = {{true, "off-main"}, {false, "reward-twice"}, {false, "close-twice"}};
  constexpr int kRounds = 2;  // a second show of each format comes from a reload
  const std::thread::id mainThread = std::this_thread::get_id();
  for (const World& w : worlds) {
    SCOPED_TRACE(std::string(w.launch ? "after the launch, " : "no launch, ") + w.step);
    testsupport::TempDir dir;
    SdkWorld world(Profile(dir, w.step));
    Ads ads = Start(world, w.launch);
    ASSERT_TRUE(RunUntil(world, [] { return SdkWorld::Count("FirebaseFetchData:Complete") > 0; }, 1200));
    if (w.launch) {
      ASSERT_TRUE(RunUntil(world, [&] { return world.engine.scenes().activeSceneName() == "Loading"; }, 1200));
    } else {
      ads.inter->loadInterestitials();
      ads.rv->loadRewardedVideoAds();
      world.vantor->enabelRVInterAds();
      ads.rvInter->loadAdmobRVInter();
    }
    std::deque<Tally> done, failed;  // one of each per show, kept to the end
    for (int round = 0; round < kRounds; ++round) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
        // The rewarded interstitial reloads after its retry delay (2 s).
        ASSERT_TRUE(RunUntil(world, [&] { return c.ready(ads); }, 1200)) << "the ad loads";
        Tally& d = done.emplace_back(Tally{mainThread});
        Tally& f = failed.emplace_back(Tally{mainThread});
        Vantor& v = *world.vantor;
        switch (c.format) {
          case Format::Inter: ASSERT_TRUE(v.ShowInterestitial(c.placeholder, d.action())); break;
          case Format::Rewarded: v.showRewardedVideoAds(c.placeholder, d.action(), f.action()); break;
          case Format::RVInter: v.showRVInter(c.placeholder, d.action(), f.action()); break;
        }
        EXPECT_TRUE(RunUntil(world, [&] { return d.runs + f.runs > 0 && !AdOnScreen(world); }, 600));
        // A second close or reward, if scripted, lands within these frames.
        for (int i = 0; i < 10; ++i) Frame(world);
        EXPECT_EQ(d.runs, 1) << "closed or rewarded once";
        EXPECT_EQ(f.runs, 0);
        EXPECT_FALSE(d.offMain || f.offMain) << "the game is called back on the main thread";
      }
    }
    for (int i = 0; i < 30; ++i) Frame(world);
    for (size_t i = 0; i < done.size(); ++i) {
      SCOPED_TRACE("show " + std::to_string(i));
      EXPECT_EQ(done[i].runs, 1) << "no late second callback";
      EXPECT_EQ(failed[i].runs, 0);
    }
    EXPECT_EQ(SdkWorld::Count("overlay: Test ad: "), static_cast<size_t>(kRounds) * std::size(cases))
        << "one ad on screen per show";
  }
}

}  // namespace
}  // namespace sdk
