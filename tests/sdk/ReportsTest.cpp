// Every analytics report as the sinks receive it: event names and parameters in the
// order sent, duplicates included, with ByteBrew off and on.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/ByteBrewHelper.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using FM = FirebaseManager;

// One report as a sink received it, reduced to parameter names; values are checked only in the
// last test. The defaulted comparison covers the whole list, so a changed order or a missing
// duplicate fails.
struct Sent {
  std::string sink, name;
  std::vector<std::string> params;
  bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sent.
// Failures then print as firebase:Shop(Item,) instead of raw bytes.
void PrintTo(const Sent& s, std::ostream* os) {
  *os << s.sink << ":" << s.name << "(";
  for (const auto& p : s.params) *os << p << ",";
  *os << ")";
}

// Converts the entries from index from onwards. Passing the journal's size taken just before a
// report leaves out what start-up sent.
std::vector<Sent> Since(const engine::AnalyticsJournal& journal, size_t from) {
  std::vector<Sent> out;
  for (size_t i = from; i < journal.Entries().size(); ++i) {
    const engine::JournalEntry& e = journal.Entries()[i];
    Sent s{e.service, e.name, {}};
    for (const auto& p : e.params) s.params.push_back(p.name);
    out.push_back(std::move(s));
  }
  return out;
}

// The full Firebase list for ad reports, shared by AdMob and MAX. LevelNo stands in it twice and
// both must arrive.
const std::vector<std::string> kAdTen = {"Placeholder", "LevelNo",  "AdSource",  "AdPlatform", "AdUnitName",
                                         "Currency",    "value",    "LevelNo",   "LevelType",  "AdFormat"};

// The shorter AdMob list, sent to Firebase only while ByteBrew is on. It lacks Currency, value and
// the second LevelNo.
const std::vector<std::string> kAdmobSeven = {"Placeholder", "LevelNo",   "AdSource", "AdPlatform",
                                              "AdUnitName",  "LevelType", "AdFormat"};
// ByteBrew gets the amount as Revenue, where Firebase calls it value, and receives neither
// AdSource nor AdUnitName for AdMob.
const std::vector<std::string> kAdmobByteBrew = {"Placeholder", "LevelNo",   "AdPlatform", "Currency",
                                                 "Revenue",     "LevelType", "AdFormat"};
// Used for MAX reports made without ad info, such as a request or a failed show; it has no
// Placeholder. Reports that carry ad info use the longer list below.
const std::vector<std::string> kMaxByteBrewRequest = {"LevelNo", "AdPlatform", "Currency", "LevelType", "AdFormat"};
const std::vector<std::string> kMaxByteBrewData = {"Placeholder", "LevelNo",  "AdSource", "AdPlatform", "AdUnitName",
                                                   "Currency",    "Revenue",  "LevelType", "AdFormat"};

// One report call and the exact entries it must produce over all sinks, in the order sent. An
// empty list means that nothing may be sent.
struct Case {
  const char* what;
  bool byteBrew;
  std::function<void(FM&)> report;
  std::vector<Sent> expected;
};

// The amount is in millionths of the currency unit: 2500 becomes the 0.0025 expected in the last
// test.
const services::AdValue kPaid{2500, "EUR"};
const services::AdInfo kImpression{"TestNetwork", "max-unit-1", "INTER", 0.004};

// Several calls appear both with ByteBrew off and with it on, which shows what it adds. An AdMob
// click makes one entry without it and three with it; a paid MAX ad gains two ByteBrew entries,
// its data and a separate ad event. Level progression goes to AppsFlyer first, then ByteBrew if
// on, then Firebase. An empty text value drops its parameter, but the event is still sent.
std::vector<Case> Cases() {
  using S = FM::AdStatus;
  using F = FM::AdFormats;
  return {
      {"plain", false, [](FM& m) { m.logEvent("GarageOpened"); }, {{"firebase", "GarageOpened", {}}}},
      {"text", false, [](FM& m) { m.logEventWithStringValueParameter("Shop", "Item", "Car3"); },
       {{"firebase", "Shop", {"Item"}}}},
      {"empty text", false, [](FM& m) { m.logEventWithStringValueParameter("Shop", "Item", ""); },
       {{"firebase", "Shop", {}}}},
      {"integer", false, [](FM& m) { m.logEventWithIntValueParameter("Coins", "Amount", 40); },
       {{"firebase", "Coins", {"Amount"}}}},
      {"progression", false,
       [](FM& m) { m.logLevelProgression(FM::LevelStatus::LevelFailed, FM::LevelType::Boss, 4, FM::LevelFailReason::Collided); },
       {{"appsflyer", "af_level_achieved", {"af_level"}},
        {"firebase", "LevelFailed", {"LevelType", "LevelNo", "LevelFailReason"}}}},
      {"power-up", false, [](FM& m) { m.logPowerUpUsage(FM::PowerUpNames::PowerUp3, "Nitro"); },
       {{"firebase", "PowerUpUsed", {"LevelType", "LevelNo", "StandardPowerUpName", "GamePowerUpName"}}}},
      {"admob paid", false, [](FM& m) { m.logAdmobData(S::AdPaid, F::Interestitial, "Menu", &kPaid); },
       {{"firebase", "AdPaid", kAdTen}}},
      {"admob click", false, [](FM& m) { m.logAdmobData(S::AdClick, F::Banner, "Menu", nullptr); },
       {{"firebase", "AdClick", kAdTen}}},
      {"max request, not logged", false, [](FM& m) { m.logMaxAdData(S::AdRequest, F::RewardedVideo, "Reward", nullptr); }, {}},
      {"max request", false,
       [](FM& m) {
         // Set inside the report because the test clears this flag just before calling it; the row
         // above makes the same call without it and expects nothing.
         m.logAdRequests = true;
         m.logMaxAdData(S::AdRequest, F::RewardedVideo, "Reward", nullptr);
       },
       {{"firebase", "AdRequest", kAdTen}}},
      {"max banner, not logged", false, [](FM& m) { m.logMaxAdData(S::AdPaid, F::Banner, "Menu", &kImpression); }, {}},
      {"max paid", false, [](FM& m) { m.logMaxAdData(S::AdPaid, F::Interestitial, "Menu", &kImpression); },
       {{"firebase", "AdPaid", kAdTen}}},
      {"bytebrew plain", true, [](FM& m) { m.logEvent("GarageOpened"); },
       {{"bytebrew", "GarageOpened", {}}, {"firebase", "GarageOpened", {}}}},
      {"bytebrew progression", true,
       [](FM& m) { m.logLevelProgression(FM::LevelStatus::LevelStart, FM::LevelType::Classic, 2, FM::LevelFailReason::NotApplicable); },
       {{"appsflyer", "af_level_achieved", {"af_level"}},
        {"bytebrew", "LevelStart", {"LevelNo", "LevelType"}},
        {"bytebrew", "progression", {"type", "environment", "stage"}},
        {"firebase", "LevelStart", {"LevelType", "LevelNo", "LevelFailReason"}}}},
      // A non-paid AdMob report reaches Firebase twice: seven parameters, then ten.
      {"bytebrew admob click", true, [](FM& m) { m.logAdmobData(S::AdClick, F::Banner, "Menu", nullptr); },
       {{"firebase", "AdClick", kAdmobSeven}, {"bytebrew", "AdClick", kAdmobByteBrew}, {"firebase", "AdClick", kAdTen}}},
      {"bytebrew admob request", true, [](FM& m) { m.logAdmobData(S::AdRequest, F::RewardedVideo, "Reward", nullptr); },
       {{"firebase", "AdRequest", kAdmobSeven}, {"bytebrew", "AdRequest", kAdmobByteBrew}, {"firebase", "AdRequest", kAdTen}}},
      {"bytebrew admob failed show", true,
       [](FM& m) { m.logAdmobData(S::AdFailedToShow, F::Interestitial, "Menu", nullptr); },
       {{"firebase", "AdFailedToShow", kAdmobSeven},
        {"bytebrew", "AdFailedToShow", kAdmobByteBrew},
        {"firebase", "AdFailedToShow", kAdTen}}},
      // With request logging off a MAX request still reaches ByteBrew, and only ByteBrew.
      {"bytebrew max request, not logged to firebase", true,
       [](FM& m) { m.logMaxAdData(S::AdRequest, F::Interestitial, "Menu", nullptr); },
       {{"bytebrew", "AdRequest", kMaxByteBrewRequest}}},
      {"bytebrew max request", true,
       [](FM& m) {
         // With the flag on, the request goes to ByteBrew with five parameters and then to
         // Firebase with ten. The row above leaves it off and loses only the Firebase entry.
         m.logAdRequests = true;
         m.logMaxAdData(S::AdRequest, F::Interestitial, "Menu", nullptr);
       },
       {{"bytebrew", "AdRequest", kMaxByteBrewRequest}, {"firebase", "AdRequest", kAdTen}}},
      {"bytebrew max failed show", true,
       [](FM& m) { m.logMaxAdData(S::AdFailedToShow, F::RewardedVideo, "Reward", nullptr); },
       {{"bytebrew", "AdFailedToShow", kMaxByteBrewRequest}, {"firebase", "AdFailedToShow", kAdTen}}},
      {"bytebrew max click", true, [](FM& m) { m.logMaxAdData(S::AdClick, F::Interestitial, "Menu", &kImpression); },
       {{"bytebrew", "AdClick", kMaxByteBrewData}, {"firebase", "AdClick", kAdTen}}},
      {"bytebrew max paid", true, [](FM& m) { m.logMaxAdData(S::AdPaid, F::RewardedVideo, "Reward", &kImpression); },
       {{"bytebrew", "AdPaid", kMaxByteBrewData}, {"bytebrew", "ad", {"type", "placement"}},
        {"firebase", "AdPaid", kAdTen}}},
  };
}

TEST(SdkReports, EachReportSendsItsParametersInOrder) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Each row starts its own SDK, so a flag or level set by one report cannot alter the next.
    SdkWorld world;
    world.Start([&](Vantor& v) {
      // Rows without ByteBrew leave before the helper exists, so the SDK runs with neither the
      // object nor the switch.
      if (!c.byteBrew) return;
      engine::SceneObject& bb = world.engine.CreateObject("ByteBrewHelperObj");
      // Switched off before the helper is added, so the helper does not sit on an active object
      // before the SDK has been given it.
      bb.SetActive(false);
      bb.AddComponent<ByteBrewHelper>();
      v.ByteBrewHelperObj = bb;
      v.EnableByteBrew = true;
    });
    ASSERT_TRUE(world.FirebaseReady());
    world.Run(1.5);  // ByteBrew initialised, the fetch applied (its configuration asks for AppsFlyer's extra events)
    FM& m = FM::Instance();
    // Cleared after the wait, so that nothing set during start-up decides the rows that expect
    // requests or banners not to be logged.
    m.logAdRequests = m.logBannerAdData = false;
    // Taken after start-up and directly before the report, so that only the entries the report
    // adds are compared.
    const size_t from = world.journal.Entries().size();
    c.report(m);
    EXPECT_EQ(Since(world.journal, from), c.expected);
  }
}

// The values of an AdMob paid report, "LevelNo" at positions 2 and 8.
TEST(SdkReports, AnAdmobReportCarriesLevelNoTwice) {
  SdkWorld world;
  world.Start();
  ASSERT_TRUE(world.FirebaseReady());
  FM& m = FM::Instance();
  // Ad reports take no level argument; they carry the level given here, which is why 9 and Mode2
  // appear in the expected values. This call journals entries of its own, so the start index is
  // taken after it.
  m.logLevelProgression(FM::LevelStatus::LevelStart, FM::LevelType::Mode2, 9, FM::LevelFailReason::NotApplicable);
  const size_t from = world.journal.Entries().size();
  m.logAdmobData(FM::AdStatus::AdPaid, FM::AdFormats::RewardedVideo, "Reward", &kPaid);
  // With ByteBrew off, a paid AdMob report makes exactly one entry, which also makes the index
  // used below valid.
  ASSERT_EQ(world.journal.Entries().size(), from + 1);
  using V = engine::AnalyticsValue;
  // Unlike the table above, this compares values as well as names. Both LevelNo entries hold 9,
  // the amount is 2500 / 1,000,000 = 0.0025, and the ad source and unit name, which this call does
  // not supply, arrive as "N.A".
  const std::vector<engine::AnalyticsParam> expected = {
      {"Placeholder", V(std::string("Reward"))}, {"LevelNo", V(int64_t{9})},          {"AdSource", V(std::string("N.A"))},
      {"AdPlatform", V(std::string("Admob"))},   {"AdUnitName", V(std::string("N.A"))}, {"Currency", V(std::string("EUR"))},
      {"value", V(0.0025)},                      {"LevelNo", V(int64_t{9})},          {"LevelType", V(std::string("Mode2"))},
      {"AdFormat", V(std::string("RewardedVideo"))}};
  EXPECT_EQ(world.journal.Entries()[from].params, expected);
}

}  // namespace
}  // namespace sdk
