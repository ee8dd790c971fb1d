/*
 * Checks the sampler of zvCatmullRom: how many samples it makes, which of them equal a control
 * point, how a parameter from 0 to 1 picks one, and what tangents and normals come out. Splines
 * with chosen points are built by Spline() and read through splinePoints, where segment s starts
 * at index s * resolution. The static formulas are also called on their own with values that can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "riding/zvCatmullRom.h"

namespace com::brennix::games {
namespace {

using engine::Vector3;

// The constructor already samples the default points, so GenerateSplinePoints() has to run after
// the fields are set; otherwise the samples would still belong to the defaults.
zvCatmullRom Spline(std::vector<Vector3> points, bool closed, int32_t resolution) {
  zvCatmullRom s;
  s.controlPoints = std::move(points);
  s.closedLoop = closed;
  s.resolution = resolution;
  s.GenerateSplinePoints();
  return s;
}

const std::vector<Vector3> kThree = {{0, 0, 0}, {1, 0, 2}, {3, 1, 3}};
const std::vector<Vector3> kFour = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};

TEST(zvCatmullRomTest, SampleCountsIncludingDegenerateOnes) {
  struct Case {
    const char* what;
    size_t points;
    bool closed;
    int32_t resolution;
    // Segments times resolution: an open spline of n points has n - 1 segments, a closed one n.
    // Three open points at 20 give 2 * 20 = 40, four closed points 4 * 20 = 80. Fewer than two
    // points or a resolution below 1 give none.
    size_t samples;
  } cases[] = {
      {"open, 3 points", 3, false, 20, 40},
      {"closed, 4 points", 4, true, 20, 80},
      {"open, 2 points", 2, false, 20, 20},
      {"one sample per segment", 3, false, 1, 2},
      {"one sample per segment, closed", 4, true, 1, 4},
      {"one point", 1, false, 20, 0},
      {"one point, closed", 1, true, 20, 0},
      {"no points", 0, false, 20, 0},
      {"zero resolution", 3, false, 0, 0},
      {"negative resolution", 3, true, -5, 0},
      {"huge resolution is capped", 3, false, INT_MAX, 2 * zvCatmullRom::kMaxResolution},
  };
  for (const Case& c : cases) {
    // The count is capped at the four points kFour has before it serves as an iterator offset.
    std::vector<Vector3> points(kFour.begin(), kFour.begin() + std::min<size_t>(c.points, 4));
    if (c.points == 3) points = kThree;
    zvCatmullRom s = Spline(points, c.closed, c.resolution);
    EXPECT_EQ(s.splinePoints.size(), c.samples) << c.what;
    // With one sample per segment a step of 1 / (resolution - 1) would divide by zero and show up
    // here as NaN or infinity.
    for (const auto& p : s.splinePoints)
      ASSERT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.tangent.x) && std::isfinite(p.normal.x)) << c.what;
  }
}

TEST(zvCatmullRomTest, SamplesLandOnTheControlPoints) {
  struct Case {
    const char* what;
    std::vector<Vector3> points;
    bool closed;
    int32_t resolution;
    // Only the last segment reaches its end: at resolution 20 the open row finishes on sample 39
    // and the closed one on 79, back at point 0.
    std::vector<std::pair<size_t, Vector3>> samples;  // sample index → control point it equals
  } cases[] = {
      {"open", kThree, false, 20, {{0, kThree[0]}, {20, kThree[1]}, {39, kThree[2]}}},
      {"closed ends on point 0", kFour, true, 20, {{0, kFour[0]}, {20, kFour[1]}, {40, kFour[2]}, {60, kFour[3]}, {79, kFour[0]}}},
      {"a resolution without exact steps still ends on the end", kThree, false, 42, {{42, kThree[1]}, {83, kThree[2]}}},
      // With one sample the last segment takes its end, so the spline still runs end to end.
      {"one per segment, open", kThree, false, 1, {{0, kThree[0]}, {1, kThree[2]}}},
      {"one per segment, closed", kFour, true, 1, {{0, kFour[0]}, {1, kFour[1]}, {2, kFour[2]}, {3, kFour[0]}}},
  };
  for (const Case& c : cases) {
    zvCatmullRom s = Spline(c.points, c.closed, c.resolution);
    for (auto [index, point] : c.samples) {
      // Ends the test before a missing sample is read out of range.
      ASSERT_LT(index, s.splinePoints.size()) << c.what;
      EXPECT_EQ(s.splinePoints[index].position, point) << c.what << " sample " << index;
    }
  }
  // Inner segments stop short of their end: the sample before a segment start is not on it.
  zvCatmullRom open = Spline(kThree, false, 20);
  EXPECT_NE(open.splinePoints[19].position, kThree[1]);
}

TEST(zvCatmullRomTest, GetPointTakesTheSampleBelowWithoutInterpolating) {
  zvCatmullRom s = Spline(kThree, false, 20);
  ASSERT_EQ(s.splinePoints.size(), 40u);
  struct Case {
    float t;
    // The index is t times the sample count, cut to a whole number and held within 0 to 39: 0.26 *
    // 40 = 10.4 gives 10, and 1 * 40 = 40 gives 39. NaN gives the first sample.
    size_t sample;
  } cases[] = {{0.f, 0}, {0.5f, 20}, {1.f, 39}, {0.999f, 39}, {0.26f, 10}, {-0.5f, 0}, {2.f, 39}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(s.GetPoint(c.t), s.splinePoints[c.sample].position) << "t " << c.t;
  EXPECT_EQ(Spline(kThree, false, 0).GetPoint(0.5f), Vector3::zero()) << "no samples";
}

TEST(zvCatmullRomTest, DefaultSplineIsFiveUpVectors) {
  zvCatmullRom s;
  EXPECT_EQ(s.resolution, 20);
  EXPECT_FALSE(s.closedLoop);
  EXPECT_EQ(s.controlPoints, std::vector<Vector3>(5, Vector3::up()));
  // Five open points make four segments of 20 samples, already there without a call to
  // GenerateSplinePoints().
  ASSERT_EQ(s.splinePoints.size(), 80u);
  for (const auto& p : s.splinePoints) {
    EXPECT_EQ(p.position, Vector3::up());
    EXPECT_EQ(p.tangent, Vector3::zero()) << "a curve that stands still has no direction";
    EXPECT_EQ(p.normal, Vector3::zero());
  }
}

TEST(zvCatmullRomTest, TangentsAndNormals) {
  // A segment with tangents equal to its chord is the straight line between its ends.
  const Vector3 a{0, 0, 0}, b{0, 0, 3};
  // Halfway, the ends weigh 0.5 each and the tangents 0.125 and -0.125: 0.5 * 3 + 0.125 * 3 -
  // 0.125 * 3 = 1.5.
  EXPECT_EQ(zvCatmullRom::CalculatePosition(a, b, b - a, b - a, 0.5f), (Vector3{0, 0, 1.5f}));
  // The derivative is 3 long here and the result 1, so tangents come back normalized.
  EXPECT_EQ(zvCatmullRom::CalculateTangent(a, b, b - a, b - a, 0.5f), (Vector3{0, 0, 1}));
  EXPECT_EQ(zvCatmullRom::CalculateTangent(a, a, {}, {}, 0.3f), Vector3::zero());

  // tangent × up in the engine's left-handed frame (x right, z forward).
  struct Case {
    const char* what;
    // The normal is half a unit long whatever the slope: (0.6, 0.8, 0) × up is (0, 0, 0.6),
    // brought to length 1 and then halved.
    Vector3 tangent, normal;
  } cases[] = {
      {"forward", {0, 0, 1}, {-0.5f, 0, 0}},
      {"right", {1, 0, 0}, {0, 0, 0.5f}},
      {"a slope stays horizontal", {0.6f, 0.8f, 0}, {0, 0, 0.5f}},
      {"vertical up", {0, 1, 0}, {}},
      {"vertical down", {0, -1, 0}, {}},
      {"zero", {}, {}},
  };
  for (const Case& c : cases) {
    Vector3 n = zvCatmullRom::NormalFromTangent(c.tangent);
    EXPECT_NEAR(n.x, c.normal.x, 1e-6f) << c.what;
    EXPECT_NEAR(n.y, c.normal.y, 1e-6f) << c.what;
    EXPECT_NEAR(n.z, c.normal.z, 1e-6f) << c.what;
  }
  // Uneven gaps of 2 and 3 along one line must not tilt a tangent, those at the ends included.
  zvCatmullRom climb = Spline({{0, 0, 0}, {0, 2, 0}, {0, 5, 0}}, false, 4);
  for (const auto& p : climb.splinePoints) {
    EXPECT_EQ(p.tangent, Vector3::up());
    EXPECT_EQ(p.normal, Vector3::zero()) << "a vertical tangent gives a zero normal";
  }
}

}  // namespace
}  // namespace com::brennix::games
