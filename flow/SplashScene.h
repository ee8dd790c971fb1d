#pragma once
// Starts the SDK one frame after the splash scene starts.
#include "platform/engine/Component.h"

namespace flow {

class SplashScene : public engine::Component {
 public:
  void OnStarted() override;
  engine::Routine InitVantor();
};

}  // namespace flow
