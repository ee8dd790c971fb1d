/*
 * Builds the character's animator controller from two constant tables, one for parameters and one
 * for base-layer states, and then adds an upper-body layer by hand with its aim and hit
 * transitions. A separate table of name hashes lets other code address parameters, states and tags
 * without hashing strings each time. Layer order, layer names and parameter names are relied on
 * elsewhere, so a change here has to be matched there.
 */
#include "platform/packages/vCharacterAnimator.h"

#include <string>

#include "platform/animation/Animator.h"

namespace packages {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

namespace {
// One base-layer state; the builder copies each row field by field, in table order.
struct StateRow {
  std::string_view name;
  float length;
  bool loop;
  std::string_view speedParameter;
};
// Cycles speed up with the input's magnitude; the ladder cycle runs backwards when climbing down.
constexpr StateRow kBaseStates[] = {
    {vAnimatorStates::FreeLocomotion, 0.8f, true, "InputMagnitude"},
    {vAnimatorStates::CrouchLocomotion, 1.1f, true, "InputMagnitude"},
    {vAnimatorStates::Airborne, 1.f, true, ""},
    {vAnimatorStates::Roll, 0.7f, false, ""},
    {vAnimatorStates::Ladder, 1.f, true, "InputVertical"},
    {vAnimatorStates::GenericAction, 1.f, false, "AnimationSpeed"},
    {vAnimatorStates::Death, 0.8f, false, ""},
};
// One float holds the start value for both types, so a Bool row uses 0 or 1.
struct ParameterRow {
  std::string_view name;
  AnimatorControllerParameterType type;
  float value;
};
// Two rows start at 1: IsGrounded, so a new character does not begin as airborne, and
// AnimationSpeed, the speed parameter of the generic action state, which at 0 would hold that
// state still.
constexpr ParameterRow kParameters[] = {
    {"InputHorizontal", AnimatorControllerParameterType::Float, 0},
    {"InputVertical", AnimatorControllerParameterType::Float, 0},
    {"InputMagnitude", AnimatorControllerParameterType::Float, 0},
    {"IsGrounded", AnimatorControllerParameterType::Bool, 1},
    {"IsCrouching", AnimatorControllerParameterType::Bool, 0},
    {"IsSprinting", AnimatorControllerParameterType::Bool, 0},
    {"IsStrafing", AnimatorControllerParameterType::Bool, 0},
    {"IsSliding", AnimatorControllerParameterType::Bool, 0},
    {"IsAiming", AnimatorControllerParameterType::Bool, 0},
    {"GroundDistance", AnimatorControllerParameterType::Float, 0},
    {"VerticalVelocity", AnimatorControllerParameterType::Float, 0},
    {"AnimationSpeed", AnimatorControllerParameterType::Float, 1},
    {"HorizontalInput", AnimatorControllerParameterType::Float, 0},
    {"VerticalInput", AnimatorControllerParameterType::Float, 0},
    {"MoveSet_ID", AnimatorControllerParameterType::Float, 0},
    {"HorizontalVelocity", AnimatorControllerParameterType::Float, 0},
    {"IgnoreFalling", AnimatorControllerParameterType::Bool, 0},
};
}  // namespace

const vAnimatorHashes& vAnimatorHashes::Get() {
  using engine::Animator;
  // Filled once, on the first call. The values are matched by position, not by name, so a new hash
  // must go in at the place the struct expects it.
  static const vAnimatorHashes h{
      Animator::StringToHash("InputHorizontal"), Animator::StringToHash("InputVertical"),
      Animator::StringToHash("InputMagnitude"), Animator::StringToHash("IsGrounded"),
      Animator::StringToHash("IsCrouching"), Animator::StringToHash("IsSprinting"),
      Animator::StringToHash("IsStrafing"), Animator::StringToHash("IsSliding"),
      Animator::StringToHash("IsAiming"), Animator::StringToHash("GroundDistance"),
      Animator::StringToHash("VerticalVelocity"), Animator::StringToHash("AnimationSpeed"),
      Animator::StringToHash(vAnimatorStates::FreeLocomotion), Animator::StringToHash(vAnimatorStates::CrouchLocomotion),
      Animator::StringToHash(vAnimatorStates::Airborne), Animator::StringToHash(vAnimatorStates::Roll),
      Animator::StringToHash(vAnimatorStates::Ladder), Animator::StringToHash(vAnimatorStates::Death),
      Animator::StringToHash(vAnimatorStates::Aim), Animator::StringToHash(vAnimatorStates::Hit),
      Animator::StringToHash(vAnimatorTags::VehicleEnter), Animator::StringToHash(vAnimatorTags::VehicleExit),
      Animator::StringToHash(vAnimatorTags::Seated)};
  return h;
}

std::shared_ptr<engine::AnimatorController> MakeCharacterAnimatorController() {
  // Each call makes a new controller, so the AI variant can rename and extend the one it gets
  // without changing another character's.
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "ThirdPersonCharacter";
  for (const ParameterRow& p : kParameters) c->AddParameter(std::string(p.name), p.type, p.value);
  // Added first, which makes it layer 0, the index the character actions pass when they play a
  // state or fade back to locomotion.
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  for (const StateRow& s : kBaseStates) {
    // The Roll row, for example, becomes a state of length 0.7 that does not loop.
    engine::AnimatorState& st = base.AddState(std::string(s.name), s.length);
    st.loop = s.loop;
    st.speedParameter = std::string(s.speedParameter);
  }
  // This is layer 1. The hit reaction plays its state by that index and the AI controller finds
  // the layer by this name, so both have to stay.
  engine::AnimatorControllerLayer& upper = c->AddLayer("UpperBody");
  // The order of these three states matters: the transitions below are attached by index, 0 for
  // the rest pose, 1 for aim and 2 for hit.
  upper.AddState(std::string(vAnimatorStates::UpperDefault), 1).loop = true;
  upper.AddState(std::string(vAnimatorStates::Aim), 1).loop = true;
  upper.AddState(std::string(vAnimatorStates::Hit), 0.4f);
  // Rest and aim switch on IsAiming alone, in opposite senses, and do not wait for the cycle to
  // end.
  upper.states[0].transitions.push_back(
      {std::string(vAnimatorStates::Aim), {{AnimatorConditionMode::If, "IsAiming", 0}}, false, 1, 0.15f, 0});
  upper.states[1].transitions.push_back(
      {std::string(vAnimatorStates::UpperDefault), {{AnimatorConditionMode::IfNot, "IsAiming", 0}}, false, 1, 0.15f, 0});
  // No condition, only the end of the state, so a hit returns to rest by itself; if IsAiming is
  // still set, the rest pose then leads on to aim. No transition here leads into the hit state,
  // which is started from code.
  upper.states[2].transitions.push_back({std::string(vAnimatorStates::UpperDefault), {}, true, 1, 0.1f, 0});
  return c;
}

}  // namespace packages
