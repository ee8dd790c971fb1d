/*
 * Turns a struck object into the one component that takes the damage, then calls it.
 * FindDamageTarget makes the choice and the DeliverDamage overloads share one switch, so a caller
 * may look up the target first and deliver later.
 */
#include "platform/packages/vDamageDelivery.h"

#include "platform/engine/Layers.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vRagdoll.h"
#include "platform/packages/vVehicleDamageReceiver.h"

namespace packages {
namespace {

bool IsVehicleObject(const engine::SceneObject& o) { return o.CompareTag("Vehicle") || o.layer() == engine::Layers::Vehicle; }

}  // namespace

bool IsVehicle(const engine::SceneObject& hit) {
  const engine::Transform* t = &hit.transform();
  while (t->parent()) t = t->parent();
  return IsVehicleObject(t->object());
}

DamageTarget FindDamageTarget(engine::SceneObject& hit) {
  vHealthController* health = hit.GetComponentInParent<vHealthController>();
  // A ragdoll part's owner replaces the result of the parent search, even when that owner is
  // empty.
  if (auto* part = hit.GetComponent<vRagdollPart>()) health = part->owner.get();
  // A character seated in a vehicle has its own health below the vehicle's root.
  if (IsVehicle(hit) && (!health || IsVehicleObject(health->object()))) {
    // A vehicle without a receiver yields None; it does not fall back to health found further up.
    auto* receiver = hit.transform().root().object().GetComponentInChildren<vVehicleDamageReceiver>(true);
    return receiver ? DamageTarget{DamageTaker::Vehicle, receiver} : DamageTarget{};
  }
  return health ? DamageTarget{DamageTaker::Health, health} : DamageTarget{};
}

DamageTaker DeliverDamage(const DamageTarget& target, const vDamage& damage) {
  switch (target.taker) {
    // The casts rely on taker naming the real type of component, so the two must be set together.
    case DamageTaker::Health: static_cast<vHealthController*>(target.component)->TakeDamage(damage); break;
    case DamageTaker::Vehicle: static_cast<vVehicleDamageReceiver*>(target.component)->TakeVehicleDamage(damage); break;
    case DamageTaker::None: break;
  }
  return target.taker;
}

DamageTaker DeliverDamage(engine::SceneObject& hit, const vDamage& damage) {
  return DeliverDamage(FindDamageTarget(hit), damage);
}

}  // namespace packages
