#pragma once
// The look the head-tracking components share: the angles of a point seen from the head in
// the character's frame, and the turn of the chest and head that follows them, added on top
// of the frame's pose. A figure that nothing posed since the last turn (no animator, or one
// that leaves these parts alone) is turned from its pose before that turn, so it holds the
// look instead of turning further every frame.
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace packages {

class HeadLook {
 public:
  /// Degrees: horizontal (right of the facing positive) and vertical (below it positive).
  struct Angles {
    float yaw = 0, pitch = 0;
  };
  /// Angle limits in degrees, each from the facing.
  struct Limits {
    float minYaw, maxYaw, minPitch, maxPitch;
  };

  /// The angles of `point` seen from `eye` in `facing`'s frame, each held to its limits.
  static Angles Towards(const engine::Transform& facing, engine::Vector3 eye, engine::Vector3 point,
                        const Limits& limits);

  /// Turns `chest` by `bodyWeight` of the yaw and `head` by the rest of it and the pitch,
  /// the head's turn scaled by `headWeight`.
  void Turn(engine::Transform& chest, engine::Transform& head, Angles look, float bodyWeight, float headWeight = 1.f);

 private:
  /// A part's local rotation before and after its last turn.
  struct Turned {
    engine::Quaternion before, after;
    bool valid = false;
  };
  static void turn(engine::Transform& part, Turned& last, engine::Quaternion by);

  Turned chest_, head_;
};

}  // namespace packages
