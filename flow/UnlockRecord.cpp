/*
 * Decides whether a selectable vehicle or bike is open and remembers it. OnStarted loads the
 * stored count, and Unlock stores the target itself, so the next load passes the same comparison
 * and opens the record again.
 */
#include "flow/UnlockRecord.h"

#include "flow/CarSelectionManager.h"
#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/physics/Collision.h"

namespace flow {

VehicleUnlockData::VehicleUnlockData() : UnlockRecord(keys::RewardedWatchedPrefix, false) {}
BikeUnlockData::BikeUnlockData() : UnlockRecord(keys::BikeRewardedWatchedPrefix, true) {}

void UnlockRecord::OnStarted() { ReadStored(); }

void UnlockRecord::ReadStored() {
  rewardsWatched = engine::Settings().GetInt(key());
  // This only opens: a stored count below the target does not lock a record that is already
  // unlocked.
  if (rewardsWatched >= rewardsTarget) isUnlocked = true;
}

void UnlockRecord::Unlock() {
  isUnlocked = true;
  if (CarSelectionManager* m = CarSelectionManager::instance()) {
    if (engine::SceneObject* b = m->selectBtn.get()) b->SetActive(true);
    if (engine::SceneObject* b = m->unlockBtn.get()) b->SetActive(false);
  }
  engine::Settings().SetInt(key(), rewardsTarget);
}

void UnlockRecord::OnCollisionEnter(const engine::Collision& collision) {
  if (!playParticle || !collision.collider || !collision.object().CompareTag("Fall")) return;
  // Cleared before the manager is looked up, so later contacts are ignored even if no manager was
  // found.
  playParticle = false;
  CarSelectionManager* m = CarSelectionManager::instance();
  if (!m) return;
  if (engine::ParticleSystem* p = (bike_ ? m->fallEffectBike : m->fallEffect).get()) p->Play();
}

}  // namespace flow
