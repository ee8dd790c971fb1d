/*
 * Decides whether aiming may draw a firearm at once; the weapon and custom action tests come
 * first, so riding overrides only the input lock.
 */
#include "riding/zvDrawHideShooterWeapons.h"

#include "riding/zvVehicleRider.h"

namespace com::brennix::games {

bool zvDrawHideShooterWeapons::CanDrawWeaponsImmediatelyByAim() const {
  const packages::vShooterInputState* input = shooterInput();
  if (!input || !input->shooterHasWeapon() || input->inCustomAction()) return false;
  const zvVehicleRider* rider = GetComponent<zvVehicleRider>();
  return (rider && rider->isOnAction) || !input->isInputLocked();
}

}  // namespace com::brennix::games
