/*
 * Stamps analytics events with engine time, writes each as one JSON line if a file is open and,
 * unless told not to, keeps them in memory for lookups. Writers reach the journal through Current,
 * which falls back to an in-memory one, so events can be appended before a journal is installed.
 */
#include "platform/services/AnalyticsJournal.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity; the same spelling as the settings dump.
Json NumberJson(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  return d;
}

Json ValueJson(const AnalyticsValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  return NumberJson(std::get<double>(v));
}

AnalyticsJournal*& Installed() {
  static AnalyticsJournal* installed = nullptr;
  return installed;
}

}  // namespace

bool AnalyticsJournal::Open(const std::string& path, std::string& error) {
  // Opened in a local first, so a failed open leaves the file in use as it was.
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (!file.is_open()) {
    error = "analytics journal cannot be opened: " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  file_ = std::move(file);
  path_ = path;
  writeFailed_ = false;
  return true;
}

void AnalyticsJournal::Append(JournalEntry entry) {
  entry.time = Engine::Exists() ? Engine::Get().time().unscaledTime : 0;
  entry.frame = Engine::Exists() ? Engine::Get().time().frameCount : 0;
  if (file_.is_open()) {
    file_ << ToJsonLine(entry) << '\n' << std::flush;
    // A failed stream stays failed, so later lines go unwritten until Open replaces it; keeping
    // entries in memory does not depend on it.
    if (!file_ && !writeFailed_) {
      // Once: a full disk must not flood the log.
      Log::Error("analytics journal could not be written to " + path_);
      writeFailed_ = true;
    }
  }
  if (keep_) entries_.push_back(std::move(entry));
}

void AnalyticsJournal::SetKeepEntries(bool on) {
  keep_ = on;
  if (!on) {
    entries_.clear();
    // clear alone would hold on to the capacity.
    entries_.shrink_to_fit();
  }
}

std::optional<size_t> AnalyticsJournal::FindEvent(std::string_view name, size_t fromIndex) const {
  for (size_t i = fromIndex; i < entries_.size(); ++i)
    if (entries_[i].name == name) return i;
  return std::nullopt;
}

std::string AnalyticsJournal::ToJsonLine(const JournalEntry& entry) {
  Json params = Json::array();
  // Name and value go in as pairs in an array, since an object could not keep two parameters of
  // the same name.
  for (const AnalyticsParam& p : entry.params) params.push_back(Json::array({p.name, ValueJson(p.value)}));
  Json line{{"t", NumberJson(entry.time)}, {"frame", entry.frame},       {"sink", entry.service},
            {"name", entry.name},            {"params", std::move(params)}, {"kept", entry.kept},
            {"dropped", entry.dropped}};
  // The game may send any bytes; the journal stays valid UTF-8.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Events appended to the fallback stay there; installing a journal does not move them.
AnalyticsJournal& AnalyticsJournal::Current() {
  static AnalyticsJournal fallback;
  AnalyticsJournal* installed = Installed();
  return installed ? *installed : fallback;
}

void AnalyticsJournal::SetCurrent(AnalyticsJournal* journal) { Installed() = journal; }

}  // namespace engine
