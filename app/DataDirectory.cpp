#include "app/DataDirectory.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDatabase = "settings.db";

// The database's own side files, the lock of a running copy and copies moved aside as corrupt.
bool BelongsToDatabase(std::string_view file) {
  if (!file.starts_with(kDatabase)) return false;
  const std::string_view rest = file.substr(kDatabase.size());
  return rest.empty() || rest == "-wal" || rest == "-shm" || rest == "-journal" || rest == ".lock" ||
         rest.starts_with(".corrupt-");
}

}  // namespace

bool DataDirectory::Owns(std::string_view fileName) {
  return BelongsToDatabase(fileName) || fileName == "journal.jsonl" || fileName == "citydrive.log";
}

bool DataDirectory::IsStore(const std::string& path) const {
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return false;
  const fs::path dir = fs::weakly_canonical(fs::absolute(dir_, ec), ec);
  if (ec) return false;
  if (file.parent_path() == dir && BelongsToDatabase(file.filename().string())) return true;
  // A hard link to the database has a name of its own.
  return fs::equivalent(file, settings(), ec);
}

}  // namespace app
