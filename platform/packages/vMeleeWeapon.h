#pragma once
// A hand-held melee weapon: how hard and how far it strikes.
#include "platform/engine/Component.h"

namespace packages {

class vMeleeWeapon : public engine::Component {
 public:
  /// Health a weak and a strong strike take away.
  int damage = 20;
  int strongDamage = 35;
  /// Metres the strike reaches in front of the holder, and its width.
  float reach = 1.4f;
  float width = 0.9f;
  /// A strong strike knocks the target down (its ragdoll activates).
  bool strongKnocksDown = true;
};

}  // namespace packages
