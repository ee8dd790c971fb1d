#pragma once
// The game's remote-configuration defaults and its ByteBrew callback, registered with the SDK when it starts.
#include "platform/engine/Component.h"

namespace sdk {

class SetFirebaseDefaults : public engine::Component {
 public:
  void OnStarted() override;
};

}  // namespace sdk
