#pragma once
// Where a hit on an object lands: a vehicle's damage receiver for a vehicle (a root tagged
// "Vehicle" or on the Vehicle layer), else the nearest health controller up from the object
// (for a ragdoll's part, its character's).
#include "platform/engine/SceneObject.h"
#include "platform/packages/vDamage.h"

namespace packages {

/// Who took a hit.
enum class DamageTaker { None, Health, Vehicle };

/// Who would take a hit on an object: a health controller, a vehicle's receiver, or nobody
/// (`component` null: no health, or a vehicle without a receiver).
struct DamageTarget {
  DamageTaker taker = DamageTaker::None;
  engine::Component* component = nullptr;
};
DamageTarget FindDamageTarget(engine::SceneObject& hit);

/// Hands the damage to whoever owns `hit`.
DamageTaker DeliverDamage(engine::SceneObject& hit, const vDamage& damage);
/// The same for a target already found.
DamageTaker DeliverDamage(const DamageTarget& target, const vDamage& damage);

/// The object belongs to a vehicle body (its root is tagged "Vehicle" or on the Vehicle layer).
bool IsVehicle(const engine::SceneObject& hit);

}  // namespace packages
