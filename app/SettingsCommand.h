#pragma once
// `citydrive settings [--data-dir DIR] [--clear]`: shows the stored settings as
// JSON, or deletes the data a run leaves behind, as clearing an app's data would.
#include <iosfwd>
#include <string>

namespace app {

/// Returns the exit status; the JSON or the removed files go to `out`, failures to `err`.
int SettingsCommand(const std::string& dataDir, bool clear, std::ostream& out, std::ostream& err);

}  // namespace app
