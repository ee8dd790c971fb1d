#pragma once
// Executes a parsed scenario script against the engine: UI and input commands act
// between frames, waits and expectations run frames on the headless clock.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScenarioScript.h"
#include "platform/window/UiInput.h"

namespace engine {
class AnalyticsJournal;
}

namespace app {

class HeadlessRun;

class ScriptRunner {
 public:
  /// Expectations look at log records from `firstLogRecord` and at every journal entry.
  ScriptRunner(HeadlessRun& run, const engine::AnalyticsJournal& journal, size_t firstLogRecord);

  /// Runs the commands until they end, `quit`, or the run is over. Returns "" on
  /// success, else "script line N: ..." for the command that failed.
  std::string Run(const std::vector<ScriptCommand>& commands);

  /// The commands are the program's own (the demo): a failure reads "NAME: ..." instead of
  /// naming a line of a script the user never wrote. Empty: the user's script.
  void setBuiltIn(std::string name) { builtIn_ = std::move(name); }

  /// Where `list-controls` writes; without it, to the engine log.
  void setListing(std::ostream* out) { listing_ = out; }

  /// The script ended with `quit` (a window plays on after a script that did not).
  bool quit() const { return quit_; }

 private:
  struct Executor;

  HeadlessRun& run_;
  const engine::AnalyticsJournal& journal_;
  // Expectations search after the last match: one point in the log, one in the journal.
  size_t logPoint_;
  size_t eventPoint_ = 0;
  bool quit_ = false;
  std::ostream* listing_ = nullptr;
  std::string builtIn_;
  // `pointer` commands reach the UI through it, as the window's pointer does.
  window::UiInput touch_;
};

}  // namespace app
