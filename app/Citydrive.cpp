/*
 * Maps an argument list to the help text, the settings command or a game run, and returns the exit
 * status. Help is answered before the data directory is looked up, so it works with neither HOME
 * nor XDG_DATA_HOME set. Exceptions from either command end as kExitFailure.
 */
#include "app/Citydrive.h"

#include <cstdlib>
#include <exception>
#include <ostream>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/SettingsCommand.h"

namespace app {

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) {
    err << "citydrive: " << parsed.error << " (see citydrive --help)\n";
    return kExitUsage;
  }
  const CommandLine& options = parsed.options;
  if (options.mode == CommandLine::Mode::Help) {
    out << HelpText();
    return 0;
  }
  std::string dataDir = options.dataDir;
  // Empty means that --data-dir was not given, since the parser refuses an empty value for it.
  if (dataDir.empty()) {
    std::optional<std::string> found = DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!found) {
      err << "citydrive: no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir DIR\n";
      return kExitUsage;
    }
    dataDir = *found;
  }
  try {
    if (options.mode == CommandLine::Mode::Settings) return SettingsCommand(dataDir, options.clear, out, err);
    return Play(options, dataDir, out, err);
  } catch (const std::exception& e) {
    // A last line of defence: a fault anywhere still ends with one clear line, not an abort.
    err << "citydrive: internal error: " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace app
