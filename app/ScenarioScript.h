#pragma once
// The scenario-script language of headless runs: one command a line, parsed whole
// before anything runs so that a malformed script fails without side effects.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Input.h"

namespace app {

namespace cmd {
struct Wait {
  double seconds;
  bool operator==(const Wait&) const = default;
};
struct Frames {
  int64_t count;
  bool operator==(const Frames&) const = default;
};
struct Tap {
  std::string name;
  std::optional<std::string> argument;
  /// `tap-if-present`: no such button is not an error (a panel that shows only on a first run).
  bool optional = false;
  bool operator==(const Tap&) const = default;
};
/// `key` presses and releases; `keydown` and `keyup` do one half.
struct Key {
  enum class Action { Press, Down, Up };
  Action action;
  engine::KeyCode key;
  bool operator==(const Key&) const = default;
};
struct Type {
  std::string object, text;
  bool operator==(const Type&) const = default;
};
struct Slide {
  std::string object;
  float value;
  bool operator==(const Slide&) const = default;
};
struct Choose {
  std::string object, text;
  bool operator==(const Choose&) const = default;
};
struct Drag {
  std::string object;
  float dx, dy;
  bool operator==(const Drag&) const = default;
};
struct Pointer {
  engine::InputEvent::Type type;  // PointerDown, PointerMove or PointerUp
  float x, y;
  bool operator==(const Pointer&) const = default;
};
struct Axis {
  std::string name;
  float value;
  bool operator==(const Axis&) const = default;
};
struct SetReachability {
  engine::Reachability value;
  bool operator==(const SetReachability&) const = default;
};
struct Focus {
  bool gained;
  bool operator==(const Focus&) const = default;
};
struct Load {
  std::string scene;
  bool operator==(const Load&) const = default;
};
struct ExpectLog {
  std::string text;
  bool operator==(const ExpectLog&) const = default;
};
struct ExpectNoLog {
  std::string text;
  bool operator==(const ExpectNoLog&) const = default;
};
struct ExpectEvent {
  std::string name;
  bool operator==(const ExpectEvent&) const = default;
};
struct Quit {
  bool operator==(const Quit&) const = default;
};
}  // namespace cmd

using ScriptAction = std::variant<cmd::Wait, cmd::Frames, cmd::Tap, cmd::Key, cmd::Type, cmd::Slide, cmd::Choose,
                                  cmd::Drag, cmd::Pointer, cmd::Axis, cmd::SetReachability, cmd::Focus, cmd::Load,
                                  cmd::ExpectLog, cmd::ExpectNoLog, cmd::ExpectEvent, cmd::Quit>;

struct ScriptCommand {
  int line;  // 1-based, for error messages
  ScriptAction action;
};

struct ParseResult {
  std::vector<ScriptCommand> commands;
  /// "script line N: ..."; empty when the whole script parsed.
  std::string error;
  bool ok() const { return error.empty(); }
};

ParseResult ParseScript(std::string_view text);
/// One line per command: its usage and what it does, for --help.
std::string ScriptHelp();

}  // namespace app
