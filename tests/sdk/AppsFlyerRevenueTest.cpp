// Paid impressions reported to AppsFlyer's ad-revenue module: refused before AppsFlyer was
// initialised or without its scene object, and "af_ad_view" only for full-screen formats.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/PaidImpression.h"
#include "sdk/Vantor_AppsFlyer.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using FM = FirebaseManager;
using V = engine::AnalyticsValue;

constexpr const char* kRefused = "Vantor: Either AppsFlyer SDK is not Inited or AppsFlyer Vantor Obj is Not Placed in Scene";
// Expected once for AdMob impressions as well as MAX ones, so the wording does not tell which
// network paid.
constexpr const char* kDone = "Vantor: MMP Request Data Log Successful for Max Impression Data";

// The amount is in millionths of the currency unit: 2500 / 1,000,000 is the 0.0025 EUR expected as
// revenue below.
const services::AdValue kAdmob{2500, "EUR"};
// MAX gives its revenue in whole units, so 0.004 is passed on unchanged. No currency is set here;
// the report is expected to say USD.
const services::AdInfo kMax{"TestNetwork", "max-unit-1", "INTER", 0.004};

// Callers take the journal's size before acting and pass it as `from`, which leaves out what
// start-up reported. Entries of other services are skipped, and the result holds copies in journal
// order.
std::vector<engine::JournalEntry> AppsFlyerSince(const engine::AnalyticsJournal& journal, size_t from) {
  std::vector<engine::JournalEntry> out;
  for (size_t i = from; i < journal.Entries().size(); ++i)
    if (journal.Entries()[i].service == "appsflyer") out.push_back(journal.Entries()[i]);
  return out;
}

// Past the remote fetch, which initialised AppsFlyer when its scene object exists.
void Started(SdkWorld& world, bool withObject, const char* devKey = "dev-key") {
  // The object and its key are set up in the configure step, so both exist before the fetch
  // initialises AppsFlyer.
  world.Start([&](Vantor&) {
    if (!withObject) return;
    world.engine.CreateObject("Vantor_AppsFlyer").AddComponent<Vantor_AppsFlyer>()->AppsFlyerDevKey = devKey;
  });
  // A fatal assertion needs a void function and leaves only this helper, not the test that called
  // it. The tests therefore check AppsFlyerInit_Sent themselves.
  ASSERT_TRUE(world.FirebaseReady());
  world.Run(2);
}

TEST(SdkAppsFlyerRevenue, RefusedBeforeInitOrWithoutTheSceneObject) {
  struct Case {
    const char* what;
    std::function<void(SdkWorld&)> arrange;
    const char* initLine;  // logged once by the refused initAppsFlyer, if it ran
  } cases[] = {
      {"object in the scene, before the fetch initialises AppsFlyer",
       [](SdkWorld& world) {
         // Start is not followed by a wait for the fetch, so the object is present while the init
         // flag is still false.
         world.Start([&](Vantor&) { world.engine.CreateObject("Vantor_AppsFlyer").AddComponent<Vantor_AppsFlyer>(); });
       },
       nullptr},
      {"no object: the bare one refused the fetch's initAppsFlyer", [](SdkWorld& world) { Started(world, false); },
       "Vantor: AppsFlyer Obj is Not Added to Scene."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdkWorld world;
    c.arrange(world);
    EXPECT_FALSE(Vantor_AppsFlyer::Instance().AppsFlyerInit_Sent);
    // Switched on so that a missing af_ad_view cannot be put down to the setting.
    world.vantor->LogAFExtraEvents = true;
    const size_t from = world.journal.Entries().size();
    PaidImpression::HandOffRevenue(kMax, FM::AdFormats::Interestitial);
    PaidImpression::HandOffRevenue(kAdmob, FM::AdFormats::RewardedVideo);
    // One refusal for each overload: the MAX call and the AdMob call both have to be turned away.
    EXPECT_EQ(SdkWorld::Count(kRefused), 2u);
    EXPECT_EQ(SdkWorld::Count(kDone), 0u);
    EXPECT_TRUE(AppsFlyerSince(world.journal, from).empty()) << "nothing reaches AppsFlyer";
    if (c.initLine) {
      EXPECT_EQ(SdkWorld::Count(c.initLine), 1u);
    }
  }
}

TEST(SdkAppsFlyerRevenue, EachImpressionIsReportedWithItsParameters) {
  struct Sent {
    std::string name;
    std::vector<engine::AnalyticsParam> params;
  };
  struct Case {
    const char* what;
    bool extraEvents;
    // Kept as a function because it may run only after the case's world has started and the
    // journal position was taken.
    std::function<void()> report;
    std::vector<Sent> expected;
  };
  // The parameters are compared as vectors, so their order counts too. ad_type is the network's
  // own "INTER" from kMax, which is why the medium rectangle case expects the same list.
  const std::vector<engine::AnalyticsParam> maxRevenue = {
      {"monetization_network", V(std::string("TestNetwork"))}, {"mediation_network", V(std::string("applovin_max"))},
      {"revenue", V(0.004)},                              {"currency", V(std::string("USD"))},
      {"ad_unit", V(std::string("max-unit-1"))},          {"ad_type", V(std::string("INTER"))}};
  // An AdMob value carries only amount and currency, so there is no ad_unit here, and ad_type is
  // the SDK's name for the format.
  auto admobRevenue = [](const char* format) {
    return std::vector<engine::AnalyticsParam>{{"monetization_network", V(std::string("Admob"))},
                                               {"mediation_network", V(std::string("google_admob"))},
                                               {"revenue", V(0.0025)},
                                               {"currency", V(std::string("EUR"))},
                                               {"ad_type", V(std::string(format))}};
  };
  // The view event names the SDK's format even for MAX: an interstitial sends "INTER" with its
  // revenue but "Interestitial" with its view.
  auto view = [](const char* format) { return Sent{"af_ad_view", {{"ad_type", V(std::string(format))}}}; };
  const Case cases[] = {
      {"MAX interstitial", true, [] { PaidImpression::HandOffRevenue(kMax, FM::AdFormats::Interestitial); },
       {{"af_ad_revenue", maxRevenue}, view("Interestitial")}},
      {"MAX interstitial, extra events off", false,
       [] { PaidImpression::HandOffRevenue(kMax, FM::AdFormats::Interestitial); }, {{"af_ad_revenue", maxRevenue}}},
      {"AdMob rewarded video", true, [] { PaidImpression::HandOffRevenue(kAdmob, FM::AdFormats::RewardedVideo); },
       {{"af_ad_revenue", admobRevenue("RewardedVideo")}, view("RewardedVideo")}},
      {"AdMob app open", true, [] { PaidImpression::HandOffRevenue(kAdmob, FM::AdFormats::OpenAd); },
       {{"af_ad_revenue", admobRevenue("OpenAd")}, view("OpenAd")}},
      {"AdMob banner: no view", true, [] { PaidImpression::HandOffRevenue(kAdmob, FM::AdFormats::Banner); },
       {{"af_ad_revenue", admobRevenue("Banner")}}},
      {"MAX medium rectangle: no view", true, [] { PaidImpression::HandOffRevenue(kMax, FM::AdFormats::MedRect); },
       {{"af_ad_revenue", maxRevenue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdkWorld world;
    Started(world, true);
    ASSERT_TRUE(Vantor_AppsFlyer::Instance().AppsFlyerInit_Sent);
    world.vantor->LogAFExtraEvents = c.extraEvents;
    const size_t from = world.journal.Entries().size();
    c.report();
    const std::vector<engine::JournalEntry> sent = AppsFlyerSince(world.journal, from);
    // Fatal, because the loop indexes the expected list by the number sent; a surplus entry would
    // read past its end.
    ASSERT_EQ(sent.size(), c.expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].name, c.expected[i].name);
      EXPECT_EQ(sent[i].params, c.expected[i].params);
      EXPECT_TRUE(sent[i].kept) << sent[i].dropReason;
    }
    // Counted per impression, not per event: a full-screen ad that sends both revenue and view
    // still logs this once.
    EXPECT_EQ(SdkWorld::Count(kDone), 1u);
    EXPECT_EQ(SdkWorld::Count(kRefused), 0u);
  }
}

// A build without a developer key still reports; AppsFlyer, never started, would drop it.
TEST(SdkAppsFlyerRevenue, WithoutADeveloperKeyTheRevenueIsJournaledAsDropped) {
  SdkWorld world;
  Started(world, true, "");
  // The flag says that initialisation was gone through, not that AppsFlyer runs: it is true here
  // although the entry below is dropped.
  ASSERT_TRUE(Vantor_AppsFlyer::Instance().AppsFlyerInit_Sent);
  const size_t from = world.journal.Entries().size();
  // A banner brings no af_ad_view, so one entry is expected whatever LogAFExtraEvents holds.
  PaidImpression::HandOffRevenue(kAdmob, FM::AdFormats::Banner);
  const std::vector<engine::JournalEntry> sent = AppsFlyerSince(world.journal, from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "af_ad_revenue");
  EXPECT_FALSE(sent[0].kept);
  EXPECT_EQ(sent[0].dropReason, "AppsFlyer is not started");
}

}  // namespace
}  // namespace sdk
