#pragma once
// A value over time: keys joined by cubic Hermite segments, held flat outside them.
#include <initializer_list>
#include <vector>

namespace engine {

/// One key: its time, value and the slopes (value per second) arriving and leaving.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; a key whose time repeats an earlier one or is not finite is dropped.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1): `AnimationCurve::Linear(0, 0, 1, 90)` for a door.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// A flat value between t0 and t1.
  static AnimationCurve Constant(float t0, float t1, float value);
  /// From (t0, v0) to (t1, v1), starting and ending with zero slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  /// Inserts a key in time order; returns its index, or -1 if its time is taken or not finite.
  int AddKey(Keyframe key);
  /// The value at `time`: the first key's value before it, the last one's after it, 0 without keys.
  float Evaluate(float time) const;
  /// The keys in time order.
  const std::vector<Keyframe>& keys() const { return keys_; }
  /// Time of the last key (the length of a phase that starts at 0); 0 without keys.
  float lastKeyTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
