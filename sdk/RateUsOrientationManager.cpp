/*
 * On each enable, activates one of two dialogs and deactivates the other; any orientation but
 * Portrait gets the landscape one.
 */
#include "sdk/RateUsOrientationManager.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"

namespace sdk {

void RateUsOrientationManager::OnEnabled() {
  const bool portrait = engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
  if (engine::SceneObject* p = PortraitDialog.get()) p->SetActive(portrait);
  if (engine::SceneObject* l = LandscapeDialog.get()) l->SetActive(!portrait);
}

}  // namespace sdk
