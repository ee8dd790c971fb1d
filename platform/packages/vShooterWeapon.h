#pragma once
// Stand-in for the character controller package's shooter weapon: which hand holds it and
// in which movement states the weapon keeps the character's hand inverse kinematics on.
#include <cstdint>

#include "platform/engine/Component.h"

namespace packages {

class vShooterWeapon : public engine::Component {
 public:
  /// What the character's legs are doing.
  enum class Locomotion : int32_t { Idle = 0, Free = 1, Strafe = 2 };
  /// How the character moves: on its feet, or with a movement add-on.
  enum class Stance : int32_t { Standing = 0, Flying = 1, Crawling = 2 };

  /// Held in the left hand (the hand goals swap).
  bool isLeftWeapon = false;
  bool useIkOnIdle = true;
  bool useIkOnFree = true;
  bool useIkOnStrafe = true;

  /// Whether the hand inverse kinematics stays on; this weapon knows only the standing stance
  /// and turns it off in the others.
  virtual bool UseIK(Locomotion locomotion, Stance stance) const;
};

}  // namespace packages
