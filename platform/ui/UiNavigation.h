#pragma once
// The keyboard on the UI, as desktop players expect it: Escape clicks the top-most
// reachable back button (close, resume, pause); Tab and Shift+Tab move a visible focus
// through the reachable controls in draw order, the arrow keys move it to the nearest
// control that way (or step a focused slider), and Return or Space click it. The focus
// appears with the first Tab and goes with a pointer press, so the arrows and Space stay
// the game's until then. A button's shortcut key clicks it while it is reachable (the top-most
// one when several share the key). Nothing acts while a full-screen overlay covers the game.
// Runs in step 9 of the frame, before the immediate-mode hooks.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class Canvas;
class Selectable;

class UiNavigation : public Subsystem {
 public:
  explicit UiNavigation(Engine& engine) : engine_(engine) {}
  void Render() override;
  /// The control with the keyboard focus, or nullptr.
  const Selectable* focused() const { return focused_.get(); }

 private:
  struct Target {
    Selectable* control;
    Rect rect;
  };
  /// Usable controls that a press at their centre would reach, in draw order, into `targets_`.
  void FindReachable();
  /// Clicks the top-most reachable button of each shortcut key that went down.
  void ClickShortcuts();

  Engine& engine_;
  Ref<Selectable> focused_;
  // Kept between frames, so that a key press allocates nothing once they have grown.
  std::vector<Canvas*> canvases_;
  std::vector<UiElement> elements_;
  std::vector<Target> targets_;
};

}  // namespace engine
