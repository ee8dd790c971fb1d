/*
 * Wraps an event in a journal entry marked "Firebase" and appends it to the current journal.
 */
#include "sdk/SdkAnalytics.h"

namespace sdk {

void SendEvent(const std::string& name, std::vector<engine::AnalyticsParam> params) {
  engine::JournalEntry e;
  e.service = "Firebase";
  e.name = name;
  e.params = std::move(params);
  engine::AnalyticsJournal::Current().Append(std::move(e));
}

}  // namespace sdk
