/*
 * Enabling the object starts a routine that waits, clears the text on each child that has one and
 * then deactivates the object, so the next enabling starts it afresh.
 */
#include "flow/RemoveToast.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widgets.h"

namespace flow {

void RemoveToast::OnEnabled() { StartRoutine(HideLater()); }

engine::Routine RemoveToast::HideLater() {
  co_await engine::WaitForSeconds{kSeconds};
  for (engine::Transform* child : transform().children())
    if (auto* text = child->object().GetComponent<engine::Text>()) text->text.clear();
  // Last: hiding the object ends this routine.
  object().SetActive(false);
}

}  // namespace flow
