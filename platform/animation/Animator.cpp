#include "platform/animation/Animator.h"

namespace engine {

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
  state_ = stateName;
  normalizedTime_ = normalizedTime;
}

}  // namespace engine
