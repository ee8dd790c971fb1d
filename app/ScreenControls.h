#pragma once
// The controls a player could use on the current screen, for `list-controls`, `tap` and the
// random-input bot: usable buttons, sliders, input fields and drop-downs that are drawn on the
// screen where a touch reaches them, in hierarchy order.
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
  /// Screen pixels, origin bottom left.
  engine::Rect rect;
};

std::vector<ScreenControl> FindScreenControls(engine::Engine& engine);

/// Why no touch reaches the usable control `c`, as "covered by \"Panel\"" or "not on the
/// screen"; empty when a touch at its centre reaches it.
std::string WhyOutOfTouch(engine::Engine& engine, const engine::Selectable& c);

/// One line: "button PlayButton -> OnPlay at 860,300 200x80".
std::string Describe(const ScreenControl& c);

}  // namespace app
