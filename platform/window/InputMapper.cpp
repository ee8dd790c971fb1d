/*
 * Turns SDL keyboard and mouse events into engine input events and queues them on the engine's
 * input state. Handle sorts by event type, asks KeyOf for the engine key, and treats the left
 * button as pointer and look-pad button at once. The one piece of state is the flag set by
 * SetPressOnControl, which has to be set before Handle sees the left press it concerns.
 */
#include "platform/window/InputMapper.h"

#include <SDL.h>

#include <string>

#include "platform/engine/GenericInput.h"

namespace window {

using engine::InputEvent;
using engine::KeyCode;

KeyCode InputMapper::KeyOf(int scancode) {
  // Adding offsets works only while the engine's letters, Alpha1 to Alpha9 and F1 to F12 stay
  // consecutive: scancode C is A + 2 and becomes KeyCode::A + 2.
  const auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

void InputMapper::Handle(const SDL_Event& e, engine::Vector2 screen) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL repeats the key-down event while a key is held; dropping repeats leaves one KeyDown
      // per press.
      if (e.key.repeat) return;
      const KeyCode k = KeyOf(e.key.keysym.scancode);
      if (k != KeyCode::None)
        input_.Queue({.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = k});
      return;
    }
    case SDL_MOUSEMOTION: input_.Queue({.type = InputEvent::Type::PointerMove, .position = screen}); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        // The left button is the pointer and the one emulated touch (and Mouse0).
        input_.Queue({.type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, .position = screen});
        // A press taken by a control queues no ButtonDown, but a release queues ButtonUp
        // regardless, so the look pad cannot stay held.
        if (!down || !pressOnControl_)
          input_.Queue({.type = down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp,
                        .name = std::string(engine::kLookPadButton)});
        // The flag serves one left-button event and must be set anew for the next press.
        pressOnControl_ = false;
      } else {
        // Middle and side buttons alike count as Mouse2.
        const KeyCode k = e.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2;
        input_.Queue({.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = k});
      }
      return;
    }
    // Only vertical movement counts: wheel.y = -3 queues -0.3.
    case SDL_MOUSEWHEEL:
      // One wheel notch is 0.1, the scale game code tunes its zoom for.
      input_.Queue({.type = InputEvent::Type::Scroll, .value = 0.1f * static_cast<float>(e.wheel.y)});
      return;
    default: return;
  }
}

}  // namespace window
