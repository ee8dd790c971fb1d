/*
 * Forwards a click on the object's Button to RateUSManager::onRateClicked with this star's
 * currentIndex.
 */
#include "sdk/EmptyStarModel.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "sdk/RateUSManager.h"

namespace sdk {

void EmptyStarModel::OnEnabled() {
  engine::Button* button = object().GetComponent<engine::Button>();
  if (!button) return;
  listener_ = button->onClick.AddListener(
      this,
      [this] {
        if (RateUSManager* m = manager.get()) m->onRateClicked(currentIndex);
      },
      engine::ListenerInfo{"onRateClicked", std::to_string(currentIndex)});
}

// Removes the listener added in OnEnabled; otherwise enabling the star again would make one click
// count twice.
void EmptyStarModel::OnDisabled() {
  if (engine::Button* button = object().GetComponent<engine::Button>()) button->onClick.RemoveListener(listener_);
  listener_ = 0;
}

}  // namespace sdk
