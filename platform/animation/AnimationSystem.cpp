/*
 * Holds animators in two lists: new ones wait in `joining_` until the next Animate, which merges
 * them by id. Two separate walks follow, so inverse kinematics starts after the last step is done.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) { joining_.emplace_back(animator); }

void AnimationSystem::Animate(float dt) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  if (!joining_.empty()) {
    // Joining waits for this point so that the lists never change while they are walked.
    auto byId = [](const Ref<Animator>& a, const Ref<Animator>& b) { return a->id() < b->id(); };
    // The comparison reads ids through the references, so dead ones must go before sorting.
    std::erase_if(joining_, [](const Ref<Animator>& a) { return !a; });
    std::sort(joining_.begin(), joining_.end(), byId);
    size_t old = animators_.size();
    animators_.insert(animators_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    std::inplace_merge(animators_.begin(), animators_.begin() + static_cast<std::ptrdiff_t>(old), animators_.end(), byId);
  }
  // Tested again here, since an earlier animator's step may have destroyed or disabled this one.
  for (const Ref<Animator>& r : animators_)
    if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Step(dt);
  for (const Ref<Animator>& r : animators_)
    if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->InverseKinematicsPass(engine_.inverseKinematicsComponents());
}

}  // namespace engine
