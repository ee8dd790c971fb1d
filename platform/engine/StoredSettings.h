#pragma once
// Typed string-keyed settings (int32, float, string). Changes are visible at
// once in memory; Commit writes every change since the last one to an SQLite
// database in one transaction, so a crash loses at most the frame in progress.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Also the database's type column: keep the values.
enum class SettingType : uint8_t { Int = 1, Float = 2, String = 3 };

/// Alternatives in SettingType order.
using SettingValue = std::variant<int32_t, float, std::string>;

struct SettingEntry {
  std::string key;
  SettingValue value;
  SettingType type() const { return static_cast<SettingType>(value.index() + 1); }
};

class StoredSettings {
 public:
  struct OpenResult {
    /// One line naming the path; empty when the store opened.
    std::string error;
    /// Where a corrupt database was moved before starting fresh; empty if none was.
    std::string movedAside;
    /// The lock could not be taken for want of a place to take it (a read-only data directory),
    /// not because a running copy holds it.
    bool lockUnavailable = false;
    bool ok() const { return error.empty(); }
  };

  /// An in-memory store without a file.
  StoredSettings();
  /// Commits pending changes.
  ~StoredSettings();
  StoredSettings(StoredSettings&& other) noexcept;
  /// Commits this store's pending changes first.
  StoredSettings& operator=(StoredSettings&& other);
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  /// Opens or creates the database at `dbPath` (and its folder) and, on
  /// success, makes `out` that store. A corrupt database, or a file that is not
  /// one, is moved aside with an error logged and the store starts empty. A
  /// database that another store holds, or that cannot be read and written, is
  /// left untouched: the result carries the error and `out` is unchanged.
  static OpenResult Open(const std::string& dbPath, StoredSettings& out);
  /// Reads the database at `dbPath` without its lock and without writing to it, for a look
  /// where the lock cannot be taken: on success `out` becomes an in-memory copy of its settings.
  static OpenResult ReadWithoutLock(const std::string& dbPath, StoredSettings& out);

  /// Readers return `def` for an absent key or one stored with another type.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  /// A writer replaces the key's value and type.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changes since the last commit in one transaction; nothing to
  /// do without changes. On failure logs one error line (once until a commit
  /// succeeds again), keeps the changes for the next commit and returns false.
  bool Commit();
  bool Save() { return Commit(); }

  /// Every key with its value, sorted by key bytes.
  std::vector<SettingEntry> Entries() const;
  /// The database path; empty for an in-memory store.
  const std::string& Path() const;

 private:
  struct Slot {
    SettingValue value;
    bool live = false;   // false: deleted, and the deletion is not committed yet
    bool dirty = false;  // listed in dirty_
  };
  using Map = std::map<std::string, Slot, std::less<>>;
  struct Database;

  const Slot* Find(std::string_view key) const;
  template <typename T, typename In>
  void Put(std::string_view key, const In& value);
  void MarkDirty(Map::iterator it);

  std::unique_ptr<Database> db_;
  Map values_;
  std::vector<Map::iterator> dirty_;
  bool clearAll_ = false;
};

}  // namespace engine
