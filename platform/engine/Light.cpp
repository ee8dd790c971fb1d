/*
 * Setters that keep a light's values finite: a bad intensity or range becomes 0, while a
 * non-finite cone angle is ignored.
 */
#include "platform/engine/Light.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.f; }
}  // namespace

void Light::setIntensity(float v) { intensity_ = NonNegative(v); }

void Light::setRange(float v) { range_ = NonNegative(v); }

void Light::setSpotAngle(float deg) {
  if (std::isfinite(deg)) spotAngle_ = std::clamp(deg, 1.f, 179.f);
}

}  // namespace engine
