#pragma once
// An on-screen control that holds an input while pressed, as a phone's jump, fire or pedal
// buttons do: the key, button or axis its binding names for the current device goes down when
// the pointer presses the control and up when it lets go, through the engine's input queue, so
// the game reads it exactly as the keyboard's. A click without a press (a script's tap, the
// keyboard's) holds it for one frame. Put it on a control's object; without a Button the pointer
// alone drives it (a look pad).
#include "platform/engine/Component.h"
#include "platform/engine/GenericInput.h"
#include "platform/ui/Widgets.h"

namespace engine {

class HoldButton : public Component, public DragHandler {
 public:
  /// What is held: a key name ("Space", "Mouse0") goes as that key, any other name as a named button,
  /// or as an axis when `asAxis` (or when the binding is an axis on the current device).
  GenericInput binding;
  bool asAxis = false;
  /// The value an axis is held at; it goes back to 0 on release.
  float axisValue = 1;

  bool held() const { return held_; }
  /// Holds the input (nothing when already held or the control is not usable).
  void Press();
  /// Lets the input go (nothing when not held).
  void Release();

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnBeginDrag(const PointerEventData&) override;
  void OnDrag(const PointerEventData&) override {}
  void OnEndDrag(const PointerEventData&) override;

 private:
  /// A click: a one-frame hold, unless the pointer's own hold just ended with it.
  void Tap();
  bool usable() const;
  void Push(bool down);

  bool held_ = false;
  bool tapping_ = false;
  long long tapFrame_ = -1, pointerReleaseFrame_ = -1;
};

}  // namespace engine
