/*
 * Keeps health within [0, maxHealth] and announces damage and death. Until healthSet_ is true the
 * current health reads as maxHealth, so both writers set that flag along with the value.
 */
#include "platform/packages/vHealthController.h"

#include <algorithm>

namespace packages {

void vHealthController::setHealth(float value) {
  bool wasDead = isDead();
  currentHealth_ = std::clamp(value, 0.f, static_cast<float>(maxHealth));
  healthSet_ = true;
  if (!wasDead && isDead()) onDead.Invoke(&object());
}

void vHealthController::TakeDamage(const vDamage& damage) {
  if (isDead()) return;
  currentHealth_ = std::clamp(currentHealth() - static_cast<float>(damage.damageValue), 0.f, static_cast<float>(maxHealth));
  healthSet_ = true;
  onReceiveDamage.Invoke(damage);
  if (isDead()) onDead.Invoke(&object());
}

void vHealthController::ChangeMaxHealth(int value) {
  // Read before maxHealth changes, because unset health follows the maximum: untouched health of
  // 100 stays 100 when the maximum rises to 150.
  float current = currentHealth();
  maxHealth = std::max(1, value);
  setHealth(current);
}

void vHealthController::ChangeHealth(int value) { setHealth(static_cast<float>(value)); }

void vHealthController::AddHealth(int value) {
  if (isDead()) return;
  setHealth(currentHealth() + static_cast<float>(value));
}

void vHealthController::ResetHealth() { setHealth(static_cast<float>(maxHealth)); }

}  // namespace packages
