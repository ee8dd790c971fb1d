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
/// Every expectation takes `--within SECONDS` (unscaled); without it an expectation that waits
/// waits kExpectSeconds and `expect-no-log` looks only at what is already logged.
struct ExpectLog {
  std::string text;
  std::optional<double> within;
  bool operator==(const ExpectLog&) const = default;
};
struct ExpectNoLog {
  std::string text;
  std::optional<double> within;
  bool operator==(const ExpectNoLog&) const = default;
};
struct ExpectEvent {
  std::string name;
  std::optional<double> within;
  bool operator==(const ExpectEvent&) const = default;
};
struct ExpectActive {
  std::string name;
  bool active;
  std::optional<double> within;
  bool operator==(const ExpectActive&) const = default;
};
/// The text on the active object `name` holds `text`.
struct ExpectText {
  std::string name, text;
  std::optional<double> within;
  bool operator==(const ExpectText&) const = default;
};
/// Exactly `count` active objects are named `name`.
struct ExpectCount {
  std::string name;
  int64_t count;
  std::optional<double> within;
  bool operator==(const ExpectCount&) const = default;
};
struct ExpectNear {
  std::string first, second;
  float distance;
  std::optional<double> within;
  bool operator==(const ExpectNear&) const = default;
};
/// Drives the move axes until the "Player"-tagged object is within `distance` of `target`.
struct WalkTo {
  std::string target;
  float distance = 1.5f;
  bool operator==(const WalkTo&) const = default;
};
/// Drives the player's vehicle on W, S, A and D until it is within `distance` of `target`.
struct DriveTo {
  std::string target;
  float distance = 5;
  float kmh = 30;
  bool operator==(const DriveTo&) const = default;
};
/// Turns the "Player"-tagged object towards `target` and the main camera behind it.
struct Face {
  std::string target;
  bool operator==(const Face&) const = default;
};
/// With `within`, waits up to that long for a usable control to come on screen (a loading
/// panel to go), then lists what is there.
struct ListControls {
  std::optional<double> within;
  bool operator==(const ListControls&) const = default;
};
struct Quit {
  bool operator==(const Quit&) const = default;
};
}  // namespace cmd

using ScriptAction = std::variant<cmd::Wait, cmd::Frames, cmd::Tap, cmd::Key, cmd::Type, cmd::Slide, cmd::Choose,
                                  cmd::Drag, cmd::Pointer, cmd::Axis, cmd::SetReachability, cmd::Focus, cmd::Load,
                                  cmd::ExpectLog, cmd::ExpectNoLog, cmd::ExpectEvent, cmd::ExpectActive,
                                  cmd::ExpectText, cmd::ExpectCount, cmd::ExpectNear, cmd::WalkTo, cmd::DriveTo, cmd::Face, cmd::ListControls,
                                  cmd::Quit>;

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

/// The longest `wait` or `--within`: one hour of unscaled time.
inline constexpr double kMaxWaitSeconds = 3600;
/// How long an expectation waits without `--within`, in unscaled seconds.
inline constexpr double kExpectSeconds = 10;
/// How long `walk-to` may take, in unscaled seconds.
inline constexpr double kWalkSeconds = 60;
/// How long `drive-to` may take, in unscaled seconds.
inline constexpr double kDriveSeconds = 60;

ParseResult ParseScript(std::string_view text);
/// One line per command: its usage and what it does, for --help.
std::string ScriptHelp();

}  // namespace app
