/*
 * Overfills the hub's record of calls and checks that its size stays within bounds and that the
 * newest entries survive without gaps.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceHub.h"

namespace {

// A day-long session notes millions of calls: the record keeps the latest ones, in order.
TEST(ServiceHubCalls, TheRecordOfCallsStaysBoundedKeepingTheLatest) {
  engine::Engine e;
  services::ServiceHub& hub = e.system<services::ServiceHub>();
  const size_t before = hub.calls().size();
  for (size_t i = 0; i < 3 * services::ServiceHub::kKeptCalls; ++i) hub.Record("call " + std::to_string(i));
  const std::vector<std::string> calls = hub.calls();
  EXPECT_LE(calls.size(), services::ServiceHub::kKeptCalls);
  // Any size from half the cap to the full cap is accepted, which leaves the hub free to drop old
  // calls in batches.
  EXPECT_GE(calls.size(), services::ServiceHub::kKeptCalls / 2);
  EXPECT_EQ(calls.back(), "call " + std::to_string(3 * services::ServiceHub::kKeptCalls - 1));
  // Numbering ends at three times the cap minus 1, so the kept run starts at the total minus its
  // size: with 3000 recorded and 600 kept, at 2400.
  const size_t first = 3 * services::ServiceHub::kKeptCalls - calls.size();
  for (size_t i = 0; i < calls.size(); i += 997) EXPECT_EQ(calls[i], "call " + std::to_string(first + i));
  EXPECT_LT(before, services::ServiceHub::kKeptCalls);
}

}  // namespace
