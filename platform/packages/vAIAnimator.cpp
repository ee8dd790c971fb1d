/*
 * Builds the AI's animator controller by extending the plain character controller, and keeps the
 * hashes of the names used with it. The states get their tags here, and a tag hash from the shared
 * table can then be passed to the tag query to ask whether a running animator is, say, reloading.
 */
#include "platform/packages/vAIAnimator.h"

#include <string>

#include "platform/packages/vCharacterAnimator.h"

namespace packages {

using engine::Animator;
using engine::AnimatorControllerParameterType;
namespace names = vAIAnimatorNames;

const vAIAnimatorHashes& vAIAnimatorHashes::Get() {
  // Built on the first call and shared afterwards. The values are positional, so they must stay in
  // the order the struct declares its fields.
  static const vAIAnimatorHashes h{Animator::StringToHash(names::IsReloadingTag),
                                   Animator::StringToHash(names::IsEquippingTag),
                                   Animator::StringToHash(names::UpperbodyPoseTag),
                                   Animator::StringToHash("CanAim"),
                                   Animator::StringToHash("IsAiming"),
                                   Animator::StringToHash("Shot_ID"),
                                   Animator::StringToHash("Upperbody_ID"),
                                   Animator::StringToHash("MoveSet_ID"),
                                   Animator::StringToHash(names::Reload),
                                   Animator::StringToHash(names::Equip)};
  return h;
}

bool AnimatorHasTag(const Animator& animator, int tagHash) {
  // Only the current state of each layer is compared, so the target of a running transition does
  // not count yet.
  for (int layer = 0; layer < animator.layerCount(); ++layer)
    if (animator.GetCurrentAnimatorStateInfo(layer).tagHash == tagHash) return true;
  return false;
}

std::shared_ptr<engine::AnimatorController> MakeAIAnimatorController() {
  auto c = MakeCharacterAnimatorController();
  c->name = "AICharacter";
  // IsAiming and MoveSet_ID are hashed above but not added here, because the character controller
  // already declares them.
  c->AddParameter("CanAim", AnimatorControllerParameterType::Bool);
  c->AddParameter("Shot_ID", AnimatorControllerParameterType::Float);
  c->AddParameter("Upperbody_ID", AnimatorControllerParameterType::Float);
  for (engine::AnimatorControllerLayer& layer : c->layers) {
    // The name must match the one the character controller gives its second layer; without a match
    // neither the tags nor the reload and equip states are added.
    if (layer.name != names::UpperBodyLayer) continue;
    for (engine::AnimatorState& s : layer.states)
      if (s.name == vAnimatorStates::Aim) s.tag = std::string(names::UpperbodyPoseTag);
    // Reload and equip play once and go back to the layer's rest pose.
    for (auto [state, tag, length] : {std::tuple{names::Reload, names::IsReloadingTag, 1.2f},
                                      std::tuple{names::Equip, names::IsEquippingTag, 0.5f}})
      layer.AddState(std::string(state), length, std::string(tag))
          .transitions.push_back({std::string(vAnimatorStates::UpperDefault), {}, true, 1, 0.1f, 0});
  }
  c->AddLayer(std::string(names::ArmsOnlyLayer), 0.f).AddState("Hold Weapon", 1).loop = true;
  return c;
}

}  // namespace packages
