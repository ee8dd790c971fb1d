#include "riding/KTXMath.h"

#include <cmath>

namespace com::brennix::games {

float KTXMath::Round(float value, int digits) {
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  double scale = std::pow(10.0, digits);
  double x = static_cast<double>(value) * scale;
  // Past 2^52 a double has no fraction left to round (and infinities and NaN pass through).
  if (!(std::fabs(x) < 4503599627370496.0)) return value;
  // Ties to even by hand, so the result never depends on the floating-point environment.
  double r = std::floor(x);
  double rest = x - r;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return static_cast<float>(r / scale);
}

float KTXMath::Remap(float v, float from1, float to1, float from2, float to2) {
  if (to1 == from1) return from2;
  return (v - from1) * (to2 - from2) / (to1 - from1) + from2;
}

bool KTXMath::IsCircaZero(float x) { return -0.0001f < x && x < 0.0001f; }

}  // namespace com::brennix::games
