/*
 * Turns queued device events into one frame's input state, which the getters then read until the
 * next frame. BeginFrame clears the last frame's edges, replays the queue in order, then adds
 * pointer motion to the mouse axes and ramps the keyboard axes from the keys now held. Keys use
 * arrays indexed by KeyCode, with names from tables that follow the enum's order; buttons and axes
 * are looked up by name. The static Input functions forward to the engine's InputState.
 */
#include "platform/engine/Input.h"

#include <iterator>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
struct KeyNameEntry {
  std::string_view name;
  KeyCode key;
};
// Runs in enum order from KeyCode::Space to Mouse2, since KeyName indexes it by distance from
// Space; a key added to the enum in that range needs its name at the same place here.
constexpr std::string_view kSpecialNames[] = {
    "Space", "Return", "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "F1", "F2", "F3", "F4", "F5", "F6",
    "F7", "F8", "F9", "F10", "F11", "F12", "Mouse0", "Mouse1", "Mouse2"};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigitNames[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                            "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

struct KeyAxis {
  std::string_view name;
  KeyCode plus[2], minus[2];
};
constexpr KeyAxis kKeyAxes[] = {
    {"Horizontal", {KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}},
    {"Vertical", {KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}},
};

// The value a keyboard axis moves to over dt towards `target` (-1, 0 or 1).
float RampTowards(float value, float target, float dt) {
  if (value * target < 0) value = 0;  // a reversal starts from the middle, as a player expects
  // With dt 0.1 the step is 0.3: a value of 0.5 goes to 0.2 for target 0, but to -0.3 for target
  // -1, as the product is negative and the value is reset first.
  return Mathf::MoveTowards(value, target, kKeyAxisRate * dt);
}
}  // namespace

std::string_view KeyName(KeyCode k) {
  int i = static_cast<int>(k);
  if (k >= KeyCode::A && k <= KeyCode::Z) return kLetters.substr(static_cast<size_t>(i - static_cast<int>(KeyCode::A)), 1);
  if (k >= KeyCode::Alpha0 && k <= KeyCode::Alpha9) return kDigitNames[i - static_cast<int>(KeyCode::Alpha0)];
  if (k >= KeyCode::Space && k < KeyCode::Count) return kSpecialNames[i - static_cast<int>(KeyCode::Space)];
  return "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  // Starts past None, so the text "None" names no key, and neither does an empty name.
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    std::string_view n = KeyName(static_cast<KeyCode>(i));
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t j = 0; j < n.size() && same; ++j)
      same = (n[j] | 0x20) == (name[j] | 0x20);  // letters compare without case
    if (same) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

void InputState::BeginFrame(float dt) {
  down_.fill(false);
  up_.fill(false);
  for (auto& [name, b] : buttons_) b.down = b.up = false;
  pointerDelta_ = {};
  // A touch that ended stays visible for the frame it ended in and is dropped here, at the start
  // of the next.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Found before made: a frame allocates no axis name once each exists.
  for (std::string_view pointerAxis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
    auto it = axes_.find(pointerAxis);
    if (it == axes_.end())
      axes_.emplace(std::string(pointerAxis), 0.f);
    else
      it->second = 0;
  }
  for (InputEvent& e : queued_) {
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        // Only a change from up to down makes an edge, so key repeat fires nothing; a press and
        // release queued together set both edges and leave the key up.
        if (!held_[idx(e.key)]) down_[idx(e.key)] = true;
        held_[idx(e.key)] = true;
        break;
      case InputEvent::Type::KeyUp:
        if (held_[idx(e.key)]) up_[idx(e.key)] = true;
        held_[idx(e.key)] = false;
        break;
      case InputEvent::Type::Axis:
        axes_[e.name] = e.value;
        // A direct value takes the axis away from its keys, so rampKeyAxes will not pull it back
        // to 0 unless one of them is held.
        for (size_t i = 0; i < std::size(kKeyAxes); ++i)
          if (kKeyAxes[i].name == e.name) keyDriven_[i] = false;
        break;
      case InputEvent::Type::Scroll: axes_["Mouse ScrollWheel"] += e.value; break;
      case InputEvent::Type::ButtonDown: {
        ButtonState& b = buttons_[e.name];
        b.down = !b.held;
        b.held = true;
        break;
      }
      case InputEvent::Type::ButtonUp: {
        ButtonState& b = buttons_[e.name];
        b.up = b.held;
        b.held = false;
        break;
      }
      case InputEvent::Type::PointerDown:
        pointerDelta_ = pointerDelta_ + (e.position - pointer_);
        pointer_ = e.position;
        if (!held_[idx(KeyCode::Mouse0)]) down_[idx(KeyCode::Mouse0)] = true;
        held_[idx(KeyCode::Mouse0)] = true;
        // Replaces any earlier touch, so there is at most one, and its finger id is 0.
        touches_.assign(1, Touch{0, e.position, {}, TouchPhase::Began});
        break;
      case InputEvent::Type::PointerMove:
        // Summed per event: x going from 10 to 15 and then to 12 gives 5 - 3 = 2 for the frame.
        pointerDelta_ = pointerDelta_ + (e.position - pointer_);
        if (!touches_.empty()) {
          touches_[0].deltaPosition = touches_[0].deltaPosition + (e.position - touches_[0].position);
          touches_[0].position = e.position;
          // A touch that began this frame keeps Began even if it has moved, so readers do not miss
          // its start.
          if (touches_[0].phase != TouchPhase::Began) touches_[0].phase = TouchPhase::Moved;
        }
        pointer_ = e.position;
        break;
      case InputEvent::Type::PointerUp:
        pointer_ = e.position;
        if (held_[idx(KeyCode::Mouse0)]) up_[idx(KeyCode::Mouse0)] = true;
        held_[idx(KeyCode::Mouse0)] = false;
        if (!touches_.empty()) {
          touches_[0].position = e.position;
          touches_[0].phase = TouchPhase::Ended;
        }
        break;
    }
  }
  queued_.clear();
  axes_["Mouse X"] += pointerDelta_.x;
  axes_["Mouse Y"] += pointerDelta_.y;
  rampKeyAxes(dt);
}

void InputState::rampKeyAxes(float dt) {
  static_assert(std::size(kKeyAxes) == std::tuple_size_v<decltype(keyDriven_)>);
  for (size_t i = 0; i < std::size(kKeyAxes); ++i) {
    const KeyAxis& a = kKeyAxes[i];
    const bool plus = held_[idx(a.plus[0])] || held_[idx(a.plus[1])];
    const bool minus = held_[idx(a.minus[0])] || held_[idx(a.minus[1])];
    // Stays set after release, so the axis ramps back to 0 instead of stopping where it was.
    if (plus || minus) keyDriven_[i] = true;
    if (!keyDriven_[i]) continue;
    auto it = axes_.find(a.name);
    if (it == axes_.end()) it = axes_.emplace(std::string(a.name), 0.f).first;
    // Opposite keys held together give 1 - 1, a target of 0.
    it->second = RampTowards(it->second, static_cast<float>(plus) - static_cast<float>(minus), dt);
  }
}

// Uses find, so asking about an unknown name adds no entry and reads as not held.
bool InputState::GetButton(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool InputState::GetButtonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
bool InputState::GetButtonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}
float InputState::GetAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}
void InputState::SetVirtualAxis(std::string_view name, float value) {
  auto it = virtualAxes_.find(name);
  if (it == virtualAxes_.end())
    virtualAxes_.emplace(std::string(name), value);
  else
    it->second = value;
}
float InputState::GetVirtualAxis(std::string_view name) const {
  auto it = virtualAxes_.find(name);
  return it == virtualAxes_.end() ? 0.f : it->second;
}
// Marks set by the GetKey family add up across frames, as BeginFrame leaves them alone; None is
// skipped.
std::vector<KeyCode> InputState::keysRead() const {
  std::vector<KeyCode> out;
  for (size_t i = 1; i < read_.size(); ++i)
    if (read_[i]) out.push_back(static_cast<KeyCode>(i));
  return out;
}

// Reads held_ directly so that no key is marked as asked about; mouse buttons count too, being key
// codes.
bool InputState::anyKey() const {
  for (bool h : held_)
    if (h) return true;
  return false;
}

bool InputState::anyKeyDown() const {
  for (bool d : down_)
    if (d) return true;
  return false;
}

// Goes through InputState::GetKey, so a key asked about here shows up in keysRead as well.
bool Input::GetKey(KeyCode k) { return Engine::Get().input().GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return Engine::Get().input().GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return Engine::Get().input().GetKeyUp(k); }
bool Input::GetButton(std::string_view n) { return Engine::Get().input().GetButton(n); }
bool Input::GetButtonDown(std::string_view n) { return Engine::Get().input().GetButtonDown(n); }
float Input::GetAxis(std::string_view n) { return Engine::Get().input().GetAxis(n); }
float Input::GetVirtualAxis(std::string_view n) { return Engine::Get().input().GetVirtualAxis(n); }
bool Input::GetMouseButton(int b) { return Engine::Get().input().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return Engine::Get().input().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return Engine::Get().input().GetMouseButtonUp(b); }
Vector2 Input::mousePosition() { return Engine::Get().input().mousePosition(); }
const std::vector<Touch>& Input::touches() { return Engine::Get().input().touches(); }

}  // namespace engine
