/*
 * Each event is journaled with all its parameters as sent, the refused ones being listed by name
 * beside them, and only then is a broken rule reported.
 */
#include "platform/services/FirebaseAnalyticsSandbox.h"

#include "platform/engine/Log.h"
#include "platform/services/FirebaseAnalyticsRules.h"

namespace services {

void FirebaseAnalyticsSandbox::LogEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& parameters) {
  const FirebaseAnalyticsRules::Verdict v = FirebaseAnalyticsRules::Check(name, parameters);
  engine::AnalyticsJournal& journal = engine::AnalyticsJournal::Current();
  journal.Append({.service = "firebase", .name = name, .params = parameters, .kept = v.kept, .dropped = v.dropped});
  if (v.error == 0) return;
  engine::Log::Warning("firebase analytics: event \"" + name + "\" breaks rule " + std::to_string(v.error) +
                       (v.errorValue.empty() ? std::string() : " (" + v.errorValue + ")") +
                       (v.kept ? "; parameters dropped" : "; event dropped"));
  if (!v.kept) {
    // Appended straight to the journal: through LogEvent, the "firebase_" prefix would itself be
    // refused with 13 and the call would recurse without end. A dropped parameter alone gets just
    // the warning.
    journal.Append({.service = "firebase",
                    .name = "firebase_error",
                    .params = {{"firebase_error", int64_t{v.error}}, {"firebase_error_value", v.errorValue}}});
  }
}

}  // namespace services
