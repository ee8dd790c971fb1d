#pragma once
// Changes the engine's time scale at a moment of an animator state (a slow-motion jump).
#include "riding/zvStateTriggerSMB.h"

namespace com::brennix::games {

class zvTimeScaleSMB : public zvStateTriggerSMB {
 public:
  float targetTimeScale = 1.f;
  /// The engine's time scale becomes targetTimeScale.
  void SetTimeScale();

 protected:
  void Act(engine::Animator&) override { SetTimeScale(); }
};

}  // namespace com::brennix::games
