#pragma once
// A rider that carries melee weapons: melee input is locked from boarding until it is out again.
#include "platform/packages/vMeleeManager.h"
#include "riding/zvVehicleRider.h"

namespace com::brennix::games {

class zvMeleeCombatInput;

class zvVehicleRiderMelee : public zvVehicleRider {
 public:
  bool hideWeaponsWhenEnter = true;
  engine::Ref<zvMeleeCombatInput> meleeCombatInput;
  engine::Ref<packages::vMeleeManager> meleeManager;

  /// A melee weapon is held in either hand and active.
  bool HasWeapon() override;
  void EnterEntry() override;
  void ExitEntry(bool useAnimation) override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;

 protected:
  void TakeCombatParts() override;
  /// Locks (or releases) the melee input, ending any attack or block.
  void LockMeleeInput(bool lock);
};

}  // namespace com::brennix::games
