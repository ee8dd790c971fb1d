#pragma once
// An animator plays a shared controller on its object: per-layer state machines driven by
// parameters, cross-fades, state behaviours, animation events, root motion with target
// matching, and the inverse-kinematics goals that hooks set during the IK pass.
// The animation system steps every enabled animator at frame step 7.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class AvatarIKGoal : int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

/// How much of a matched target to take: per position axis, and for the rotation (0 to 1 each).
struct MatchTargetWeightMask {
  Vector3 positionXYZWeight;
  float rotationWeight = 0;
};

class Animator : public Component {
 public:
  /// The id that parameter and state calls accept in place of a name; compute it once.
  static int StringToHash(std::string_view name);

  /// Plays `c` from each layer's default state with default parameters (nullptr stops).
  /// Set from a state behaviour or an event, it takes effect when the current step ends.
  void setController(std::shared_ptr<const AnimatorController> c);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  /// Multiplies the playback rate of every layer; 0 freezes, negative plays backwards.
  float speed = 1;
  /// The animator moves its object by the root motion and target matching of each step;
  /// when false the deltas are only reported.
  bool applyRootMotion = true;
  /// When set, called at the root-motion point of each step instead of moving the object;
  /// it reads deltaPosition/rootPosition and applies them itself.
  std::function<void(Animator&)> onAnimatorMove;

  void OnCreated() override;

  // Layers.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  /// -1 when no layer has that name.
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  /// Kept within [0, 1].
  void SetLayerWeight(int layer, float weight);

  // States. A layer of -1 means the first layer that has the state.
  /// Switches to the state at once, from `normalizedTime`; an unknown state logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  /// Blends into the state over `seconds` (0 or less plays it at once).
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1);
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being blended into; an empty info when the layer is not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  /// Name of the base layer's current state (for logs and tools); empty when none.
  const std::string& currentState() const;

  // Parameters, by name or by StringToHash id. Unknown names or wrong types warn once and are ignored.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value);
  void SetInt(int id, int value);
  int GetInt(std::string_view name) const;
  int GetInt(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  /// Also reads a trigger: true while it waits to be used.
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  /// Stays set until a transition uses it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  // Root motion of the last step (base layer), world space.
  Vector3 deltaPosition() const { return deltaPosition_; }
  Quaternion deltaRotation() const { return deltaRotation_; }
  /// Where the root motion puts the object: its position and rotation before the step plus the deltas.
  Vector3 rootPosition() const { return rootPosition_; }
  Quaternion rootRotation() const { return rootRotation_; }

  /// Moves the object so that it reaches `position`/`rotation` (as far as `weights` say) exactly
  /// when the base layer's current state reaches `targetNormalizedTime`, spreading the way from
  /// `startNormalizedTime`. Ignored while a match runs, during a transition, or past the window;
  /// a new state on the base layer ends the match.
  void MatchTarget(Vector3 position, Quaternion rotation, MatchTargetWeightMask weights, float startNormalizedTime,
                   float targetNormalizedTime);
  bool isMatchingTarget() const { return match_.active; }

  // Inverse kinematics: set only from OnInverseKinematics hooks (elsewhere a warning, once);
  // each pass starts with every weight at 0. Getters read the latest pass.
  void SetIKPosition(AvatarIKGoal goal, Vector3 position);
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
  /// Kept within [0, 1].
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;

  /// The first behaviour of type T on any state, or nullptr.
  template <class T>
  T* GetBehaviour() const {
    for (const LayerRun& l : layers_)
      for (const auto& list : l.behaviours)
        for (const auto& b : list)
          if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

 private:
  friend class AnimationSystem;
  /// State machines, behaviours, events, then root motion and matching.
  void Step(float dt);
  /// Calls OnInverseKinematics(layer) on the listed components of this object, per IK layer.
  void InverseKinematicsPass(const std::vector<Component*>& hooks);

  struct StateRun {
    int state = -1;         // index in the layer's states, -1 for none
    double normalized = 0;  // cycles played
    double before = 0;      // normalized time before the last advance
    bool advanced = false;  // the last step advanced it from `before`
    bool fresh = true;      // never advanced
    bool fromStart = false; // the last advance began at the start time, so an event there fires
    bool entered = false;   // OnStateEnter delivered
    uint64_t serial = 0;    // this playing of the state; a match follows one playing
  };
  struct StateData {
    int hash = 0, fullPathHash = 0, tagHash = 0;
    float length = 1;
    float speed = 1;
    int speedParameter = -1;  // index of the multiplying float parameter, -1 for none
    std::vector<int> transitionTargets;               // per transition, -1 when its destination is unknown
    std::vector<std::vector<int>> conditionParams;  // per transition and condition, -1 when unknown
  };
  struct LayerRun {
    StateRun current, next;
    double transitionTime = 0, transitionDuration = 0;
    float weight = 1;
    std::vector<StateData> states;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };
  struct Parameter {
    int hash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct PendingExit {
    int layer = 0;
    int state = 0;
    AnimatorStateInfo info;
  };
  struct Match {
    bool active = false;
    uint64_t serial = 0;
    Vector3 position;
    Quaternion rotation;
    MatchTargetWeightMask weights;
    double start = 0, target = 0;
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0, rotationWeight = 0;
  };

  enum class Notice { Enter, Update, Exit };

  void bind();
  bool findState(int hash, int layer, int& outLayer, int& outState) const;
  void play(int hash, int layer, float normalizedTime, std::string_view label);
  void crossFade(int hash, float seconds, int layer, std::string_view label);
  StateRun startRun(int state, double normalizedTime);
  void leave(int layer, const StateRun& run);
  AnimatorStateInfo info(int layer, const StateRun& run) const;
  /// The state's speed times its speed parameter.
  float stateSpeed(const StateData& d) const;
  const Parameter* parameter(int hash, uint32_t typeMask, std::string_view name) const;
  Parameter* parameter(int hash, uint32_t typeMask, std::string_view name);
  /// True the first time `key` warns on this animator.
  bool firstWarning(int key) const;
  bool inIKPass(const char* operation);
  // Step parts; those returning bool return false once a callback has destroyed the animator.
  bool deliverPending();
  bool enterAll(int layer);
  bool notify(int layer, const StateRun& run, Notice notice);
  void advance(int layer, double rate);
  bool fireEvents(int layer, const StateRun& run);
  bool finishTransition(int layer);
  bool evaluateTransitions(int layer);
  bool conditionsHold(const AnimatorStateTransition& t, const std::vector<int>& params) const;
  void rootMotion();
  bool applyMatch();

  std::shared_ptr<const AnimatorController> controller_, queuedController_;
  bool controllerQueued_ = false;
  bool stepping_ = false;
  uint64_t nextSerial_ = 0;
  std::vector<LayerRun> layers_;
  std::vector<Parameter> parameters_;
  std::vector<PendingExit> pendingExits_;
  mutable std::vector<int> warned_;
  Match match_;
  IKGoal goals_[4];
  bool inIK_ = false;
  Vector3 deltaPosition_, rootPosition_;
  Quaternion deltaRotation_, rootRotation_;
};

}  // namespace engine
