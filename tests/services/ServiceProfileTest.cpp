/*
 * Checks how strictly a service profile's JSON is read. The first test feeds in documents with one
 * mistake each and compares the whole error text, including the dotted path to the key. The second
 * reads valid values back from several sections and shows where free names are allowed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ServiceProfile.h"

namespace {

using services::ServiceProfile;

// The profile is ours: a misspelt key would silently leave the default in place.
TEST(ServiceProfile, UnknownKeysAreRefusedByTheirDottedName) {
  // Keys are matched level by level, so a single key spelt "consent.latency" is refused although
  // latency inside consent is valid. A correct neighbour such as fetchLatency does not excuse a
  // misspelt key. The last two rows use known keys with values out of range: 9 where 0 to 5 is
  // allowed, and -1 where 0 to 3600 is.
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"latencyy": 1})", R"(service profile: unknown key "latencyy")"},
      {R"({"consent.latency": 1})", R"(service profile: unknown key "consent.latency")"},
      {R"({"consent": {"latencyy": 1}})", R"(service profile: unknown key "consent.latencyy")"},
      {R"({"firebase": {"fetchLatency": 1, "fetchSuceeds": false}})", R"(service profile: unknown key "firebase.fetchSuceeds")"},
      {R"({"admob": {"banner": {"fillrate": 0}}})", R"(service profile: unknown key "admob.banner.fillrate")"},
      {R"({"max": {"rewardedInterstitial": {}}})", R"(service profile: unknown key "max.rewardedInterstitial")"},
      // Every section of the profile, each a place for a typo.
      {R"({"bytebrew": {"initLatencyy": 1}})", R"(service profile: unknown key "bytebrew.initLatencyy")"},
      {R"({"appsflyer": {"status": 1}})", R"(service profile: unknown key "appsflyer.status")"},
      {R"({"review": {"x": 1}})", R"(service profile: unknown key "review.x")"},
      {R"({"update": {"x": 1}})", R"(service profile: unknown key "update.x")"},
      {R"({"notifications": {"x": 1}})", R"(service profile: unknown key "notifications.x")"},
      {R"({"admob": {"initLatencyy": 1}})", R"(service profile: unknown key "admob.initLatencyy")"},
      {R"({"max": {"banner": {"x": 1}}})", R"(service profile: unknown key "max.banner.x")"},
      {R"({"update": {"priority": 9}})", "service profile: update.priority must be a whole number from 0 to 5"},
      {R"({"admob": {"appOpen": {"loadLatency": -1}}})",
       "service profile: admob.appOpen.loadLatency must be a number of seconds from 0 to 3600"},
  };
  for (const auto& c : cases) {
    // Adds the JSON to any failure message, since the cases share the same two checks.
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(ServiceProfile::FromJson(c.json, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(ServiceProfile, EveryKnownKeyAndAnyPermissionNameIsRead) {
  std::string error;
  const auto p = ServiceProfile::FromJson(
      R"({"mode": "free-running", "consent": {"latency": 0.7}, "max": {"banner": {"revenue": 0.5}},
          "appsflyer": {"responseStatusCode": 503}, "permissions": {"com.example.ANY_NAME": true}})",
      error);
  ASSERT_TRUE(p) << error;
  EXPECT_TRUE(p->freeRunning);
  // Exact comparison works because the parsed text and the literal round to the same double.
  EXPECT_EQ(p->consent.latency, 0.7);
  EXPECT_EQ(p->max.banner.revenue, 0.5);
  EXPECT_EQ(p->appsflyer.responseStatusCode, 503);
  // Permission names are free-form, so an invented one is accepted. The map must hold just this
  // entry, so a given permissions section replaces the default one, unlike sections whose omitted
  // keys keep their defaults.
  EXPECT_EQ(p->permissions, (std::map<std::string, bool>{{"com.example.ANY_NAME", true}}));
}

}  // namespace
