// The user's ad-revenue total and its five threshold events: every paid impression
// reaches the total on the next frame, two in one frame included.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/StoredSettings.h"
#include "sdk/PaidImpression.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;
using FM = FirebaseManager;

struct Sent {
  std::string name;
  double value;
  std::string format;
  bool operator==(const Sent& o) const { return name == o.name && std::abs(value - o.value) < 1e-9 && format == o.format; }
};

void PrintTo(const Sent& s, std::ostream* os) { *os << s.name << "(" << s.value << ", " << s.format << ")"; }

// The threshold events journaled since entry `from`, with their parameters.
std::vector<Sent> LtvEvents(const engine::AnalyticsJournal& journal, size_t from) {
  std::vector<Sent> out;
  for (size_t i = from; i < journal.Entries().size(); ++i) {
    const engine::JournalEntry& e = journal.Entries()[i];
    if (!e.name.starts_with("AdLTV_")) continue;
    EXPECT_EQ(e.service, "firebase");
    EXPECT_EQ(e.params.size(), 2u);
    EXPECT_EQ(e.params[0].name, "value");
    EXPECT_EQ(e.params[1].name, "Format");
    out.push_back({e.name, std::get<double>(e.params[0].value), std::get<std::string>(e.params[1].value)});
  }
  return out;
}

// A world past start-up, from the stored total `stored`, with Firebase usable and the LTV document applied.
void Ready(SdkWorld& world, float stored = 0) {
  world.Start([stored](Vantor&) { engine::Settings().SetFloat("userLevelLTV", stored); });
  ASSERT_TRUE(world.FirebaseReady());
  world.Run(2);
}

constexpr const char* k50 = "AdLTV_OneDay_Top50Percent";
constexpr const char* k40 = "AdLTV_OneDay_Top40Percent";
constexpr const char* k30 = "AdLTV_OneDay_Top30Percent";
constexpr const char* k20 = "AdLTV_OneDay_Top20Percent";
constexpr const char* k10 = "AdLTV_OneDay_Top10Percent";

TEST(SdkLtv, ThresholdsAreCrossedOnceSmallestFirst) {
  struct Event {
    const char* name;
    double total;  // the "value" it carries: the total after its impression
  };
  struct Frame {
    std::vector<double> impressions;  // reported in one frame
    std::vector<Event> events;        // sent on the next, in order
  };
  struct Case {
    const char* what;
    float stored;  // the total kept from earlier runs
    std::vector<Frame> frames;
  } cases[] = {
      {"0.002 then 0.003, then below Top40", 0.002f, {{{0.001}, {{k50, 0.003}}}, {{0.0009}, {}}}},
      {"0 to 0.04 in one impression", 0, {{{0.04}, {{k50, 0.04}, {k40, 0.04}, {k30, 0.04}, {k20, 0.04}, {k10, 0.04}}}}},
      {"two impressions in one frame both count", 0.002f, {{{0.0003, 0.0003}, {{k50, 0.0026}}}}},
      {"two in one frame, each crossing its own", 0, {{{0.003, 0.005}, {{k50, 0.003}, {k40, 0.008}, {k30, 0.008}}}}},
      {"below every threshold", 0, {{{0.001}, {}}, {{0.001}, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdkWorld world;
    Ready(world, c.stored);
    Vantor& v = *world.vantor;
    double expectedTotal = c.stored;
    for (const Frame& f : c.frames) {
      const size_t from = world.journal.Entries().size();
      for (double value : f.impressions) {
        v.updateUserLevelLTV(value, "Interestitial");
        expectedTotal += value;
      }
      world.Frame();
      std::vector<Sent> expected;
      for (const Event& e : f.events) expected.push_back({e.name, e.total, "Interestitial"});
      EXPECT_EQ(LtvEvents(world.journal, from), expected);
      EXPECT_DOUBLE_EQ(v.userLevelLTV, expectedTotal);
      EXPECT_FLOAT_EQ(engine::Settings().GetFloat("userLevelLTV", -1.f), static_cast<float>(expectedTotal));
    }
  }
}

// A total that lands exactly on a threshold crosses it; a total that starts on it does not cross it again.
TEST(SdkLtv, ATotalEqualToAThresholdCrossesItOnce) {
  SdkWorld world;
  Ready(world);
  Vantor& v = *world.vantor;
  const double top50 = FM::Instance().LtvDay1Top50;
  size_t from = world.journal.Entries().size();
  v.updateUserLevelLTV(top50, "Banner");
  world.Frame();
  EXPECT_EQ(LtvEvents(world.journal, from), (std::vector<Sent>{{k50, top50, "Banner"}}));
  EXPECT_EQ(v.thresholdEventName, k50);
  EXPECT_EQ(SdkWorld::Count("Vantor: LTV Logged: "), 1u);
  EXPECT_DOUBLE_EQ(v.previousOnedayAdRevenueCache, top50);
  from = world.journal.Entries().size();
  v.updateUserLevelLTV(0.0001, "Banner");
  world.Frame();
  EXPECT_EQ(LtvEvents(world.journal, from), std::vector<Sent>{});
}

// Revenue is counted whatever the analytics reports do; only the threshold events need Firebase.
TEST(SdkLtv, PaidImpressionsReachTheTotalWithoutFirebase) {
  struct Case {
    const char* what;
    bool firebaseAvailable;
    bool firebaseLogs;
    size_t events, notWorking;
  } cases[] = {
      {"Firebase usable", true, true, 1, 0},
      {"Firebase logs off", true, false, 1, 0},
      {"Firebase unavailable", false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.firebase.available = c.firebaseAvailable;
    SdkWorld world(p);
    world.Start();
    world.Run(4);
    ASSERT_EQ(FM::Instance().isFirebaseOkToUse(), c.firebaseAvailable);
    Vantor& v = *world.vantor;
    v.enableFirebaseLogs = c.firebaseLogs;
    const size_t from = world.journal.Entries().size();
    const services::AdValue admob{2000, "USD"};
    const services::AdInfo max{"AppLovin", "max-unit-1", "BANNER", 0.0007};
    PaidImpression::HandOffRevenue(admob, FM::AdFormats::RewardedVideo);
    PaidImpression::HandOffRevenue(max, FM::AdFormats::Banner);
    world.Frame();
    EXPECT_DOUBLE_EQ(v.userLevelLTV, 0.002 + 0.0007);
    EXPECT_EQ(SdkWorld::Count("Vantor: *** "), 2u);
    EXPECT_EQ(LtvEvents(world.journal, from).size(), c.events);
    EXPECT_EQ(SdkWorld::Count("Vantor: Firebase not Working."), c.notWorking);
  }
}

}  // namespace
}  // namespace sdk
