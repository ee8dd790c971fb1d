#pragma once
// Health of a character or object: takes damage records, announces each one and its death.
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vHealthController : public vMonoBehaviour {
 public:
  /// Health when full; current health starts here.
  int maxHealth = 100;

  /// Health left, in [0, maxHealth].
  float currentHealth() const { return healthSet_ ? currentHealth_ : static_cast<float>(maxHealth); }
  /// Current health has reached 0.
  bool isDead() const { return currentHealth() <= 0.f; }

  /// Subtracts the damage (nothing once dead), raises onReceiveDamage, then onDead when it kills.
  virtual void TakeDamage(const vDamage& damage);
  /// Sets the maximum (at least 1) and keeps the current health within it.
  virtual void ChangeMaxHealth(int value);
  /// Sets the current health, kept within [0, maxHealth]; setting it to 0 kills.
  void ChangeHealth(int value);
  /// Adds to the current health (nothing once dead), kept within maxHealth.
  void AddHealth(int value);
  /// Back to full health and alive.
  void ResetHealth();

  /// Raised after each damage is subtracted.
  engine::Event<const vDamage&> onReceiveDamage;
  /// Raised once when health reaches 0, with this object.
  engine::Event<engine::SceneObject*> onDead;

 private:
  void setHealth(float value);
  float currentHealth_ = 0.f;
  bool healthSet_ = false;
};

}  // namespace packages
