// The ad sections of the service profile and what they script.
#include <gtest/gtest.h>

#include "platform/services/FullScreenAdScript.h"
#include "platform/services/ServiceProfile.h"

namespace services {
namespace {

TEST(AdProfile, DefaultFillsEveryFormatOnBothNetworks) {
  const ServiceProfile& d = ServiceProfile::Default();
  // Three AdMob formats and two MAX ones are checked; a default that failed any load or show would
  // make other tests depend on it.
  for (const FullScreenAdProfile* f : {&d.admob.interstitial, &d.admob.rewarded, &d.admob.rewardedInterstitial,
                                       &d.max.interstitial, &d.max.rewarded}) {
    EXPECT_EQ(f->fillRate, 1);
    EXPECT_EQ(f->showFailRate, 0);
    EXPECT_TRUE(f->sequence.empty());
  }
  EXPECT_TRUE(d.admob.rewarded.rewardEarned);
  // The reward has to fall due while the ad is still on screen.
  EXPECT_LT(d.max.rewarded.rewardAfter, d.max.rewarded.showDuration);
  EXPECT_EQ(d.max.interstitial.formatName, "INTER");
}

TEST(AdProfile, BadValuesAreRefused) {
  // In turn: a rate above 1, an unknown step name, a negative value, and a string where a list
  // belongs.
  for (const char* bad : {R"({"admob":{"interstitial":{"fillRate":1.5}}})", R"({"max":{"rewarded":{"sequence":["later"]}}})",
                          R"({"admob":{"rewarded":{"valueMicros":-1}}})", R"({"max":{"interstitial":{"sequence":"fill"}}})"}) {
    std::string error;
    EXPECT_FALSE(ServiceProfile::FromJson(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// "The next 3 loads fail", then the rates: half the loads fill, every second one.
TEST(AdProfile, ScriptedStepsComeFirstThenTheRates) {
  std::string error;
  auto p = ServiceProfile::FromJson(
      R"({"max":{"interstitial":{"fillRate":0.5,"sequence":["no-fill","no-fill","no-fill","show-fail"]}}})", error);
  ASSERT_TRUE(p) << error;
  FullScreenAdScript script;
  // The first four results are the script: three no-fills, then show-fail, which does fill. After
  // that a rate of 0.5 gives miss, fill, miss, fill.
  const bool expected[] = {false, false, false, true, false, true, false, true};
  for (bool fills : expected) EXPECT_EQ(script.NextLoad(p->max.interstitial).fills, fills);
  // A new script starts at the first step again, so the position is kept in the script and not in
  // the profile. Its fourth load is the one whose show fails.
  FullScreenAdScript again;
  for (int i = 0; i < 3; ++i) again.NextLoad(p->max.interstitial);
  EXPECT_TRUE(again.NextLoad(p->max.interstitial).showFails);
}

}  // namespace
}  // namespace services
