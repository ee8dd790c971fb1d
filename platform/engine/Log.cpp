/*
 * Write is the single path for a line, sending it to whichever sinks are on: standard output, a
 * file and the in-memory records. The switches and sinks sit in one state that all the static
 * methods share.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
  bool console = false;
  bool capture = true;
  std::ofstream file;
  std::string path;
  bool fileFailed = false;
  std::vector<LogRecord> records;
};
// Built on first use, so logging works even during another file's static initialisation.
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

std::string Log::Format(const LogRecord& r) {
  switch (r.level) {
    case LogLevel::Warning: return "warning: " + r.text;
    case LogLevel::Error: return "error: " + r.text;
    case LogLevel::Log: break;
  }
  return r.text;
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = state();
  LogRecord record{level, std::string(text)};
  // The prefix goes only to the console and file; records keep the raw text, so Contains does not
  // match an added "warning: ".
  if (s.console || s.file.is_open()) {
    std::string line = Format(record);
    line += '\n';
    if (s.console) std::fwrite(line.data(), 1, line.size(), stdout);
    if (s.file.is_open()) {
      s.file << line << std::flush;
      if (!s.file && !s.fileFailed) {
        // Once, on standard error: the log cannot report its own full disk.
        s.fileFailed = true;
        const std::string note = "error: the log file could not be written: " + s.path + "\n";
        std::fwrite(note.data(), 1, note.size(), stderr);
      }
    }
  }
  if (s.capture) s.records.push_back(std::move(record));
}

void Log::SetCapture(bool on) {
  LogState& s = state();
  s.capture = on;
  if (!on) {
    // Clearing alone keeps the vector's capacity, hence the request to shrink it.
    s.records.clear();
    s.records.shrink_to_fit();
  }
}

void Log::SetConsole(bool on) { state().console = on; }

bool Log::SetFile(const std::string& path) {
  LogState& s = state();
  if (s.file.is_open()) s.file.close();
  // Drops error bits left by the previous file; resetting fileFailed below allows one new notice
  // for the new path.
  s.file.clear();
  s.path = path;
  s.fileFailed = false;
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

const std::vector<LogRecord>& Log::Records() { return state().records; }
void Log::ClearRecords() { state().records.clear(); }

bool Log::Contains(std::string_view needle) {
  for (const LogRecord& r : state().records)
    if (r.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace engine
