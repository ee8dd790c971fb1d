#pragma once
// The one seedable generator (xoshiro128**); the same seed gives the same sequence everywhere.
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// Uniform in [0, 1].
  float Value();
  /// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Float in [min, max], both ends included.
  float Range(float minInclusive, float maxInclusive);
  /// A point inside the unit circle.
  Vector2 InsideUnitCircle();

 private:
  uint32_t s_[4];
};

/// The engine's generator, as game code uses it.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector2 insideUnitCircle();
  static void InitState(uint64_t seed);
};

}  // namespace engine
