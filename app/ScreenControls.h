#pragma once
// The controls a player could use on the current screen, for `list-controls` and the
// random-input bot: usable buttons, sliders, input fields and drop-downs, in hierarchy order.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Engine;
class Selectable;
}  // namespace engine

namespace app {

struct ScreenControl {
  enum class Kind { Button, Slider, InputField, Dropdown };
  Kind kind;
  engine::Ref<engine::Selectable> control;
  std::string name;
  /// What a click runs: "Method" or "Method(argument)" per bound listener.
  std::vector<std::string> operations;
  /// Screen pixels, origin bottom left; nullopt for a control without a rect transform.
  std::optional<engine::Rect> rect;
};

std::vector<ScreenControl> FindScreenControls(engine::Engine& engine);

/// One line: "button PlayButton -> OnPlay at 860,300 200x80".
std::string Describe(const ScreenControl& c);

}  // namespace app
