/*
 * Turns the argument list into a CommandLine, and also supplies the usage text and the default
 * data directory. One ArgReader holds the position: the loop takes an option from it and the
 * option's branch takes the value that follows. A mistake is thrown as BadArguments and becomes
 * the error line of the result, so callers test ok() and catch nothing. Rules about one option are
 * checked where it is read, rules between options after the last argument.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "app/Quoted.h"
#include "app/ScenarioScript.h"
#include "platform/engine/Device.h"

namespace app {
namespace {

// The longest bot run: a month of game time, far beyond any soak run, and an end a run can reach.
constexpr double kMaxMonkeySeconds = 30 * 86400;

// Thrown by the helpers and caught in ParseCommandLine. It does not derive from std::exception, so
// one thrown outside that try block would pass the catch in Main too.
struct BadArguments {
  std::string message;
};

// Walks the arguments; each option that takes a value reads the next one.
class ArgReader {
 public:
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
  bool done() const { return i_ >= args_.size(); }
  // Does no bounds check: the caller makes sure first that an argument is left. The reference
  // points into the vector given to the constructor.
  const std::string& next() { return args_[i_++]; }

  std::string Value(const std::string& option, std::string_view what) {
    if (done()) throw BadArguments{option + " needs a value (" + std::string(what) + ")"};
    const std::string& v = next();
    if (v.empty()) throw BadArguments{option + " needs a non-empty value (" + std::string(what) + ")"};
    // Catches a forgotten value, as in "--script --headless". A single dash passes, so
    // "--max-seconds -5" gets as far as the range check and its clearer message.
    if (v.starts_with("--"))
      throw BadArguments{option + " needs a value (" + std::string(what) + "), not the option " + v};
    return v;
  }

  double Number(const std::string& option, std::string_view what) {
    std::string v = Value(option, what);
    double d = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text must be a number: "1.5s" stops at the s and is refused. from_chars also reads
    // "inf" and "nan", which isfinite turns away, so callers compare finite values only.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d))
      throw BadArguments{option + " needs a number, not " + Quoted(v)};
    return d;
  }

 private:
  const std::vector<std::string>& args_;
  size_t i_ = 0;
};

uint64_t Seed(ArgReader& in, const std::string& option) {
  std::string v = in.Value(option, "N");
  uint64_t n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // For an unsigned type from_chars takes no minus sign, so "-1" is an error instead of wrapping
  // round; 18446744073709551616 fails as out of range.
  if (ec != std::errc() || end != v.data() + v.size())
    throw BadArguments{option + " needs a whole number from 0 to 18446744073709551615, not " + Quoted(v)};
  return n;
}

// Handles one option of a play run and reads its value, if it has one, from `in`. A repeated
// option overwrites the earlier value, except --screenshot, which adds to a list. The test for a
// leading dash must stay below the known options, or it would swallow them.
void ParsePlayOption(const std::string& arg, ArgReader& in, CommandLine& o) {
  if (arg == "--headless") {
    o.headless = true;
  } else if (arg == "--script") {
    o.script = in.Value(arg, "FILE");
  } else if (arg == "--seed") {
    o.seed = Seed(in, arg);
  } else if (arg == "--device") {
    o.device = in.Value(arg, "NAME or FILE");
  } else if (arg == "--services") {
    o.services = in.Value(arg, "FILE");
  } else if (arg == "--frame-dt") {
    o.frameDt = in.Number(arg, "SECONDS");
    if (!(*o.frameDt >= engine::DeviceProfile::kMinFrameSeconds && *o.frameDt <= engine::DeviceProfile::kMaxFrameSeconds))
      throw BadArguments{"--frame-dt must be from 0.0001 to 1 second"};
  } else if (arg == "--max-seconds") {
    o.maxSeconds = in.Number(arg, "SECONDS");
    if (*o.maxSeconds < 0) throw BadArguments{"--max-seconds must not be negative"};
  } else if (arg == "--list-controls") {
    o.listControls = in.Value(arg, "SCENE");
  } else if (arg == "--scene") {
    o.scene = in.Value(arg, "NAME");
  } else if (arg == "--monkey") {
    o.monkeySeconds = in.Number(arg, "SECONDS");
    // The upper limit is 30 * 86400 = 2592000; the message and the help text repeat it by hand.
    if (!(*o.monkeySeconds >= 0 && *o.monkeySeconds <= kMaxMonkeySeconds))
      throw BadArguments{"--monkey needs a time from 0 to 2592000 seconds (30 days)"};
  } else if (arg == "--fullscreen") {
    o.fullScreen = true;
  } else if (arg == "--frame-stats") {
    o.frameStats = true;
  } else if (arg == "--no-batching") {
    o.noBatching = true;
  } else if (arg == "--screenshot") {
    const double seconds = in.Number(arg, "SECONDS FILE");
    if (seconds < 0) throw BadArguments{"--screenshot needs a time of 0 seconds or more"};
    // Takes the second value: "--screenshot 5 a.png" stores {5, "a.png"}. The time was checked
    // first, so a negative one is reported even when the file is missing as well.
    o.screenshots.push_back({seconds, in.Value(arg, "SECONDS FILE")});
  } else if (arg == "--log-file") {
    o.logFile = in.Value(arg, "FILE");
  } else if (arg == "--journal") {
    o.journal = in.Value(arg, "FILE");
  } else if (arg == "--clear") {
    throw BadArguments{"--clear belongs to \"citydrive settings\""};
  } else if (arg.starts_with("-")) {
    throw BadArguments{"unknown option " + arg};
  } else {
    throw BadArguments{"unexpected argument " + Quoted(arg)};
  }
}

void ParseSettingsOption(const std::string& arg, CommandLine& o) {
  if (arg == "--clear")
    o.clear = true;
  else if (arg.starts_with("-"))
    throw BadArguments{"unknown option " + arg + " for \"citydrive settings\" (it takes --data-dir DIR and --clear)"};
  else
    throw BadArguments{"unexpected argument " + Quoted(arg)};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  CommandLine& o = r.options;
  ArgReader in(args);
  // The word counts only as the first argument: "--headless settings" ends as an unexpected
  // argument. It is consumed here so that the loop does not meet it.
  if (!args.empty() && args.front() == "settings") {
    o.mode = CommandLine::Mode::Settings;
    in.next();
  }
  try {
    while (!in.done()) {
      const std::string& arg = in.next();
      // Ends parsing at once: later arguments go unread and the combination checks are skipped,
      // but a mistake before it has already thrown.
      if (arg == "--help" || arg == "-h") {
        o.mode = CommandLine::Mode::Help;
        return r;
      }
      if (arg == "--data-dir")
        o.dataDir = in.Value(arg, "DIR");
      else if (o.mode == CommandLine::Mode::Settings)
        ParseSettingsOption(arg, o);
      else
        ParsePlayOption(arg, in, o);
    }
    // Checked after the loop so that the order of the options does not matter. The optionals are
    // tested for presence, not value: "--monkey 0" conflicts as well.
    if (o.script && (o.listControls || o.monkeySeconds))
      throw BadArguments{"--script cannot be combined with " + std::string(o.monkeySeconds ? "--monkey" : "--list-controls")};
    if (o.listControls && o.monkeySeconds) throw BadArguments{"--list-controls cannot be combined with --monkey"};
  } catch (const BadArguments& e) {
    // The options keep whatever was set before the mistake, so they are to be used only when ok()
    // is true.
    r.error = e.message;
  }
  return r;
}

std::optional<std::string> DefaultDataDir(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/citydrive";
  // Also reached when XDG_DATA_HOME is null or empty. HOME need only be non-empty: /root gives
  // /root/.local/share/citydrive.
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/citydrive";
  return std::nullopt;
}

// The defaults quoted here, such as seed 0 and device desktop, repeat the initialisers of
// CommandLine and must change with them. ScriptHelp() supplies the list of script commands at the
// end.
std::string HelpText() {
  return "usage: citydrive [options]\n"
         "       citydrive settings [--data-dir DIR] [--clear]\n"
         "\n"
         "Plays City Drive in a window, with mouse and keyboard; with --headless, or when no\n"
         "display is found, it runs on a virtual clock and prints the engine log. Headless,\n"
         "without --script, it plays a short built-in demo.\n"
         "\n"
         "options:\n"
         "  --headless             run on the virtual clock, engine log to standard output\n"
         "  --script FILE          run a scenario script (commands below)\n"
         "  --seed N               seed of the random generator (default 0)\n"
         "  --data-dir DIR         stored settings, journal and log (default\n"
         "                         $XDG_DATA_HOME/citydrive or ~/.local/share/citydrive)\n"
         "  --device NAME|FILE     device profile: low, mid, high, desktop (default) or a JSON file\n"
         "  --services FILE        service profile (JSON) for the service sandboxes (see README)\n"
         "  --frame-dt SECONDS     length of every headless frame (default: the device's frame cost)\n"
         "  --max-seconds S        stop after S seconds of unscaled time, with status 0\n"
         "  --list-controls SCENE  headless: print the usable controls of SCENE's screen, then end\n"
         "  --scene NAME           start in scene NAME instead of the splash (VehicleTestTrack); without\n"
         "                         --script, play it (headless until --max-seconds, 60 s by default)\n"
         "  --monkey SECONDS       headless: a random-input bot plays SECONDS of unscaled time (at most\n"
         "                         30 days), seeded by --seed; fails on an error line, a crash or a quit\n"
         "                         on an error\n"
         "  --screenshot SECONDS FILE\n"
         "                         window: after SECONDS of unscaled time write the frame to FILE (PNG);\n"
         "                         give it again for more screenshots\n"
         "  --fullscreen           window: cover the whole display\n"
         "  --frame-stats          window: at the end, print the draw calls per frame (scene, shadow, UI)\n"
         "                         and the mean frame time (the work, not the wait for the frame's turn)\n"
         "  --no-batching          window: draw every renderer with its own draw call (to compare)\n"
         "  --log-file FILE        engine log file (default DATA/citydrive.log)\n"
         "  --journal FILE         analytics journal, JSON lines (default DATA/journal.jsonl)\n"
         "  --help                 this text\n"
         "\n"
         "citydrive settings prints the stored settings as JSON; --clear deletes the settings\n"
         "database, the journal and the log of the data directory.\n"
         "\n"
         "Exit status: 0 when the script or demo ends, on quit or at --max-seconds; 1 when a\n"
         "script expectation fails, the bot sees an error line, a screenshot cannot be written or\n"
         "the settings database is locked; 2 for bad arguments, a malformed script, device or\n"
         "service profile, or one over 16 MB;\n"
         "the game's own code when it quits on an error.\n"
         "\n"
         "script commands (one a line; # starts a comment line; TEXT is the rest of the line or\n"
         "a \"quoted string\" with \\\" and \\\\):\n" +
         ScriptHelp();
}

}  // namespace app
