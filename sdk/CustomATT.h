#pragma once
// The game's own tracking-consent screen, shown in the screen's orientation.
#include "platform/engine/Component.h"

namespace sdk {

class CustomATT : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> portait, landscape;

  void OnStarted() override;
};

}  // namespace sdk
