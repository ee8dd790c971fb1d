/*
 * Plays a controller's states on an object, layer by layer. bind() turns the controller's names
 * into hashes and indices, which the later calls work with. Step delivers queued exits and enters,
 * then for each layer advances time, sends updates and events, and finishes or starts blends; root
 * motion follows, from layer 0 alone. Behaviours and message receivers may destroy the animator,
 * change state or swap the controller while they run, so helpers return false once it is gone,
 * exits caused by Play are queued, and a new controller waits for the end of the step.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// One bit per type lets a lookup accept several types at once, as GetBool does.
constexpr uint32_t Bit(ParamType t) { return 1u << static_cast<uint32_t>(t); }
// Key under which the inverse-kinematics warning is remembered, in the same list as the name
// hashes.
constexpr int kIKWarning = 0;

float Clamp01OrZero(float v) { return std::isfinite(v) ? Mathf::Clamp01(v) : 0.f; }

// Converting an out-of-range float to int is undefined, hence the clamp. The upper bound is the
// largest float below 2^31, because 2147483647 itself would round up to 2^31.
int ToInt(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(Mathf::Clamp(v, -2147483648.f, 2147483520.f));
}

const char* TypeName(ParamType t) {
  switch (t) {
    case ParamType::Float: return "float";
    case ParamType::Int: return "int";
    case ParamType::Bool: return "bool";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

// Whether normalized time `e` lies in the advance from `from` to `to` (`from` itself
// only when `inclusive`); in a loop, at the same point of any cycle.
bool Passes(double e, double from, bool inclusive, double to, bool loop) {
  // Time running backwards fires no events.
  if (to < from) return false;
  if (loop) {
    // Moves the event to its first occurrence at or after `from`. With e = 0.25, from = 2.5 and to
    // = 3.3, the phase is 0.25 and ceil(2.25) = 3, giving 3.25, which passes. A step reports an
    // event at most once, however many cycles it covers.
    double phase = e - std::floor(e);
    e = phase + std::ceil(from - phase);
    // An occurrence exactly at `from` belonged to the previous step, so the next cycle's is tested
    // instead.
    if (!inclusive && e <= from) e += 1;
  }
  return (inclusive ? e >= from : e > from) && e <= to;
}

std::string Label(std::string_view name, int hash) {
  return name.empty() ? "#" + std::to_string(hash) : std::string(name);
}

}  // namespace

// bind() and the name overloads share this function, so an id computed once by a caller selects
// the same parameter or state as its name.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Registering only queues the animator; its first step comes with the system's next Animate.
void Animator::OnCreated() { Engine::Get().system<AnimationSystem>().Register(*this); }

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  if (stepping_) {
    // Behaviours of the old controller may be running.
    queuedController_ = std::move(c);
    // A separate flag is needed because a null controller is a valid request. A second call during
    // the same step replaces the first.
    controllerQueued_ = true;
    return;
  }
  controller_ = std::move(c);
  bind();
}

// Starts over from the controller: parameters return to their defaults, a running match is
// dropped, and exits still queued are discarded without being delivered.
void Animator::bind() {
  layers_.clear();
  parameters_.clear();
  pendingExits_.clear();
  match_ = {};
  deltaPosition_ = {};
  deltaRotation_ = {};
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  // The default is stored in all three forms, and the parameter's type decides which one is used:
  // 2.7 becomes 2.7, 2 and true.
  for (const AnimatorControllerParameter& p : c.parameters)
    parameters_.push_back({StringToHash(p.name), p.type, p.defaultValue, ToInt(p.defaultValue), p.defaultValue != 0});

  layers_.resize(c.layers.size());
  for (size_t li = 0; li < c.layers.size(); ++li) {
    const AnimatorControllerLayer& cl = c.layers[li];
    LayerRun& run = layers_[li];
    run.weight = std::isfinite(cl.defaultWeight) ? Mathf::Clamp01(cl.defaultWeight) : 1.f;
    run.behaviours.resize(cl.states.size());
    for (const AnimatorState& s : cl.states) {
      StateData& d = run.states.emplace_back();
      d.hash = StringToHash(s.name);
      d.fullPathHash = StringToHash(cl.name + "." + s.name);
      d.tagHash = StringToHash(s.tag);
      // advance() divides by the length, so a zero, negative or non-finite one becomes 1 second.
      d.length = std::isfinite(s.length) && s.length > 0 ? s.length : 1.f;
      d.speed = std::isfinite(s.speed) ? s.speed : 0.f;
      if (!s.speedParameter.empty()) {
        const int h = StringToHash(s.speedParameter);
        for (size_t pi = 0; pi < parameters_.size(); ++pi)
          if (parameters_[pi].hash == h && parameters_[pi].type == AnimatorControllerParameterType::Float)
            d.speedParameter = static_cast<int>(pi);
        // The index stays negative when nothing matches, and stateSpeed() then uses the state's
        // own speed.
        if (d.speedParameter < 0)
          Log::Warning("Animator on '" + name() + "': state '" + s.name + "' names no float parameter '" +
                       s.speedParameter + "' for its speed");
      }
    }
    auto indexOf = [&](const std::string& name) {
      for (size_t si = 0; si < cl.states.size(); ++si)
        if (cl.states[si].name == name) return static_cast<int>(si);
      return -1;
    };
    for (size_t si = 0; si < cl.states.size(); ++si) {
      const AnimatorState& s = cl.states[si];
      StateData& d = run.states[si];
      // The factories run for this animator, so it holds the behaviours they return; an empty
      // factory or a null result is skipped.
      for (const auto& make : s.behaviours)
        if (auto b = make ? make() : nullptr) run.behaviours[si].push_back(std::move(b));
      for (const AnimatorStateTransition& t : s.transitions) {
        int target = indexOf(t.destinationState);
        if (target < 0)
          Log::Warning("Animator on '" + name() + "': transition from '" + s.name + "' to unknown state '" +
                       t.destinationState + "' is ignored");
        // An unknown target is stored as -1 rather than left out, because evaluateTransitions()
        // reads this list with the index of the controller's transition.
        d.transitionTargets.push_back(target);
        std::vector<int>& params = d.conditionParams.emplace_back();
        for (const AnimatorCondition& cond : t.conditions) {
          int h = StringToHash(cond.parameter);
          auto it = std::find_if(parameters_.begin(), parameters_.end(), [h](const Parameter& p) { return p.hash == h; });
          // A missing parameter is kept as -1, which makes its condition fail.
          params.push_back(it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin()));
        }
      }
    }
    // An empty default name means the first state, an unknown one falls back to it with a warning,
    // and a layer without states keeps no current run.
    int start = cl.defaultState.empty() ? (cl.states.empty() ? -1 : 0) : indexOf(cl.defaultState);
    if (start < 0 && !cl.states.empty()) {
      Log::Warning("Animator on '" + name() + "': unknown default state '" + cl.defaultState + "', starting in '" +
                   cl.states[0].name + "'");
      start = 0;
    }
    // The run is not entered yet; its OnStateEnter comes with the next Step.
    if (start >= 0) run.current = startRun(start, 0);
  }
}

// ---- layers and states ----

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // A weight that is not finite leaves the old one in place.
  if (layer >= 0 && layer < layerCount() && std::isfinite(weight)) layers_[layer].weight = Mathf::Clamp01(weight);
}

// A negative layer searches them all, and the first match wins, by short name or by "Layer.State".
// A layer past the end finds nothing: layer 3 of 2 gives first = 3 and last = 1, an empty loop.
bool Animator::findState(int hash, int layer, int& outLayer, int& outState) const {
  int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : std::min(layer, layerCount() - 1);
  for (int li = first; li <= last; ++li)
    for (size_t si = 0; si < layers_[li].states.size(); ++si)
      if (layers_[li].states[si].hash == hash || layers_[li].states[si].fullPathHash == hash) {
        outLayer = li;
        outState = static_cast<int>(si);
        return true;
      }
  return false;
}

Animator::StateRun Animator::startRun(int state, double normalizedTime) {
  StateRun r;
  r.state = state;
  r.normalized = r.before = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
  // A new serial for each start lets a match tell a replay of the same state from the run it was
  // made for.
  r.serial = ++nextSerial_;
  return r;
}

// The exit is queued rather than called, since Play may come from inside a behaviour. Its info is
// taken now, because the caller is about to overwrite the run. A run that was never entered gets
// no exit, which keeps enters and exits paired.
void Animator::leave(int layer, const StateRun& run) {
  if (run.state >= 0 && run.entered) pendingExits_.push_back({layer, run.state, info(layer, run)});
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  play(StringToHash(stateName), layer, normalizedTime, stateName);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) { play(stateHash, layer, normalizedTime, {}); }

void Animator::play(int hash, int layer, float normalizedTime, std::string_view label) {
  int li = 0, si = 0;
  if (!findState(hash, layer, li, si)) {
    // The inverted hash keeps this warning apart from the one for a missing parameter of the same
    // name.
    if (firstWarning(~hash)) Log::Warning("Animator on '" + name() + "': no state '" + Label(label, hash) + "' to play");
    return;
  }
  LayerRun& l = layers_[li];
  // Both sides of a blend under way end here, before the new run replaces them.
  leave(li, l.current);
  leave(li, l.next);
  l.next = {};
  l.transitionTime = l.transitionDuration = 0;
  l.current = startRun(si, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer) {
  crossFade(StringToHash(stateName), seconds, layer, stateName);
}
void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer) { crossFade(stateHash, seconds, layer, {}); }

void Animator::crossFade(int hash, float seconds, int layer, std::string_view label) {
  // A time that is zero, negative or not finite switches at once, so a blend always has a positive
  // duration to divide by.
  if (!(seconds > 0) || !std::isfinite(seconds)) return play(hash, layer, 0, label);
  int li = 0, si = 0;
  if (!findState(hash, layer, li, si)) {
    if (firstWarning(~hash))
      Log::Warning("Animator on '" + name() + "': no state '" + Label(label, hash) + "' to cross-fade to");
    return;
  }
  LayerRun& l = layers_[li];
  if (l.next.state >= 0) {
    // A blend under way completes at once; the new one starts from its destination.
    leave(li, l.current);
    // When A is blending to B and C is requested, A exits, B becomes current and C becomes next.
    l.current = l.next;
  }
  l.next = startRun(si, 0);
  l.transitionTime = 0;
  l.transitionDuration = seconds;
}

// A layer out of range or an empty run gives a default info, so callers need not check first.
AnimatorStateInfo Animator::info(int layer, const StateRun& run) const {
  AnimatorStateInfo i;
  if (layer < 0 || layer >= layerCount() || run.state < 0) return i;
  const StateData& d = layers_[layer].states[run.state];
  i.shortNameHash = d.hash;
  i.fullPathHash = d.fullPathHash;
  i.tagHash = d.tagHash;
  i.normalizedTime = static_cast<float>(run.normalized);
  i.length = d.length;
  i.speed = stateSpeed(d);
  i.loop = controller_->layers[layer].states[run.state].loop;
  return i;
}

float Animator::stateSpeed(const StateData& d) const {
  if (d.speedParameter < 0) return d.speed;
  // The multiplier is read at each call, so SetFloat changes the speed of a running state. A value
  // that is not finite stops the state.
  const float m = parameters_[static_cast<size_t>(d.speedParameter)].f;
  return d.speed * (std::isfinite(m) ? m : 0.f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return layer >= 0 && layer < layerCount() ? info(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return layer >= 0 && layer < layerCount() ? info(layer, layers_[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].next.state >= 0;
}

// Reports layer 0, and during a blend the state being left. The reference points into the
// controller, so copy the name if it must outlive it.
const std::string& Animator::currentState() const {
  static const std::string none;
  if (layers_.empty() || layers_[0].current.state < 0) return none;
  return controller_->layers[0].states[layers_[0].current.state].name;
}

// ---- parameters ----

bool Animator::firstWarning(int key) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
  warned_.push_back(key);
  return true;
}

// A wrong type is treated like a missing name: one warning and nullptr, after which setters do
// nothing and getters return 0 or false.
const Animator::Parameter* Animator::parameter(int hash, uint32_t typeMask, std::string_view name) const {
  for (const Parameter& p : parameters_) {
    if (p.hash != hash) continue;
    if (typeMask & Bit(p.type)) return &p;
    if (firstWarning(hash))
      Log::Warning("Animator on '" + this->name() + "': parameter '" + Label(name, hash) + "' is a " +
                   TypeName(p.type));
    return nullptr;
  }
  if (firstWarning(hash))
    Log::Warning("Animator on '" + this->name() + "': no parameter '" + Label(name, hash) + "'");
  return nullptr;
}

Animator::Parameter* Animator::parameter(int hash, uint32_t typeMask, std::string_view name) {
  // The cast is allowed because this overload is called on a non-const animator, whose parameters
  // are themselves not const.
  return const_cast<Parameter*>(std::as_const(*this).parameter(hash, typeMask, name));
}

void Animator::SetFloat(std::string_view name, float value) {
  // The value is stored unchecked; stateSpeed() handles one that is not finite.
  if (Parameter* p = parameter(StringToHash(name), Bit(ParamType::Float), name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Parameter* p = parameter(id, Bit(ParamType::Float), {})) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = parameter(StringToHash(name), Bit(ParamType::Float), name);
  return p ? p->f : 0.f;
}
float Animator::GetFloat(int id) const {
  const Parameter* p = parameter(id, Bit(ParamType::Float), {});
  return p ? p->f : 0.f;
}
void Animator::SetInt(std::string_view name, int value) {
  if (Parameter* p = parameter(StringToHash(name), Bit(ParamType::Int), name)) p->i = value;
}
void Animator::SetInt(int id, int value) {
  if (Parameter* p = parameter(id, Bit(ParamType::Int), {})) p->i = value;
}
int Animator::GetInt(std::string_view name) const {
  const Parameter* p = parameter(StringToHash(name), Bit(ParamType::Int), name);
  return p ? p->i : 0;
}
int Animator::GetInt(int id) const {
  const Parameter* p = parameter(id, Bit(ParamType::Int), {});
  return p ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = parameter(StringToHash(name), Bit(ParamType::Bool), name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Parameter* p = parameter(id, Bit(ParamType::Bool), {})) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  // Triggers can be read as well, which shows whether one is still waiting to be used.
  const Parameter* p = parameter(StringToHash(name), Bit(ParamType::Bool) | Bit(ParamType::Trigger), name);
  return p && p->b;
}
bool Animator::GetBool(int id) const {
  const Parameter* p = parameter(id, Bit(ParamType::Bool) | Bit(ParamType::Trigger), {});
  return p && p->b;
}
void Animator::SetTrigger(std::string_view name) {
  // The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
  if (Parameter* p = parameter(StringToHash(name), Bit(ParamType::Trigger), name)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (Parameter* p = parameter(id, Bit(ParamType::Trigger), {})) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = parameter(StringToHash(name), Bit(ParamType::Trigger), name)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Parameter* p = parameter(id, Bit(ParamType::Trigger), {})) p->b = false;
}

// ---- the step ----

void Animator::Step(float dt) {
  if (layers_.empty()) return;
  // From here until after root motion, setController() only queues, so the references and indices
  // held below stay valid.
  stepping_ = true;
  double rate = static_cast<double>(dt) * (std::isfinite(speed) ? speed : 0.f);
  bool alive = deliverPending();
  for (int li = 0; alive && li < layerCount(); ++li) {
    advance(li, rate);
    LayerRun& l = layers_[li];
    // Behaviours get a copy of the run, because a Play or cross-fade from inside one overwrites
    // the original.
    for (StateRun* r : {&l.current, &l.next})
      if (alive && r->state >= 0 && r->entered) alive = notify(li, StateRun(*r), Notice::Update);
    for (StateRun* r : {&l.current, &l.next})
      if (alive) alive = fireEvents(li, StateRun(*r));
    // The order lets a blend that ends now be followed by a new transition in the same step, and
    // enters whatever state resulted before the next layer is handled.
    alive = alive && finishTransition(li) && evaluateTransitions(li) && enterAll(li);
  }
  // Once the animator is gone, root motion and a queued controller are skipped.
  if (!alive) return;
  rootMotion();
  // Cleared only after root motion, so a controller set by the move handler is queued as well and
  // bound just below.
  stepping_ = false;
  if (controllerQueued_) {
    controllerQueued_ = false;
    controller_ = std::move(queuedController_);
    bind();
  }
}

bool Animator::deliverPending() {
  std::vector<PendingExit> exits;
  // Taking the list first means that exits queued by these behaviours wait for the next step
  // instead of changing the list being walked.
  exits.swap(pendingExits_);
  for (const PendingExit& e : exits) {
    auto& list = layers_[e.layer].behaviours[e.state];
    for (size_t k = 0; k < list.size(); ++k) {
      list[k]->OnStateExit(*this, e.info, e.layer);
      if (!alive()) return false;
    }
  }
  // Enters come after the exits, so a state replaced by Play is left before its successor is
  // entered.
  for (int li = 0; li < layerCount(); ++li)
    if (!enterAll(li)) return false;
  return true;
}

bool Animator::enterAll(int layer) {
  for (int which = 0; which < 2; ++which) {
    StateRun& r = which == 0 ? layers_[layer].current : layers_[layer].next;
    if (r.state < 0 || r.entered) continue;
    // Set before the call: if OnStateEnter itself calls Play, leave() sees this run as entered and
    // queues its exit.
    r.entered = true;
    if (!notify(layer, StateRun(r), Notice::Enter)) return false;
  }
  return true;
}

bool Animator::notify(int layer, const StateRun& run, Notice notice) {
  // Taken once, so all behaviours of the state see the same info even if an earlier one changes
  // the layer.
  AnimatorStateInfo i = info(layer, run);
  auto& list = layers_[layer].behaviours[run.state];
  for (size_t k = 0; k < list.size(); ++k) {
    StateMachineBehaviour& b = *list[k];
    switch (notice) {
      case Notice::Enter: b.OnStateEnter(*this, i, layer); break;
      case Notice::Update: b.OnStateUpdate(*this, i, layer); break;
      case Notice::Exit: b.OnStateExit(*this, i, layer); break;
    }
    if (!alive()) return false;
  }
  return true;
}

void Animator::advance(int layer, double rate) {
  LayerRun& l = layers_[layer];
  for (StateRun* r : {&l.current, &l.next}) {
    if (r->state < 0) continue;
    const StateData& d = l.states[r->state];
    r->before = r->normalized;
    // With length 2 and speed 1, half a second adds 0.25. The sum is not wrapped: 2.5 in a looping
    // state means halfway through the third cycle.
    r->normalized += rate * stateSpeed(d) / d.length;
    r->advanced = true;
    // A run's first advance includes its starting point, so an event at 0 fires when the state
    // starts there.
    r->fromStart = r->fresh;
    r->fresh = false;
  }
  // Blend time follows the animator's speed but not the state's. The absolute value lets a blend
  // finish while playing backwards.
  if (l.next.state >= 0) l.transitionTime += std::fabs(rate);
}

bool Animator::fireEvents(int layer, const StateRun& run) {
  // A run that a behaviour started during this step has not advanced yet and has no span to test.
  if (run.state < 0 || !run.advanced) return true;
  const AnimatorState& s = controller_->layers[layer].states[run.state];
  for (const AnimationEvent& e : s.events) {
    if (!std::isfinite(e.normalizedTime) || !Passes(e.normalizedTime, run.before, run.fromStart, run.normalized, s.loop))
      continue;
    object().SendMessage(e.functionName, e.argument);
    if (!alive()) return false;
  }
  return true;
}

bool Animator::finishTransition(int layer) {
  LayerRun& l = layers_[layer];
  if (l.next.state < 0 || l.transitionTime < l.transitionDuration) return true;
  StateRun old = l.current;
  // The destination becomes current before the exit is sent, so OnStateExit already sees the new
  // state.
  l.current = l.next;
  l.next = {};
  l.transitionTime = l.transitionDuration = 0;
  return old.state < 0 || !old.entered || notify(layer, old, Notice::Exit);
}

// All conditions must hold, and an empty list holds. `params` runs parallel to the conditions, as
// built by bind().
bool Animator::conditionsHold(const AnimatorStateTransition& t, const std::vector<int>& params) const {
  for (size_t k = 0; k < t.conditions.size(); ++k) {
    if (params[k] < 0) return false;
    const AnimatorCondition& c = t.conditions[k];
    const Parameter& p = parameters_[params[k]];
    // Bools and triggers take part in the number comparisons as 1 or 0.
    float v = p.type == ParamType::Float ? p.f : p.type == ParamType::Int ? static_cast<float>(p.i) : (p.b ? 1.f : 0.f);
    bool holds = false;
    switch (c.mode) {
      // The type is tested too, because `b` is also filled for numbers: a float with default 2 has
      // b = true.
      case AnimatorConditionMode::If: holds = p.b && (p.type == ParamType::Bool || p.type == ParamType::Trigger); break;
      // A trigger does not satisfy this mode, even when it is not set.
      case AnimatorConditionMode::IfNot: holds = !p.b && p.type == ParamType::Bool; break;
      case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
      case AnimatorConditionMode::Less: holds = v < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Tries the transitions in the controller's order and takes the first that is ready; none is tried
// while a blend is running.
bool Animator::evaluateTransitions(int layer) {
  LayerRun& l = layers_[layer];
  if (l.current.state < 0 || l.next.state >= 0) return true;
  const AnimatorState& s = controller_->layers[layer].states[l.current.state];
  const StateData& d = l.states[l.current.state];
  for (size_t k = 0; k < s.transitions.size(); ++k) {
    const AnimatorStateTransition& t = s.transitions[k];
    // A transition with neither an exit time nor a condition would be taken at once, so it is
    // skipped.
    if (d.transitionTargets[k] < 0 || (!t.hasExitTime && t.conditions.empty())) continue;
    // Compared with the unwrapped time: for exitTime 0.75, a looping state at 1.2 already
    // qualifies and need not reach 1.75.
    if (t.hasExitTime && l.current.normalized < t.exitTime) continue;
    if (!conditionsHold(t, d.conditionParams[k])) continue;
    // Triggers are used up only when the transition is taken, so a failed condition leaves them
    // set. The indices are valid here, since conditionsHold() rejects a negative one.
    for (int p : d.conditionParams[k])
      if (parameters_[p].type == ParamType::Trigger) parameters_[p].b = false;
    StateRun dest = startRun(d.transitionTargets[k], t.offset);
    if (std::isfinite(t.duration) && t.duration > 0) {
      l.next = dest;
      l.transitionTime = 0;
      l.transitionDuration = t.duration;
      return true;
    }
    StateRun old = l.current;
    // Without a duration the state changes at once: its exit is sent here and the new state's
    // enter by enterAll() in the same step.
    l.current = dest;
    return !old.entered || notify(layer, old, Notice::Exit);
  }
  return true;
}

// ---- root motion and matching ----

void Animator::rootMotion() {
  Transform& tr = transform();
  Vector3 pos = tr.position();
  Quaternion rot = tr.rotation();
  const LayerRun& l = layers_[0];
  // After 0.1 s of a 0.4 s blend this is 0.25, so the current state adds three quarters of its
  // motion and the next one a quarter.
  double blend = l.next.state >= 0 ? Mathf::Clamp01(static_cast<float>(l.transitionTime / l.transitionDuration)) : 0.0;
  Vector3 local;
  float yaw = 0;
  auto add = [&](const StateRun& r, double weight) {
    if (r.state < 0 || !r.advanced || weight <= 0) return;
    const AnimatorState& s = controller_->layers[0].states[r.state];
    double from = r.before, to = r.normalized;
    // A state that does not loop stops moving the root at its end: a step from 0.9 to 1.2 counts
    // as 0.1.
    if (!s.loop) {
      from = std::clamp(from, 0.0, 1.0);
      to = std::clamp(to, 0.0, 1.0);
    }
    // Converts the normalized span back to seconds of the state: 0.1 of a 2 s state is 0.2 s,
    // which at 1.5 per second moves 0.3.
    auto seconds = static_cast<float>((to - from) * l.states[r.state].length * weight);
    local += s.rootVelocity * seconds;
    yaw += s.rootAngularSpeed * seconds;
  };
  add(l.current, 1 - blend);
  add(l.next, blend);

  // Root velocity is in the object's own axes, so it is turned by the rotation held before this
  // step.
  deltaPosition_ = rot * local;
  deltaRotation_ = Quaternion::AngleAxis(yaw, rot * Vector3::up());
  rootPosition_ = pos + deltaPosition_;
  rootRotation_ = deltaRotation_ * rot;
  bool moved = yaw != 0 || local != Vector3::zero();
  if (applyMatch()) {
    moved = true;
    // A match changes the resulting pose, so the deltas are derived again for the handler and
    // other readers.
    deltaPosition_ = rootPosition_ - pos;
    deltaRotation_ = rootRotation_ * Quaternion::Inverse(rot);
  }
  if (onAnimatorMove) {
    auto handler = onAnimatorMove;  // the handler may replace itself
    // With a handler set, the transform is not written here: the handler decides whether to use
    // the computed pose.
    handler(*this);
  } else if (applyRootMotion && moved) {
    tr.SetPositionAndRotation(rootPosition_, rootRotation_);
  }
}

bool Animator::applyMatch() {
  if (!match_.active) return false;
  const StateRun& r = layers_[0].current;
  // The state was replaced or started again since MatchTarget, so the match is dropped.
  if (r.serial != match_.serial) {
    match_.active = false;
    return false;
  }
  if (!r.advanced || r.normalized <= match_.start) return false;
  bool end = r.normalized >= match_.target;
  double from = std::max(r.before, match_.start);
  // Skips a step that made no progress inside the window. Past this test, unless the end is
  // reached, `from` lies below the target and the division is never by zero.
  if (!end && r.normalized <= from) return false;
  // Each step covers the share of the remaining way that the step is of the remaining window,
  // so the last step of the window lands on the target.
  float f = end ? 1.f : static_cast<float>((r.normalized - from) / (match_.target - from));
  auto toward = [f](float a, float b, float w) {
    float k = f * w;
    // Returns the target itself at full weight, so no rounding is left over. At weight 0.5 the
    // last step closes half of the remaining gap.
    return k >= 1 ? b : a + (b - a) * k;
  };
  Vector3 w = match_.weights.positionXYZWeight;
  rootPosition_ = {toward(rootPosition_.x, match_.position.x, w.x), toward(rootPosition_.y, match_.position.y, w.y),
                   toward(rootPosition_.z, match_.position.z, w.z)};
  float k = f * match_.weights.rotationWeight;
  if (k >= 1)
    rootRotation_ = match_.rotation;
  else if (k > 0)
    rootRotation_ = Quaternion::Slerp(rootRotation_, match_.rotation, k);
  if (end) match_.active = false;
  return true;
}

void Animator::MatchTarget(Vector3 position, Quaternion rotation, MatchTargetWeightMask weights,
                           float startNormalizedTime, float targetNormalizedTime) {
  // While a match is active further calls are ignored, so calling this each frame keeps the first
  // target. Blends on layer 0 are refused too.
  if (layers_.empty() || match_.active || IsInTransition(0) || layers_[0].current.state < 0) return;
  bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
                std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
                std::isfinite(rotation.w) && std::isfinite(startNormalizedTime) && std::isfinite(targetNormalizedTime);
  // Equal start and target times are accepted; the pose then jumps in the first step past that
  // time.
  if (!finite || targetNormalizedTime < startNormalizedTime) {
    Log::Warning("Animator on '" + name() + "': MatchTarget ignored (the target or its window is not valid)");
    return;
  }
  const StateRun& r = layers_[0].current;
  // The window has already passed. Times are not wrapped, so the second cycle of a loop is
  // addressed as 1.2 to 1.6, for example.
  if (r.normalized > targetNormalizedTime) return;
  match_.active = true;
  match_.serial = r.serial;
  match_.position = position;
  match_.rotation = rotation.normalized();
  match_.weights = {{Clamp01OrZero(weights.positionXYZWeight.x), Clamp01OrZero(weights.positionXYZWeight.y),
                     Clamp01OrZero(weights.positionXYZWeight.z)},
                    Clamp01OrZero(weights.rotationWeight)};
  match_.start = startNormalizedTime;
  match_.target = targetNormalizedTime;
}

// ---- inverse kinematics ----

bool Animator::inIKPass(const char* operation) {
  // The setters work only while the hooks run, because the goals are reset at the start of each
  // pass.
  if (inIK_) return true;
  if (firstWarning(kIKWarning))
    Log::Warning("Animator on '" + name() + "': " + operation + " is ignored outside OnInverseKinematics");
  return false;
}

namespace {
int GoalIndex(AvatarIKGoal g) {
  // A value outside the four goals becomes -1, which setters ignore and getters answer with a
  // default.
  int i = static_cast<int>(g);
  return i >= 0 && i < 4 ? i : -1;
}
}  // namespace

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
  int g = GoalIndex(goal);
  if (g >= 0 && inIKPass("SetIKPosition")) goals_[g].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
  int g = GoalIndex(goal);
  if (g >= 0 && inIKPass("SetIKRotation")) goals_[g].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  int g = GoalIndex(goal);
  if (g >= 0 && inIKPass("SetIKPositionWeight")) goals_[g].positionWeight = Clamp01OrZero(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  int g = GoalIndex(goal);
  if (g >= 0 && inIKPass("SetIKRotationWeight")) goals_[g].rotationWeight = Clamp01OrZero(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  // Getters have no such limit: outside the pass they return what the last one left.
  int g = GoalIndex(goal);
  return g >= 0 ? goals_[g].position : Vector3{};
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  int g = GoalIndex(goal);
  return g >= 0 ? goals_[g].rotation : Quaternion{};
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  int g = GoalIndex(goal);
  return g >= 0 ? goals_[g].positionWeight : 0.f;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  int g = GoalIndex(goal);
  return g >= 0 ? goals_[g].rotationWeight : 0.f;
}

void Animator::InverseKinematicsPass(const std::vector<Component*>& hooks) {
  if (layers_.empty()) return;
  Vector3 p = transform().position();
  Quaternion q = transform().rotation();
  // Goals start at the object's own pose with zero weight, so a hook must set its goals again in
  // each pass to keep them.
  for (IKGoal& g : goals_) g = {p, q, 0.f, 0.f};
  inIK_ = true;
  // Sizes are read again each time round: a hook may add components or change the controller.
  for (size_t li = 0; controller_ && li < controller_->layers.size(); ++li) {
    // Hooks run once for each layer that asks for the pass, and receive that layer's index.
    if (!controller_->layers[li].ikPass) continue;
    for (size_t k = 0; k < hooks.size(); ++k) {
      Component* c = hooks[k];
      // The list covers the whole engine, so hooks on other objects are passed over, as are
      // disabled ones.
      if (&c->object() != &object() || !c->isActiveAndEnabled()) continue;
      c->OnInverseKinematics(static_cast<int>(li));
      // A hook may destroy the animator, and nothing more is done with it then.
      if (!alive()) return;
    }
  }
  inIK_ = false;
}

}  // namespace engine
