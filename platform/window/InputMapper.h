#pragma once
// Keyboard and mouse into the engine's input, so that scripts and the window drive the
// game the same way: named keys (the engine's input makes "Horizontal"/"Vertical" of WASD and the arrows), the
// pointer and one touch from the left button, scrolling for "Mouse ScrollWheel". A left press
// that no control took also holds the look-pad button while it lasts, so dragging on the
// screen turns the camera as the touch look pad does.
#include "platform/engine/Input.h"

union SDL_Event;

namespace window {

class InputMapper {
 public:
  explicit InputMapper(engine::InputState& input) : input_(input) {}

  /// `screen` is the event's pointer position in screen pixels (origin bottom left).
  void Handle(const SDL_Event& e, engine::Vector2 screen);
  /// Whether the UI took the left press being handled (it then does not drag the look pad).
  void SetPressOnControl(bool onControl) { pressOnControl_ = onControl; }

  /// The engine key of an SDL scancode, KeyCode::None for keys the game has no name for.
  static engine::KeyCode KeyOf(int scancode);

 private:
  engine::InputState& input_;
  bool pressOnControl_ = false;
};

}  // namespace window
