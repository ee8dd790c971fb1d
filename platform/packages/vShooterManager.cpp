/*
 * Forwards firing, reloading and animator queries to whichever hand's weapon is active, looked up
 * afresh on each call. The only state kept here is the time of the last successful shot.
 */
#include "platform/packages/vShooterManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace packages {

vShooterWeapon* vShooterManager::CurrentWeapon() const {
  for (const engine::Ref<vShooterWeapon>& w : {rWeapon, lWeapon})
    if (w && w->isActiveAndEnabled()) return w.get();
  return nullptr;
}

bool vShooterManager::CanShotWithFirearm() const {
  vShooterWeapon* w = CurrentWeapon();
  return w && w->CanShoot();
}

// Returns true only when a shot left the weapon; starting a reload on an empty clip still gives
// false, and leaves lastShotTime_ alone.
bool vShooterManager::Shoot(engine::Vector3 aimPoint) {
  vShooterWeapon* w = CurrentWeapon();
  if (!w) return false;
  if (w->ammo <= 0) {
    w->Reload();
    return false;
  }
  if (!w->Shoot(aimPoint, &transform())) return false;
  lastShotTime_ = engine::Time::time();
  return true;
}

bool vShooterManager::ReloadWeapon() {
  vShooterWeapon* w = CurrentWeapon();
  return w && w->Reload();
}

// With a shootFrequency of 0.2, this holds for 0.2 seconds after a shot. The interval is the
// current weapon's, even if another one fired.
bool vShooterManager::isShooting() const {
  vShooterWeapon* w = CurrentWeapon();
  return w && engine::Time::time() - lastShotTime_ < w->shootFrequency;
}

int vShooterManager::GetShotID() const {
  vShooterWeapon* w = CurrentWeapon();
  return w ? w->shotID : 0;
}

int vShooterManager::GetUpperBodyID() const {
  vShooterWeapon* w = CurrentWeapon();
  return w ? w->upperBodyID : 0;
}

int vShooterManager::GetMoveSetID() const {
  vShooterWeapon* w = CurrentWeapon();
  return w ? w->moveSetID : 0;
}

}  // namespace packages
