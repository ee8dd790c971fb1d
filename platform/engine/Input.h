#pragma once
// Keys, pointer, one emulated touch, named axes and buttons. The window and the
// script runner queue events; the engine applies them at the start of a frame so
// that every hook of that frame sees the same press edges.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class KeyCode : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,
  Count
};

/// "R", "Space", "Escape", "Alpha1", "UpArrow", "F3", "Mouse0"...; nullopt for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode k);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Type : uint8_t { KeyDown, KeyUp, Axis, ButtonDown, ButtonUp, PointerDown, PointerMove, PointerUp, Scroll };
  Type type;
  KeyCode key = KeyCode::None;
  std::string name{};  // axis or button name
  float value = 0;
  Vector2 position{};
};

/// The keyboard's axes: "Horizontal" is D or RightArrow against A or LeftArrow, "Vertical" W or
/// UpArrow against S or DownArrow. A held key grows its axis towards 1 (or -1) by kKeyAxisRate a
/// second, a release takes it back to 0 as fast, and a press the other way goes through 0 at once.
/// An axis set directly (a stick, a script's `axis`) holds the value given until a key of it is pressed.
inline constexpr float kKeyAxisRate = 3.f;

class InputState {
 public:
  void Queue(InputEvent e) { queued_.push_back(std::move(e)); }
  /// Applies the queued events (edges of the previous frame are cleared first), then moves the
  /// keyboard's axes over `dt` seconds of unscaled time.
  void BeginFrame(float dt);

  bool GetKey(KeyCode k) const { return read(k), held_[idx(k)]; }
  bool GetKeyDown(KeyCode k) const { return read(k), down_[idx(k)]; }
  bool GetKeyUp(KeyCode k) const { return read(k), up_[idx(k)]; }
  /// Every key some code has asked about so far, in key order (what a random player may press).
  std::vector<KeyCode> keysRead() const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  /// A named axis ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"); 0 if never set.
  float GetAxis(std::string_view name) const;
  /// An axis an on-screen control holds (the touch look pad), named after the binding it stands
  /// for; it keeps its value until the control sets another. Read beside the devices' axes, not in them.
  void SetVirtualAxis(std::string_view name, float value);
  float GetVirtualAxis(std::string_view name) const;
  bool GetMouseButton(int b) const { return GetKey(mouseKey(b)); }
  bool GetMouseButtonDown(int b) const { return GetKeyDown(mouseKey(b)); }
  bool GetMouseButtonUp(int b) const { return GetKeyUp(mouseKey(b)); }
  Vector2 mousePosition() const { return pointer_; }
  Vector2 pointerDelta() const { return pointerDelta_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool anyKey() const;
  /// Some key went down this frame (without counting as asking about any).
  bool anyKeyDown() const;

 private:
  static size_t idx(KeyCode k) { return static_cast<size_t>(k); }
  void read(KeyCode k) const { read_[idx(k)] = true; }
  static KeyCode mouseKey(int b) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + (b < 0 ? 0 : b > 2 ? 2 : b)); }
  struct ButtonState {
    bool held = false, down = false, up = false;
  };
  /// Moves the keyboard's axes towards their keys.
  void rampKeyAxes(float dt);

  std::vector<InputEvent> queued_;
  std::array<bool, static_cast<size_t>(KeyCode::Count)> held_{}, down_{}, up_{};
  mutable std::array<bool, static_cast<size_t>(KeyCode::Count)> read_{};
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::map<std::string, float, std::less<>> virtualAxes_;
  std::array<bool, 2> keyDriven_{};  // per keyboard axis: its keys, not a direct value, set it last
  Vector2 pointer_, pointerDelta_;
  std::vector<Touch> touches_;
};

/// The engine's input, as game code reads it.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static float GetAxis(std::string_view name);
  static float GetVirtualAxis(std::string_view name);
  static bool GetMouseButton(int b);
  static bool GetMouseButtonDown(int b);
  static bool GetMouseButtonUp(int b);
  static Vector2 mousePosition();
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
};

}  // namespace engine
