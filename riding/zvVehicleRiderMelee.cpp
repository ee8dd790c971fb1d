/*
 * Wraps the base rider's steps so that melee input locks when boarding or leaving begins and is
 * released when the action ends or is interrupted.
 */
#include "riding/zvVehicleRiderMelee.h"

#include "riding/zvMeleeCombatInput.h"

namespace com::brennix::games {

namespace {

template <class W>
bool Held(const engine::Ref<W>& w) {
  return w && w->object().activeInHierarchy();
}

}  // namespace

void zvVehicleRiderMelee::TakeCombatParts() {
  meleeCombatInput = GetComponent<zvMeleeCombatInput>();
  meleeManager = GetComponent<packages::vMeleeManager>();
}

bool zvVehicleRiderMelee::HasWeapon() { return meleeManager && (Held(meleeManager->rightWeapon) || Held(meleeManager->leftWeapon)); }

void zvVehicleRiderMelee::LockMeleeInput(bool lock) {
  zvMeleeCombatInput* input = meleeCombatInput.get();
  if (!input) return;
  input->SetLockMeleeInput(lock);
  // Only locking clears the two flags; a release leaves them as they are.
  if (lock) input->isAttacking = input->isBlocking = false;
}

void zvVehicleRiderMelee::EnterEntry() {
  zvVehicleRider::EnterEntry();
  // Tested after the base call, so nothing is locked unless that call leaves the rider on the
  // action.
  if (isOnAction) LockMeleeInput(true);
}

void zvVehicleRiderMelee::ExitEntry(bool useAnimation) {
  if (isOnAction) LockMeleeInput(true);
  zvVehicleRider::ExitEntry(useAnimation);
}

void zvVehicleRiderMelee::ExitActionState(bool byRagdoll) {
  if (isOnAction) LockMeleeInput(false);
  zvVehicleRider::ExitActionState(byRagdoll);
}

void zvVehicleRiderMelee::Interrupt() {
  // Released without asking isOnAction, so an interruption at any stage gives the input back.
  LockMeleeInput(false);
  zvVehicleRider::Interrupt();
}

}  // namespace com::brennix::games
