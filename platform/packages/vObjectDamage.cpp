/*
 * Turns one kind of engine contact into damage. The three contact callbacks all lead to
 * ApplyDamage, and collisionMethod lets just one of them through. ApplyDamage filters the target,
 * delivers a copy of the damage record, then runs the game's hook and possibly the police call.
 * Both hooks live in the engine's context, so the components of a run share them.
 */
#include "platform/packages/vObjectDamage.h"

#include <algorithm>

#include "platform/engine/SingleInstance.h"

#include "platform/packages/vDamageDelivery.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace packages {

namespace {
// The game's hook, one per engine run.
struct AfterDamageLink {
  vObjectDamage::AfterDamage call;
};
// The police gate and call, one per engine run.
struct PoliceLink {
  bool canSpawn = true;
  engine::Action spawn;
};

bool IsPlayer(engine::SceneObject& o) {
  return o.CompareTag("Player") || o.transform().root().object().CompareTag("Player");
}
}  // namespace

vObjectDamage* vObjectDamage::instance() { return engine::SingleInstance<vObjectDamage>::Get(); }

vObjectDamage::AfterDamage& vObjectDamage::afterDamage() {
  return engine::Engine::Get().context().get<AfterDamageLink>().call;
}

bool& vObjectDamage::canSpawnPolice() { return engine::Engine::Get().context().get<PoliceLink>().canSpawn; }

engine::Action& vObjectDamage::spawnPoliceCar() { return engine::Engine::Get().context().get<PoliceLink>().spawn; }

void vObjectDamage::OnStarted() { engine::SingleInstance<vObjectDamage>::Set(this); }

bool vObjectDamage::isTarget(engine::SceneObject& o) const {
  if (tags.empty()) return true;
  const engine::SceneObject& root = o.transform().root().object();
  return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return o.CompareTag(t) || root.CompareTag(t); });
}

bool vObjectDamage::ApplyDamage(engine::SceneObject& target, engine::Vector3 hitPosition) {
  // Objects under this component's own root are refused, so contact within its own hierarchy deals
  // nothing.
  if (!isTarget(target) || target.transform().IsChildOf(transform().root())) return false;
  // The sender and hit point go into a copy, which leaves the configured record unchanged for the
  // next contact.
  vDamage d = damage;
  d.sender = &transform();
  d.hitPosition = hitPosition;
  // When nobody took the damage, neither the hook nor the police call may run.
  if (DeliverDamage(target, d) == DamageTaker::None) return false;
  if (const AfterDamage& after = afterDamage()) after(*this, target);
  if (collisionMethod == CollisionMethod::OnCollisionEnter && canSpawnPolice() && !IsPlayer(target))
    spawnPoliceCar()();
  return true;
}

void vObjectDamage::OnTriggerEnter(engine::Collider& other) {
  if (collisionMethod == CollisionMethod::OnTriggerEnter) ApplyDamage(other.object(), other.transform().position());
}

void vObjectDamage::OnCollisionEnter(const engine::Collision& collision) {
  if (collisionMethod != CollisionMethod::OnCollisionEnter || !collision.collider) return;
  // With no contact points the collider's position stands in for the hit point, which is why a
  // null collider is turned away first.
  engine::Vector3 at = collision.contacts.empty() ? collision.collider->transform().position() : collision.contacts[0].point;
  ApplyDamage(collision.object(), at);
}

void vObjectDamage::OnParticleCollision(engine::SceneObject& other) {
  if (collisionMethod == CollisionMethod::OnParticleCollision) ApplyDamage(other, other.transform().position());
}

}  // namespace packages
