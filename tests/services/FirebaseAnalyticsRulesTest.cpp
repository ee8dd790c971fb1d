/*
 * Pins the limits applied to analytics events, remote templates and service profiles. The
 * analytics tests compare error codes and the list of dropped parameters, while the other two
 * parse JSON and compare the values read or the error text. The tests share no state beyond the
 * default profile, which they only read.
 */
#include "platform/services/FirebaseAnalyticsRules.h"

#include <gtest/gtest.h>

#include "platform/services/RemoteTemplate.h"
#include "platform/services/ServiceProfile.h"

namespace services {
namespace {

// 0 means accepted, 2 a malformed name and 13 a reserved one. A name of 40 characters passes and
// one of 41 fails. Reserved words match whole, so "error" is refused but "errors" is fine, while
// prefixes such as "ga_" match at the start.
TEST(FirebaseAnalyticsRules, EventNames) {
  struct Case {
    std::string name;
    int error;
  } cases[] = {{"SDKInfo", 0},         {"a", 0},           {std::string(40, 'a'), 0}, {std::string(41, 'a'), 2},
               {"", 2},                {"1abc", 2},        {"_abc", 2},               {"has space", 2},
               {"firebase_x", 13},     {"google_x", 13},   {"ga_x", 13},              {"session_start", 13},
               {"error", 13},          {"user_engagement", 13}, {"errors", 0},       {"LevelStart", 0}};
  for (const Case& c : cases) EXPECT_EQ(FirebaseAnalyticsRules::EventNameError(c.name), c.error) << c.name;
}

TEST(FirebaseAnalyticsRules, ParametersAreDroppedAsTheServiceDrops) {
  using P = engine::AnalyticsParam;
  // The event survives while four parameters go, listed in input order: a space in the name, a
  // reserved prefix, a value of 101 characters, and the second LevelNo. The value of exactly 100
  // characters stays.
  auto v = FirebaseAnalyticsRules::Check(
      "AdPaid", {{"LevelNo", int64_t{1}}, {"bad name", std::string("x")}, {"ga_x", int64_t{2}},
                 {"long", std::string(101, 'v')}, {"ok", std::string(100, 'v')}, {"LevelNo", int64_t{1}}});
  EXPECT_TRUE(v.kept);
  EXPECT_EQ(v.dropped, (std::vector<std::string>{"bad name", "ga_x", "long", "LevelNo"}));
  EXPECT_EQ(v.error, 3);
  std::vector<P> many;
  // Of p0 to p26 the first 25 stay, so position decides which ones are lost.
  for (int i = 0; i < 27; ++i) many.push_back({"p" + std::to_string(i), int64_t{i}});
  v = FirebaseAnalyticsRules::Check("e", many);
  EXPECT_EQ(v.dropped, (std::vector<std::string>{"p25", "p26"}));
  EXPECT_EQ(v.error, 5);
  // A reserved event name loses the whole event, and errorValue carries that name.
  v = FirebaseAnalyticsRules::Check("app_update", {{"a", int64_t{1}}});
  EXPECT_FALSE(v.kept);
  EXPECT_EQ(v.error, 13);
  EXPECT_EQ(v.errorValue, "app_update");
}

TEST(RemoteTemplate, HoldsTheServiceLimits) {
  std::string error;
  auto ok = RemoteTemplate::Parse(R"({"parameters":{"AdsConfig":{"defaultValue":{"value":"{}"}},"n":{"defaultValue":{"value":5}},
                                     "inApp":{"defaultValue":{"useInAppDefault":true}}}})", error);
  ASSERT_TRUE(ok) << error;
  // The number 5 is kept as the text "5". A parameter that defers to the in-app default gets no
  // entry at all.
  EXPECT_EQ(ok->values, (std::map<std::string, std::string>{{"AdsConfig", "{}"}, {"n", "5"}}));
  std::string many = R"({"parameters":{)";
  // Keys k0 to k3000 are valid and distinct, so only their number can cause the refusal.
  for (int i = 0; i < 3001; ++i) many += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":{}";
  many += "}}";
  const std::string huge = R"({"parameters":{"a":{"defaultValue":{"value":")" + std::string(1000001, 'x') + "\"}}}}";
  struct Case {
    std::string text;
    const char* errorStart;
  } bad[] = {{R"({"parameters":{"1key":{}}})", "remote template: invalid parameter key"},
             {R"({"parameters":{")" + std::string(257, 'k') + R"(":{}}})", "remote template: invalid parameter key"},
             {many, "remote template has 3001 parameters"},
             {huge, "remote template values exceed"},
             {"[", "remote template is not a JSON object"},
             {std::string(5000, '[') + std::string(5000, ']'), "remote template is nested too deeply"}};
  // The last case is balanced, well-formed JSON, so its depth alone has to stop it.
  for (const Case& c : bad) {
    error.clear();
    EXPECT_FALSE(RemoteTemplate::Parse(c.text, error));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
  }
  // The longest key allowed, against the 257 characters refused above. It also shows that a
  // parameter without a default value is valid.
  EXPECT_TRUE(RemoteTemplate::Parse(R"({"parameters":{")" + std::string(256, 'k') + R"(":{}}})", error)) << error;
}

TEST(ServiceProfile, EmbeddedDefaultAndOverrides) {
  const ServiceProfile& d = ServiceProfile::Default();
  EXPECT_TRUE(d.firebase.available);
  EXPECT_TRUE(d.permissions.at("android.permission.POST_NOTIFICATIONS"));
  std::string error;
  auto p = ServiceProfile::FromJson(R"({"mode":"free-running","consent":{"canRequestAds":false},"firebase":{"remoteTemplate":"t.json"}})",
                                    error, "/profiles");
  ASSERT_TRUE(p) << error;
  EXPECT_TRUE(p->freeRunning);
  EXPECT_FALSE(p->consent.canRequestAds);
  // The relative template path is resolved against the directory given as the third argument.
  EXPECT_EQ(p->firebase.remoteTemplate, "/profiles/t.json");
  // A key left out keeps its default even when its section is present.
  EXPECT_EQ(p->firebase.fetchLatency, d.firebase.fetchLatency);
  for (const char* badProfile : {"[]", R"({"mode":"fast"})", R"({"firebase":{"fetchLatency":-1}})", R"({"consent":3})"}) {
    // Emptied each time, so a message from an earlier case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ServiceProfile::FromJson(badProfile, error)) << badProfile;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace services
