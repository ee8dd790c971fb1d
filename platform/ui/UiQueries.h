#pragma once
// Finding UI elements the way a script names them.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Button;
class SceneObject;

/// The first usable button, in hierarchy order, whose object is named `name` or whose
/// click is bound to the operation `name`; with `arg`, only one bound with that argument.
Button* FindTapTarget(Engine& engine, std::string_view name, const std::optional<std::string>& arg);
/// `b` is what FindTapTarget looks for under `name` and `arg`, usable or not.
bool IsTapTarget(const Button& b, std::string_view name, const std::optional<std::string>& arg);
/// The first active object with that name, in hierarchy order.
SceneObject* FindActiveByName(Engine& engine, std::string_view name);

}  // namespace engine
