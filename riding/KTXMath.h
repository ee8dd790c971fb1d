#pragma once
// The riding framework's small numeric helpers.

namespace com::brennix::games {

class KTXMath {
 public:
  /// Rounds to `digits` decimals in double precision, ties to even: Round(0.125f, 2) is 0.12.
  /// Digits are kept within [0, 15]; values too large to carry decimals come back unchanged.
  static float Round(float value, int digits);
  /// Maps v from [from1, to1] onto [from2, to2] without clamping; an empty source range gives from2.
  static float Remap(float v, float from1, float to1, float from2, float to2);
  /// True strictly inside (-0.0001, 0.0001).
  static bool IsCircaZero(float x);
};

}  // namespace com::brennix::games
