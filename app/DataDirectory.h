#pragma once
// The files of a data directory: the stored settings (with SQLite's side files and
// copies moved aside as corrupt), the analytics journal and the engine log.
#include <string>
#include <string_view>

namespace app {

class DataDirectory {
 public:
  explicit DataDirectory(std::string dir) : dir_(std::move(dir)) {}

  const std::string& path() const { return dir_; }
  std::string settings() const { return dir_ + "/settings.db"; }
  std::string journal() const { return dir_ + "/journal.jsonl"; }
  std::string log() const { return dir_ + "/citydrive.log"; }

  /// A file name of this directory's own: the store's files, the journal or the log.
  static bool Owns(std::string_view fileName);
  /// `path`, however it is spelt (".", "..", a link), is the store or one of its side files:
  /// a log or journal written there would ruin it.
  bool IsStore(const std::string& path) const;

 private:
  std::string dir_;
};

}  // namespace app
