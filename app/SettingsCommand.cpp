#include "app/SettingsCommand.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsJson.h"
#include "platform/engine/StoredSettings.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DataFiles(const std::string& dataDir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
    if (DataDirectory::Owns(it->path().filename().string())) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int SettingsCommand(const std::string& dataDir, bool clear, std::ostream& out, std::ostream& err) {
  const std::string dbPath = DataDirectory(dataDir).settings();
  const size_t firstRecord = engine::Log::Records().size();
  engine::StoredSettings settings;
  std::error_code ec;
  if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
    err << "citydrive: the data directory " << dataDir << " is not a directory\n";
    return kExitFailure;
  }
  // Showing the settings of a data directory that has none must not create a database.
  if (fs::exists(dbPath, ec)) {
    // Opening also proves that no running copy holds the database.
    engine::StoredSettings::OpenResult opened = engine::StoredSettings::Open(dbPath, settings);
    const auto& records = engine::Log::Records();
    for (size_t i = firstRecord; i < records.size(); ++i) err << engine::Log::Format(records[i]) << "\n";
    // A read-only data directory has no place for the lock; no running copy can write there either.
    if (!opened.ok() && opened.lockUnavailable && !clear) {
      err << "citydrive: " << opened.error << "; reading the settings without the lock\n";
      opened = engine::StoredSettings::ReadWithoutLock(dbPath, settings);
    }
    if (!opened.ok()) {
      err << "citydrive: " << opened.error << "\n";
      return kExitFailure;
    }
  }
  if (!clear) {
    out << engine::SettingsToJson(settings) << "\n";
    return 0;
  }
  settings = engine::StoredSettings();  // releases the lock before its files go
  const std::vector<fs::path> files = DataFiles(dataDir);
  if (files.empty()) out << "nothing to remove in " << dataDir << "\n";
  for (const fs::path& f : files) {
    fs::remove(f, ec);
    if (ec) {
      err << "citydrive: cannot remove " << f.string() << " (" << ec.message() << ")\n";
      return kExitFailure;
    }
    out << "removed " << f.string() << "\n";
  }
  return 0;
}

}  // namespace app
