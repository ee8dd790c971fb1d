#pragma once
// Animator controllers as data: parameters and layers of states with their transitions,
// events and behaviours. Scene builders fill one in; every animator playing it shares it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class AnimatorControllerParameterType : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  /// Starting value, read as the parameter's type (a bool or trigger is set when non-zero).
  float defaultValue = 0;
};

enum class AnimatorConditionMode : int32_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// `If`/`IfNot` test a bool or trigger; the others compare a float or int with `threshold`.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

/// Leaves its state when every condition holds (and, with an exit time, once the state's
/// normalized time has reached it); a transition with neither never fires.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  /// Cross-fade length in seconds; 0 switches at once.
  float duration = 0;
  /// Normalized time the destination starts at.
  float offset = 0;
};

/// Sends `functionName` (with `argument`) to the animator's object when the state's
/// normalized time passes `normalizedTime`; in a looping state, once per cycle.
struct AnimationEvent {
  float normalizedTime = 0;
  std::string functionName;
  MessageArg argument;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  /// Seconds one cycle lasts at speed 1; a length that is not positive plays as 1 s.
  float length = 1;
  float speed = 1;
  /// A float parameter that multiplies `speed` while the state plays ("AnimationSpeed"); empty for none.
  std::string speedParameter;
  bool loop = false;
  /// Root motion while the state plays: metres per second along the object's own axes,
  /// and degrees per second about its up axis. A non-looping state stops moving at its end.
  Vector3 rootVelocity;
  float rootAngularSpeed = 0;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;

  /// Attaches a behaviour of type T; `setup` sets each animator's new instance.
  template <class T>
  AnimatorState& AddBehaviour(std::function<void(T&)> setup = {}) {
    behaviours.push_back([setup]() -> std::unique_ptr<StateMachineBehaviour> {
      auto b = std::make_unique<T>();
      if (setup) setup(*b);
      return b;
    });
    return *this;
  }
};

struct AnimatorControllerLayer {
  std::string name;
  /// 0 to 1; the base layer's root motion moves the object whatever its weight.
  float defaultWeight = 1;
  /// The layer's inverse-kinematics pass calls OnInverseKinematics(layer index).
  bool ikPass = true;
  /// Where the layer starts; empty for its first state.
  std::string defaultState;
  std::vector<AnimatorState> states;

  /// Adds a state; `layer.AddState("Idle", 2.f).loop = true`.
  AnimatorState& AddState(std::string stateName, float length, std::string tag = {});
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  /// Adds a layer; the first one added is the base layer.
  AnimatorControllerLayer& AddLayer(std::string layerName, float weight = 1);
  /// Adds a parameter; returns the controller to chain more.
  AnimatorController& AddParameter(std::string paramName, AnimatorControllerParameterType type,
                                   float defaultValue = 0);
};

}  // namespace engine
