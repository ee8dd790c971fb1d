/*
 * Turns control points into a stored table of curve samples, so that a position lookup only has to
 * index that table. GenerateSplinePoints derives the tangents of each segment from neighbouring
 * points and has Evaluate fill the samples; GetPoint then picks one without interpolating. Changes
 * to the public fields show only after the next GenerateSplinePoints.
 */
#include "riding/zvCatmullRom.h"

#include <algorithm>

#include "riding/KTXMath.h"

namespace com::brennix::games {

using engine::Vector3;

zvCatmullRom::zvCatmullRom() { GenerateSplinePoints(); }

void zvCatmullRom::GenerateSplinePoints() {
  splinePoints.clear();
  const size_t n = controlPoints.size();
  const int32_t r = std::min(resolution, kMaxResolution);
  if (n < 2 || r < 1) return;
  // Five points make 4 open segments or 5 closed ones; at resolution 20 that is 80 or 100 samples.
  const size_t segments = closedLoop ? n : n - 1;
  splinePoints.resize(segments * static_cast<size_t>(r));
  for (size_t i = 0; i < segments; ++i) {
    const Vector3 p0 = controlPoints[i];
    const Vector3 p1 = controlPoints[(i + 1) % n];
    // An open end has no outer neighbour, so the end point stands in for it: from 0 to 10 the
    // first m0 is (10 - 0) / 2 = 5.
    const Vector3 before = i > 0 ? controlPoints[i - 1] : (closedLoop ? controlPoints[n - 1] : p0);
    const Vector3 after = closedLoop ? controlPoints[(i + 2) % n] : (i + 2 < n ? controlPoints[i + 2] : p1);
    const Vector3 m0 = (p1 - before) / 2.f;
    const Vector3 m1 = (after - p0) / 2.f;
    // The last segment spreads its samples over [0, 1] so that it ends on its end point;
    // with one sample per segment that sample is the end point itself.
    const bool last = i == segments - 1;
    // With r = 4 an inner segment samples t = 0, 0.25, 0.5 and 0.75, leaving 1 to the next
    // segment's start; the last one samples 0, 1/3, 2/3 and 1.
    const int32_t divisions = last ? r - 1 : r;
    for (int32_t k = 0; k < r; ++k) {
      float t = divisions > 0 ? static_cast<float>(k) / static_cast<float>(divisions) : 1.f;
      splinePoints[i * static_cast<size_t>(r) + static_cast<size_t>(k)] = Evaluate(p0, p1, m0, m1, t);
    }
  }
}

Vector3 zvCatmullRom::GetPoint(float t) const {
  if (splinePoints.empty()) return Vector3::zero();
  const size_t count = splinePoints.size();
  // With 80 samples, t = 0.5 reads index 40, while t = 1 gives 80, one past the end, and is held
  // at 79.
  float at = KTXMath::Remap(t, 0, 1, 0, static_cast<float>(count));
  size_t index = 0;
  if (at >= static_cast<float>(count))
    index = count - 1;
  else if (at >= 0)  // NaN fails both tests and reads the first sample
    index = static_cast<size_t>(at);
  return splinePoints[index].position;
}

zvCatmullRom::CatmullRomPoint zvCatmullRom::Evaluate(Vector3 p0, Vector3 p1, Vector3 m0, Vector3 m1, float t) {
  CatmullRomPoint p;
  p.position = CalculatePosition(p0, p1, m0, m1, t);
  p.tangent = CalculateTangent(p0, p1, m0, m1, t);
  p.normal = NormalFromTangent(p.tangent);
  return p;
}

Vector3 zvCatmullRom::CalculatePosition(Vector3 p0, Vector3 p1, Vector3 m0, Vector3 m1, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

Vector3 zvCatmullRom::CalculateTangent(Vector3 p0, Vector3 p1, Vector3 m0, Vector3 m1, float t) {
  const float t2 = t * t;
  Vector3 v = (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 + (3 * t2 - 2 * t) * m1;
  float length = v.magnitude();
  // Coinciding control points, such as the default ones, give a zero derivative that cannot be
  // normalized.
  return length > 0.00001f ? v / length : Vector3::zero();
}

Vector3 zvCatmullRom::NormalFromTangent(Vector3 tangent) {
  Vector3 c = Vector3::Cross(tangent, Vector3::up());
  float length = c.magnitude();
  return length > 0.00001f ? c / length * 0.5f : Vector3::zero();
}

}  // namespace com::brennix::games
