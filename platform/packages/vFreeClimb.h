#pragma once
// The free-climb add-on: while the character climbs, its body hangs on the wall (kinematic,
// no gravity); `climbUp` tells that it is climbing up over an edge.
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vFreeClimb : public vMonoBehaviour {
 public:
  /// Climbing up over an edge (set by the climb while it runs).
  bool climbUp = false;

  bool isClimbing() const { return climbing_; }
  /// Takes hold of the wall: the character's body stops falling.
  void EnterClimb();
  /// Lets go of the wall: the body falls and moves by physics again.
  void ExitClimb();

 private:
  bool climbing_ = false;
  bool wasKinematic_ = false;
  bool usedGravity_ = true;
};

}  // namespace packages
