/*
 * Chooses the layout once, at start: LandscapeLeft shows the landscape object, and any other
 * orientation shows the portrait one instead.
 */
#include "sdk/CustomATT.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"

namespace sdk {

void CustomATT::OnStarted() {
  const bool landscapeLeft = engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
  if (engine::SceneObject* l = landscape.get()) l->SetActive(landscapeLeft);
  if (engine::SceneObject* p = portait.get()) p->SetActive(!landscapeLeft);
}

}  // namespace sdk
