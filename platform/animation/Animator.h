#pragma once
// An animation state machine on a scene object. For now it keeps the state it was told to play.
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class Animator : public Component {
 public:
  /// Switches to the named state at once.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.f);
  const std::string& currentState() const { return state_; }
  float normalizedTime() const { return normalizedTime_; }

 private:
  std::string state_;
  float normalizedTime_ = 0;
};

}  // namespace engine
