#pragma once
// One entry of the vehicle screen's lists: the vehicle's name and picture, a lock mark
// with the ads still to watch while it is locked, and a highlight while it is the choice.
#include "flow/UnlockRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace flow {

class VehicleListEntry : public engine::Component {
 public:
  /// The entry's model on the stage, carrying its unlock record.
  engine::Ref<engine::SceneObject> model;
  engine::Ref<engine::SceneObject> lockMark;
  engine::Ref<engine::Text> lockText;
  engine::Ref<engine::Image> background;
  engine::Color normalColor{0.15f, 0.45f, 0.85f, 1};
  engine::Color chosenColor{0.95f, 0.6f, 0.1f, 1};

  /// Shows the stored unlock state and whether this is the vehicle on the stage.
  void Refresh(bool chosen);
};

}  // namespace flow
