#pragma once
// The character's melee attacks: the weapons in each hand (or bare fists) and the strike, an
// overlap box in front of the attacker at the moment of the hit, which damages every health
// controller (or vehicle) inside once.
#include <cstdint>

#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/packages/vMeleeWeapon.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vMeleeManager : public vMonoBehaviour {
 public:
  engine::Ref<vMeleeWeapon> rightWeapon;
  engine::Ref<vMeleeWeapon> leftWeapon;
  /// Bare-handed strikes.
  int unarmedDamage = 10;
  float unarmedReach = 1.1f;
  /// Seconds from the start of an attack to its hit.
  float hitDelay = 0.3f;
  /// Height of the strike's centre above the attacker's origin.
  float strikeHeight = 1.f;
  /// Layers a strike can hit.
  uint32_t hitLayers = ~(1u << engine::Layers::IgnoreRaycast);

  /// The active weapon: the right one when active, else the left one when active, else null.
  vMeleeWeapon* CurrentWeapon() const;
  /// Starts an attack; its hit lands after hitDelay. False while one is under way.
  bool WeakAttack();
  bool StrongAttack();
  bool isAttacking() const { return attacking_; }
  /// Strikes now; returns how many targets took damage.
  int Hit(bool strong);

 private:
  bool Attack(bool strong);
  void LandHit();
  bool attacking_ = false;
  bool strong_ = false;
};

}  // namespace packages
