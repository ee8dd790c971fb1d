/*
 * Resets health, then recovers an active ragdoll, and raises the event last, after both calls.
 */
#include "platform/packages/vAIRevive.h"

#include "platform/engine/SceneObject.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

void vAIRevive::Revive() {
  vHealthController* health = GetComponent<vHealthController>();
  vRagdoll* ragdoll = GetComponent<vRagdoll>();
  const bool dead = health && health->isDead();
  const bool down = ragdoll && ragdoll->isActive();
  if (!dead && !down) return;
  // A character that is ragdolled but still alive gets its health reset too.
  if (health) health->ResetHealth();
  if (down) ragdoll->Recover();
  onRevive.Invoke();
}

}  // namespace packages
