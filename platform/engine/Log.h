#pragma once
// The engine log: log, warning and error lines to the console, a file and an
// in-memory capture that tests and scenario expectations read.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : uint8_t { Log, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Log, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  /// Console output on or off (headless runs print, tests usually do not).
  static void SetConsole(bool on);
  /// Also appends every line to `path`; an empty path closes the file. Returns false if it cannot be opened.
  static bool SetFile(const std::string& path);
  /// Every line written since the last Clear, in order, while the capture is on.
  static const std::vector<LogRecord>& Records();
  /// Keeps lines for Records (on by default); off drops the kept ones, so a long session does not grow.
  static void SetCapture(bool on);
  static void ClearRecords();
  /// True if some record contains `needle`.
  static bool Contains(std::string_view needle);
  /// The line as the console and file show it ("warning: " and "error: " prefixes).
  static std::string Format(const LogRecord& r);
};

}  // namespace engine
