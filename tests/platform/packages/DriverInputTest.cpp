#include <gtest/gtest.h>

#include <limits>

#include "platform/packages/DriverInput.h"

namespace packages {
namespace {

// Whatever code writes into a vehicle's inputs, the step reads pedals in 0..1 and steering in
// -1..1, and a value that is not a number as nothing pressed.
TEST(DriverInputTest, PedalsAndSteeringAreHeldToTheirRanges) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float in, pedal, steer;
  };
  const Case cases[] = {{0.4f, 0.4f, 0.4f}, {-0.4f, 0, -0.4f}, {3, 1, 1},       {-3, 0, -1},
                        {kInf, 0, 0},       {-kInf, 0, 0},     {kNaN, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(PedalInput(c.in), c.pedal);
    EXPECT_EQ(SteerInput(c.in), c.steer);
  }
}

}  // namespace
}  // namespace packages
