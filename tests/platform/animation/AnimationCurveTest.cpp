/*
 * Checks how a curve turns a time into a value and how it keeps its keys. Evaluation is one table
 * of curves, times and expected values, covering the spans between keys, the ends and odd times.
 * Insertion is checked through the index that AddKey returns and the order of the keys afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/animation/AnimationCurve.h"

namespace engine::test {
namespace {

// Keys in the table are written as time, value, incoming slope and outgoing slope, so {0, 0, 0, 2}
// leaves its point with slope 2.
struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
  const float inf = std::numeric_limits<float>::infinity();
  const CurveCase cases[] = {
      {"no keys", AnimationCurve{}, 3.f, 0.f},
      {"one key holds everywhere", AnimationCurve{{2.f, 7.f, 1.f, 1.f}}, -5.f, 7.f},
      {"linear midpoint", AnimationCurve::Linear(0, 0, 1, 90), 0.5f, 45.f},
      {"linear over a later span", AnimationCurve::Linear(2, 10, 4, 20), 3.5f, 17.5f},
      {"before the first key", AnimationCurve::Linear(1, 5, 2, 9), 0.f, 5.f},
      {"after the last key", AnimationCurve::Linear(1, 5, 2, 9), 10.f, 9.f},
      {"NaN time reads the first key", AnimationCurve::Linear(1, 5, 2, 9), std::nanf(""), 5.f},
      {"constant", AnimationCurve::Constant(0, 3, 4), 1.7f, 4.f},
      // Flat tangents give the smoothstep 3s^2 - 2s^3: 0.15625 at s = 0.25.
      {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out is symmetric", AnimationCurve::EaseInOut(0, 0, 2, 10), 1.f, 5.f},
      // Slopes of 2 at both ends of a 0-to-0 span: 2 * (h10 + h11) = 0.1875 at s = 0.25.
      {"slopes bend a flat span", AnimationCurve{{0, 0, 0, 2}, {1, 0, 2, 0}}, 0.25f, 0.1875f},
      {"out tangent alone lifts the start", AnimationCurve{{0, 0, 0, 4}, {1, 0, 0, 0}}, 0.5f, 0.5f},
      {"infinite tangent steps", AnimationCurve{{0, 1, 0, inf}, {1, 3, 0, 0}}, 0.99f, 1.f},
      {"three keys pick the right span", AnimationCurve{{0, 0}, {1, 10}, {2, 10}}, 1.5f, 10.f},
  };
  // A sample row: Linear(2, 10, 4, 20) at 3.5 is three quarters along, 10 + 0.75 * 10 = 17.5.
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
  // Given out of order on purpose, so the constructor has to sort.
  AnimationCurve c{{2, 20}, {0, 0}, {1, 10}};
  EXPECT_EQ(c.AddKey({1, 99}), -1) << "a second key at a taken time is refused";
  EXPECT_EQ(c.AddKey({std::nanf(""), 1}), -1);
  // Time 1.5 falls between the keys at 1 and 2, so the new key takes index 2.
  EXPECT_EQ(c.AddKey({1.5f, 15}), 2);
  // Three keys plus one accepted: neither refused key was inserted.
  ASSERT_EQ(c.keys().size(), 4u);
  for (size_t i = 1; i < c.keys().size(); ++i) EXPECT_LT(c.keys()[i - 1].time, c.keys()[i].time);
  EXPECT_EQ(c.lastKeyTime(), 2.f);
  EXPECT_EQ(AnimationCurve{}.lastKeyTime(), 0.f);
}

}  // namespace
}  // namespace engine::test
