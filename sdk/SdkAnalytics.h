#pragma once
// The SDK's way out to analytics until its analytics manager exists: events go to the
// journal as Firebase would receive them.
#include <string>
#include <vector>

#include "platform/services/AnalyticsJournal.h"

namespace sdk {

void SendEvent(const std::string& name, std::vector<engine::AnalyticsParam> params);

}  // namespace sdk
