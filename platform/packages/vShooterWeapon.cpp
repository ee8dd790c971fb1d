/*
 * Runs a firearm's clip, firing interval and reload, and resolves each shot at once with a ray.
 * Shoot spends a round, delivers damage to the first valid hit and reports the shot's end point;
 * Reload blocks firing until its delayed FinishReload moves the rounds.
 */
#include "platform/packages/vShooterWeapon.h"

#include <algorithm>
#include <array>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/vDamageDelivery.h"
#include "platform/physics/Physics.h"

namespace packages {

bool vShooterWeapon::UseIK(Locomotion locomotion, Stance stance) const {
  if (stance != Stance::Standing) return false;
  switch (locomotion) {
    case Locomotion::Idle: return useIkOnIdle;
    case Locomotion::Free: return useIkOnFree;
    case Locomotion::Strafe: return useIkOnStrafe;
  }
  return false;
}

void vShooterWeapon::SetAimEnabled(bool on) {
  // Repeated calls with the same value raise no event.
  if (on == aimEnabled_) return;
  aimEnabled_ = on;
  (on ? onEnableAim : onDisableAim).Invoke();
}

bool vShooterWeapon::CanShoot() const {
  return ammo > 0 && !reloading_ && engine::Time::time() - lastShotTime_ >= shootFrequency;
}

bool vShooterWeapon::Shoot(engine::Vector3 aimPoint, engine::Ref<engine::Transform> sender) {
  if (!CanShoot()) return false;
  engine::Transform& from = muzzle ? *muzzle : transform();
  engine::Vector3 origin = from.position();
  engine::Vector3 direction = (aimPoint - origin).normalized();
  // An aim point on the muzzle itself gives no direction to fire in.
  if (direction.sqrMagnitude() == 0) direction = from.forward();
  --ammo;
  lastShotTime_ = engine::Time::time();

  // The nearest solid collider that is not part of the shooter (or of this weapon).
  std::array<engine::RaycastHit, 16> hits;
  int n = engine::Physics::RaycastAll(origin, direction, hits, range, hitLayers, engine::QueryTriggerInteraction::Ignore);
  engine::Transform* self = sender ? sender.get() : &transform().root();
  // Stays the end point when nothing is hit; the round is spent either way.
  engine::Vector3 end = origin + direction * range;
  for (int i = 0; i < n; ++i) {
    engine::Collider* c = hits[i].collider.get();
    if (!c || c->transform().IsChildOf(*self) || c->transform().IsChildOf(transform())) continue;
    end = hits[i].point;
    vDamage d;
    d.damageValue = damage;
    d.sender = sender;
    d.damageType = "Shot";
    d.hitPosition = hits[i].point;
    DeliverDamage(c->object(), d);
    break;
  }
  onShot.Invoke(end);
  return true;
}

bool vShooterWeapon::Reload() {
  if (reloading_ || ammo >= clipSize || totalAmmo <= 0) return false;
  // Set before the delay, so neither a shot nor a second reload can begin meanwhile.
  reloading_ = true;
  Invoke(&vShooterWeapon::FinishReload, reloadTime);
  return true;
}

void vShooterWeapon::FinishReload() {
  // With 12 of 30 in the clip and 10 in reserve, min(18, 10) moves 10, leaving 22 and 0.
  int take = std::min(clipSize - ammo, totalAmmo);
  ammo += take;
  totalAmmo -= take;
  reloading_ = false;
}

}  // namespace packages
