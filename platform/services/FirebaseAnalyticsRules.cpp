/*
 * Check judges the event name first and, if that passes, walks the parameters in the order sent,
 * sorting each into kept or dropped. A bad event name refuses the whole event; a bad parameter
 * costs only itself. The two name checks share the same tests of form and prefix but give
 * different codes, and the list of reserved events applies to event names alone.
 */
#include "platform/services/FirebaseAnalyticsRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace services {
namespace {

constexpr std::array<std::string_view, 3> kReservedPrefixes = {"firebase_", "google_", "ga_"};
constexpr std::array<std::string_view, 31> kReservedEvents = {
    "ad_activeview", "ad_click", "ad_exposure", "ad_query", "ad_reward", "adunit_exposure", "app_background",
    "app_clear_data", "app_exception", "app_remove", "app_store_refund", "app_store_subscription_cancel",
    "app_store_subscription_convert", "app_store_subscription_renew", "app_update", "app_upgrade",
    "dynamic_link_app_open", "dynamic_link_app_update", "dynamic_link_first_open", "error", "first_open",
    "first_visit", "in_app_purchase", "notification_dismiss", "notification_foreground", "notification_open",
    "notification_receive", "os_update", "session_start", "session_start_with_rollout", "user_engagement"};

bool WellFormed(const std::string& name) {
  if (name.empty() || name.size() > FirebaseAnalyticsRules::kMaxNameLength) return false;
  // Plain ranges accept ASCII letters only and, unlike isalpha, don't depend on the locale.
  auto letter = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [&](unsigned char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// The comparison is case-sensitive: "ga_x" is caught, "GA_x" is not.
bool ReservedPrefix(const std::string& name) {
  return std::any_of(kReservedPrefixes.begin(), kReservedPrefixes.end(),
                     [&](std::string_view p) { return name.starts_with(p); });
}

}  // namespace

int FirebaseAnalyticsRules::EventNameError(const std::string& name) {
  // Form is tested before reservation, so a 41-character name starting with "google_" gives 2, not
  // 13.
  if (!WellFormed(name)) return 2;
  if (ReservedPrefix(name) ||
      std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end())
    return 13;
  return 0;
}

int FirebaseAnalyticsRules::ParameterNameError(const std::string& name) {
  if (!WellFormed(name)) return 3;
  return ReservedPrefix(name) ? 14 : 0;
}

FirebaseAnalyticsRules::Verdict FirebaseAnalyticsRules::Check(const std::string& name,
                                                              const std::vector<engine::AnalyticsParam>& params) {
  Verdict v;
  auto fail = [&](int code, const std::string& value) {
    // Only the first error is reported; later ones still add to dropped.
    if (v.error == 0) {
      v.error = code;
      v.errorValue = value;
    }
  };
  if (int e = EventNameError(name)) {
    // The parameters are not looked at, so dropped stays empty for a refused event.
    v.kept = false;
    fail(e, name);
    return v;
  }
  // Names enter this list only after passing every test, so bad or repeated ones don't use up the
  // 25 places. The test for repeats comes before the count: after 25 kept names, a repeat is
  // dropped without an error, while a 26th new name gives code 5.
  std::vector<std::string> keptNames;
  for (const engine::AnalyticsParam& p : params) {
    if (int e = ParameterNameError(p.name)) {
      v.dropped.push_back(p.name);
      fail(e, p.name);
    } else if (const auto* s = std::get_if<std::string>(&p.value); s && s->size() > kMaxStringValueLength) {
      v.dropped.push_back(p.name);
      fail(4, p.name);
    } else if (std::find(keptNames.begin(), keptNames.end(), p.name) != keptNames.end()) {
      v.dropped.push_back(p.name);  // a bundle holds one value per name: the later one replaces it
    } else if (keptNames.size() == kMaxParameters) {
      v.dropped.push_back(p.name);
      fail(5, "");
    } else {
      keptNames.push_back(p.name);
    }
  }
  return v;
}

}  // namespace services
