#pragma once
// Every analytics event the game sends (Firebase, ByteBrew, AppsFlyer), as it was
// sent and marked with what the real service would keep or drop: one JSON line per
// event in a file beside the stored settings, and kept in memory for tests and the
// scenario runner. Main thread only: sandboxes journal from main-thread deliveries.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParam {
  std::string name;
  AnalyticsValue value;
  bool operator==(const AnalyticsParam&) const = default;
};

struct JournalEntry {
  std::string service;  // the sink: "firebase", "bytebrew", "appsflyer"
  std::string name;
  /// In the order the game passed them, duplicates kept.
  std::vector<AnalyticsParam> params{};
  bool kept = true;
  /// Why the service would drop the event; empty when it is kept (logged, not journaled).
  std::string dropReason{};
  /// Names of the parameters the service would drop, in the order sent.
  std::vector<std::string> dropped{};
  /// Unscaled engine seconds and frame count, stamped by Append, so headless runs journal identical bytes.
  double time = 0;
  int64_t frame = 0;
};

class AnalyticsJournal {
 public:
  /// In memory only, until Open.
  AnalyticsJournal() = default;
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  /// Appends later entries to the file at `path` (created if missing); false with a one-line `error` if it cannot be.
  bool Open(const std::string& path, std::string& error);
  /// Stamps the entry with the engine's unscaled time (0 without an engine), keeps it and writes its line.
  void Append(JournalEntry entry);

  const std::vector<JournalEntry>& Entries() const { return entries_; }
  /// Keeps entries for Entries and FindEvent (on by default); off drops the kept ones, so a
  /// long session only writes the file.
  void SetKeepEntries(bool on);
  /// Index of the first entry at or after `fromIndex` named `name`.
  std::optional<size_t> FindEvent(std::string_view name, size_t fromIndex = 0) const;
  bool HasEvent(std::string_view name, size_t fromIndex = 0) const { return FindEvent(name, fromIndex).has_value(); }

  /// {"t":..,"frame":..,"sink":..,"name":..,"params":[[name,value],..],"kept":..,"dropped":[..]}
  static std::string ToJsonLine(const JournalEntry& entry);

  /// The journal analytics clients write to: the one the app installed, else an in-memory default.
  static AnalyticsJournal& Current();
  /// Installs `journal` (kept by the caller) as the current one; nullptr restores the default.
  static void SetCurrent(AnalyticsJournal* journal);

 private:
  std::vector<JournalEntry> entries_;
  std::string path_;
  std::ofstream file_;
  bool writeFailed_ = false;
  bool keep_ = true;
};

}  // namespace engine
