#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "riding/KTXMath.h"

namespace com::brennix::games {
namespace {

TEST(KTXMathTest, RoundsInDoublePrecisionWithTiesToEven) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int digits;
    float expected;
  } cases[] = {
      {0.125f, 2, 0.12f},          // an exact tie goes to the even neighbour
      {0.375f, 2, 0.38f},
      {0.333f + 0.1f, 2, 0.43f},   // the sphere cast's hit at 0.333 with radius 0.1
      {0.165f, 2, 0.17f},          // just above the tie in double; a float product would make it one
      {2.5f, 0, 2.f},
      {3.5f, 0, 4.f},
      {-2.5f, 0, -2.f},
      {-0.125f, 2, -0.12f},
      {1.005f, 2, 1.f},            // the float lies just below 1.005
      {1.7f, 2, 1.7f},
      {123.456f, 1, 123.5f},
      {5.67f, -3, 6.f},            // digits below 0 count as 0
      {0.1234567f, 40, 0.1234567f},  // and above 15 as 15
      {1e30f, 2, 1e30f},
      {inf, 2, inf},
  };
  for (const Case& c : cases) EXPECT_EQ(KTXMath::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
  EXPECT_TRUE(std::isnan(KTXMath::Round(std::nanf(""), 2)));
}

TEST(KTXMathTest, RemapsWithoutClamping) {
  struct Case {
    float v, from1, to1, from2, to2, expected;
  } cases[] = {
      {0.5f, 0, 1, 0, 40, 20},
      {5, 0, 10, 100, 200, 150},
      {-1, 0, 1, 0, 10, -10},
      {2, 0, 1, 0, 10, 20},
      {0.25f, 1, 0, 0, 1, 0.75f},  // a reversed source range
      {3, 2, 2, 7, 9, 7},          // an empty source range maps everything to its start
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(KTXMath::Remap(c.v, c.from1, c.to1, c.from2, c.to2), c.expected) << c.v;
}

TEST(KTXMathTest, CircaZeroIsStrictlyInsideTheBand) {
  struct Case {
    float x;
    bool expected;
  } cases[] = {{0.f, true},       {-0.f, true},       {0.00009f, true}, {-0.00005f, true}, {0.0001f, false},
               {-0.0001f, false}, {0.001f, false},    {std::nanf(""), false}};
  for (const Case& c : cases) EXPECT_EQ(KTXMath::IsCircaZero(c.x), c.expected) << c.x;
}

}  // namespace
}  // namespace com::brennix::games
