#pragma once
// The keyboard on the UI, as desktop players expect it: Escape clicks the top-most
// reachable back button (close, resume, pause); Tab and Shift+Tab move a visible focus
// through the reachable controls in draw order, the arrow keys move it to the nearest
// control that way (or step a focused slider), and Return or Space click it. The focus
// appears with the first Tab and goes with a pointer press, so the arrows and Space stay
// the game's until then. A button's shortcut key clicks it while it is reachable (the top-most
// one when several share the key). Nothing acts while a full-screen overlay covers the game.
// Runs in step 9 of the frame, before the immediate-mode hooks.
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace engine {

class Selectable;

class UiNavigation : public Subsystem {
 public:
  explicit UiNavigation(Engine& engine) : engine_(engine) {}
  void Render() override;
  /// The control with the keyboard focus, or nullptr.
  const Selectable* focused() const { return focused_.get(); }

 private:
  Engine& engine_;
  Ref<Selectable> focused_;
};

}  // namespace engine
