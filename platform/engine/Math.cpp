/*
 * Builds rotations from angles, axes and directions, blends them, and reads angles back. Callers
 * use degrees while the trigonometry runs in radians. In a product the right-hand rotation applies
 * first, so Euler and eulerAngles must agree on the z, x, y order to remain inverses.
 */
#include "platform/engine/Math.h"

#include <algorithm>

namespace engine {

float Vector3::Angle(Vector3 a, Vector3 b) {
  float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denom < 1e-15f) return 0.f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A quaternion stores half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
         AngleAxis(zDeg, Vector3::forward());
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 q{x, y, z};
  // Expanded form of q * v * inverse(q), valid for unit quaternions only. For 90 degrees about up
  // and v = (0, 0, 1), t is (1.414, 0, 0) and the result is (1, 0, 0): forward turns to right.
  Vector3 t = Vector3::Cross(q, v) * 2.f;
  return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  return m < 1e-12f ? identity() : Quaternion{x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-12f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // With up parallel to forward the cross product vanishes, so another axis stands in: world up,
  // or right when forward is itself nearly vertical.
  if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f);
  r = r.normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch derives one component from the diagonal, with s four times that component, and
  // divides by s for the rest. Choosing by trace and largest diagonal entry keeps s away from 0.
  // The identity has trace 3, so s = 4 and w = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::Nlerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping b's weight on a negative dot takes the shorter arc.
  const float u = Dot(a, b) < 0 ? -t : t, s = 1 - t;
  return Quaternion{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(th) approach 0, so blend linearly and renormalise instead of
  // dividing by it.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = std::acos(d);
  float sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The half angle of the relative rotation from its vector and scalar parts: the arc cosine of
  // the dot product loses the small angles (0.04 degrees between rotations a float step apart).
  const Quaternion r = Inverse(a) * b;
  const float vector = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  // The absolute value treats q and -q alike and caps the result at 180.
  return 2.f * std::atan2(vector, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  float sinX = 2.f * (w * x - y * z);
  float ex, ey, ez;
  // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so the whole
  // turn goes to yaw and roll is 0.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(90.f, sinX);
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Mathf::Rad2Deg;
    ez = 0.f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // -30 wraps to 330, but a tiny negative error would give almost 360, so that reads as 0.
    return a >= 359.9995f ? 0.f : a;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
