#pragma once
// The rate-us dialog's container: shows the variant that fits the screen's orientation.
#include "platform/engine/Component.h"

namespace sdk {

class RateUsOrientationManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LandscapeDialog, PortraitDialog;

  void OnEnabled() override;
};

}  // namespace sdk
