#pragma once
// An input bound by name on each kind of device, as the character package's settings name
// them: a keyboard name (a key such as "Mouse1" or "LeftShift", else a named axis or button
// such as "Horizontal"), a joystick name and a mobile (on-screen control) name. The joystick
// and mobile bindings may be axes read as buttons ("LT", "RT").
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"

namespace engine {

/// The button the window holds while the pointer drags on the screen outside every control,
/// as the touch look pad does on the phone.
inline constexpr std::string_view kLookPadButton = "LookPad";

class GenericInput {
 public:
  enum class Device { Keyboard = 0, Joystick = 1, Mobile = 2 };
  /// The device whose bindings every input reads; the keyboard unless set.
  static Device device;

  GenericInput() = default;
  GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName,
               bool joystickIsAxis = false, bool mobileIsAxis = false);

  std::string keyboard, joystick, mobile;
  bool joystickAxis = false, mobileAxis = false;

  /// The binding the current device reads.
  const std::string& name() const;
  /// Whether the current device's binding is an axis read as a button.
  bool isAxis() const;

  /// Held this frame (an axis binding: its value is not 0).
  bool GetButton() const;
  /// Pressed this frame; an axis binding fires on the frame its value leaves 0 (seen by this input).
  bool GetButtonDown();
  /// Released this frame; an axis binding fires on the frame its value returns to 0.
  bool GetButtonUp();
  /// The binding's value: an axis as it stands, a key or button 1 while held, else 0.
  float GetAxis() const;
  /// An axis binding whose value has left 0 and not yet returned, as last read.
  bool isAxisInUse() const { return axisInUse_; }

 private:
  /// Reads an axis binding once a frame into its in-use state and edges.
  void track();
  /// The key the current binding names, if it is one; looked up again only when the name changes.
  std::optional<KeyCode> key() const;
  mutable std::string resolvedName_;  // empty names no key, as the lookup would say
  mutable std::optional<KeyCode> resolvedKey_;
  bool axisInUse_ = false, axisDown_ = false, axisUp_ = false;
  long long trackedFrame_ = -1;
};

}  // namespace engine
