/*
 * Runs one attack at a time: Attack stores its strength and schedules LandHit, which ends the
 * attack and strikes through Hit. Hit takes its reach and damage from the active weapon or the
 * bare-handed values, and can also be called directly, without the delay.
 */
#include "platform/packages/vMeleeManager.h"

#include <algorithm>
#include <array>

#include "platform/engine/SceneObject.h"
#include "platform/packages/vDamageDelivery.h"
#include "platform/physics/Physics.h"

namespace packages {

vMeleeWeapon* vMeleeManager::CurrentWeapon() const {
  for (const engine::Ref<vMeleeWeapon>& w : {rightWeapon, leftWeapon})
    if (w && w->isActiveAndEnabled()) return w.get();
  return nullptr;
}

bool vMeleeManager::WeakAttack() { return Attack(false); }
bool vMeleeManager::StrongAttack() { return Attack(true); }

bool vMeleeManager::Attack(bool strong) {
  if (attacking_) return false;
  attacking_ = true;
  strong_ = strong;
  Invoke(&vMeleeManager::LandHit, hitDelay);
  return true;
}

void vMeleeManager::LandHit() {
  attacking_ = false;
  Hit(strong_);
}

int vMeleeManager::Hit(bool strong) {
  vMeleeWeapon* weapon = CurrentWeapon();
  float reach = weapon ? weapon->reach : unarmedReach;
  float width = weapon ? weapon->width : 0.8f;
  engine::Transform& self = transform();
  engine::Vector3 forward = self.forward();
  // The centre lies half the reach ahead and the box extends half the reach each way, so it starts
  // at the attacker: a reach of 1.4 covers 0 to 1.4 metres.
  engine::Vector3 center = self.position() + engine::Vector3::up() * strikeHeight + forward * (reach / 2);
  engine::Quaternion turn = engine::Quaternion::LookRotation(forward);

  vDamage d;
  d.damageValue = weapon ? (strong ? weapon->strongDamage : weapon->damage) : unarmedDamage;
  d.sender = &self;
  d.activeRagdoll = strong && weapon && weapon->strongKnocksDown;
  d.damageType = "Melee";

  std::array<engine::RaycastHit, 32> hits;
  int n = engine::Physics::OverlapBox(center, {width / 2, 0.9f, reach / 2}, hits, turn, hitLayers,
                                      engine::QueryTriggerInteraction::Ignore);
  // One target may own several colliders, so those already struck are remembered and skipped. The
  // array is as long as hits, so it cannot overflow.
  std::array<engine::Component*, 32> struck{};
  int taken = 0;
  for (int i = 0; i < n; ++i) {
    engine::Collider* c = hits[i].collider.get();
    // The attacker's own colliders, weapon included when it is a child, lie inside the box and
    // must not count.
    if (!c || c->transform().IsChildOf(self)) continue;
    DamageTarget target = FindDamageTarget(c->object());
    if (!target.component || std::find(struck.begin(), struck.begin() + taken, target.component) != struck.begin() + taken)
      continue;
    struck[static_cast<std::size_t>(taken++)] = target.component;
    d.hitPosition = c->bounds().center;
    DeliverDamage(target, d);
  }
  return taken;
}

}  // namespace packages
