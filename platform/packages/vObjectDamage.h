#pragma once
// Damage dealt on contact: whatever this object touches (by trigger entry, collider contact or
// particle hit, as `collisionMethod` says) and carries one of the target tags takes the damage
// record, through its health controller or, for a vehicle, its damage receiver.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vObjectDamage : public vMonoBehaviour {
 public:
  /// Which contact deals the damage; the values are the ones scenes store.
  enum class CollisionMethod : int { OnTriggerEnter = 0, OnCollisionEnter = 1, OnParticleCollision = 2 };

  /// The record handed to each target (its sender is set to this object).
  vDamage damage;
  CollisionMethod collisionMethod = CollisionMethod::OnCollisionEnter;
  /// Tags of the objects (or their roots) that take damage; empty: every object.
  std::vector<std::string> tags;

  /// The last object-damage component of this run that started, or nullptr.
  static vObjectDamage* instance();
  using AfterDamage = std::function<void(vObjectDamage& self, engine::SceneObject& target)>;
  /// Filled by the game for the running engine: called after a component has damaged `target`.
  static AfterDamage& afterDamage();
  /// Shared by every object-damage component of the run: while set, a collision that damages
  /// a target not tagged "Player" calls `spawnPoliceCar`. The chase clears it and its end sets
  /// it again; set at each launch (a scene may clear it), so the first chase is possible.
  static bool& canSpawnPolice();
  /// The game's police call, filled by its owner and bound weakly to it.
  static engine::Action& spawnPoliceCar();

  /// Deals the damage to `target` when it carries a target tag; true when someone took it.
  bool ApplyDamage(engine::SceneObject& target, engine::Vector3 hitPosition);

  void OnStarted() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnParticleCollision(engine::SceneObject& other) override;

 private:
  bool isTarget(engine::SceneObject& o) const;
};

}  // namespace packages
