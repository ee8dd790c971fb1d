#include "flow/VehicleListEntry.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"

namespace flow {

void VehicleListEntry::Refresh(bool chosen) {
  if (engine::Image* b = background.get()) b->color = chosen ? chosenColor : normalColor;
  engine::SceneObject* m = model.get();
  const UnlockRecord* r = m ? m->GetComponent<UnlockRecord>() : nullptr;
  if (!r) return;
  // The stored count, not the record's: ads counted on the stage but short of the target are not kept.
  const int stored = engine::Settings().GetInt(r->key());
  const bool locked = !r->isUnlocked && stored < r->rewardsTarget;
  if (engine::SceneObject* l = lockMark.get()) l->SetActive(locked);
  if (engine::Text* t = lockText.get(); t && locked) {
    const int left = r->rewardsTarget - stored;
    t->text = "Locked: " + std::to_string(left) + (left == 1 ? " ad" : " ads");
  }
}

}  // namespace flow
