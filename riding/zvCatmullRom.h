#pragma once
// A Catmull-Rom spline through control points, sampled into points with tangents and
// normals. A multi-seat entry's seat walks its rider along one.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace com::brennix::games {

class zvCatmullRom {
 public:
  struct CatmullRomPoint {
    engine::Vector3 position;
    engine::Vector3 tangent;
    engine::Vector3 normal;
  };

  /// Resolutions above this are sampled at this many points per segment.
  static constexpr int32_t kMaxResolution = 10000;

  /// Samples per segment; below 1 the spline has no samples.
  int32_t resolution = 20;
  /// The last control point joins the first.
  bool closedLoop = false;
  std::vector<engine::Vector3> controlPoints = std::vector<engine::Vector3>(5, engine::Vector3::up());
  /// Resolution × segments samples; inner segments stop short of t = 1, the last one ends on it.
  std::vector<CatmullRomPoint> splinePoints;

  /// Samples the default control points.
  zvCatmullRom();

  /// Samples the control points again; call after changing them. Fewer than two points give no samples.
  void GenerateSplinePoints();
  /// The position of the sample nearest below `t` along the spline (0 to 1; outside, the end samples);
  /// the zero vector when there are no samples.
  engine::Vector3 GetPoint(float t) const;

  /// Position, unit tangent and normal of the Hermite segment p0 → p1 with tangents m0, m1 at t.
  static CatmullRomPoint Evaluate(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 m0, engine::Vector3 m1,
                                  float t);
  static engine::Vector3 CalculatePosition(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 m0,
                                           engine::Vector3 m1, float t);
  /// The unit derivative, or zero where it (nearly) vanishes.
  static engine::Vector3 CalculateTangent(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 m0,
                                          engine::Vector3 m1, float t);
  /// Half the unit vector of tangent × up: horizontal, length 0.5; zero for a vertical tangent.
  static engine::Vector3 NormalFromTangent(engine::Vector3 tangent);
};

}  // namespace com::brennix::games
