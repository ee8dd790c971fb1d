#pragma once
// The citydrive command line: `citydrive [options]` plays, `citydrive settings`
// shows or clears the stored settings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Exit statuses: 0 for a normal end.
inline constexpr int kExitFailure = 1;  // a failed expectation, a locked database, a file that cannot be opened
inline constexpr int kExitUsage = 2;    // bad arguments, a malformed script or device profile

struct CommandLine {
  enum class Mode { Play, Settings, Help };
  Mode mode = Mode::Play;
  bool headless = false;
  std::optional<std::string> script;
  uint64_t seed = 0;
  /// Empty: the default data directory.
  std::string dataDir;
  /// A named profile (low, mid, high, desktop) or a JSON file.
  std::string device = "desktop";
  /// A service profile (JSON); empty: the embedded one.
  std::string services;
  /// Empty: each headless frame takes the length the device profile's frame-cost model gives.
  std::optional<double> frameDt;
  std::optional<double> maxSeconds;
  /// The window only: cover the display, and write the frame as PNG after so much unscaled time.
  bool fullScreen = false;
  struct Screenshot {
    double seconds;
    std::string file;
    bool operator==(const Screenshot&) const = default;
  };
  std::vector<Screenshot> screenshots;
  /// The window only: print its draw calls per frame and frame time at the end; draw every renderer alone.
  bool frameStats = false;
  bool noBatching = false;
  /// Empty: DATA/citydrive.log and DATA/journal.jsonl.
  std::string logFile;
  std::string journal;
  /// `--list-controls SCENE`: print the usable controls of that scene's screen and end.
  std::optional<std::string> listControls;
  /// `--scene NAME`: start in that scene instead of the splash (a test scene such as VehicleTestTrack).
  std::string scene;
  /// `--monkey SECONDS`: the random-input bot plays that much unscaled time (seeded by --seed).
  std::optional<double> monkeySeconds;
  /// `settings --clear`.
  bool clear = false;
  bool operator==(const CommandLine&) const = default;
};

struct CommandLineResult {
  CommandLine options;
  /// One line; empty when the arguments were understood.
  std::string error;
  bool ok() const { return error.empty(); }
};

/// `args` without the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// $XDG_DATA_HOME/citydrive (when absolute), else $HOME/.local/share/citydrive;
/// nullopt when neither is usable. Null arguments stand for unset variables.
std::optional<std::string> DefaultDataDir(const char* xdgDataHome, const char* home);

std::string HelpText();

}  // namespace app
