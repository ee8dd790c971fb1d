/*
 * Keeps typed settings in memory and saves changes to an SQLite file in one transaction per
 * Commit. Getters read only the map; setters and deletions change it and queue the entry in
 * dirty_, whose iterators must stay valid until Commit has written them. Open takes a lock file
 * first, then checks and loads the database, and sets a corrupt one aside to start afresh.
 * ReadWithoutLock loads a copy that has no database attached. A store with no database works the
 * same but commits to memory alone.
 */
#include "platform/engine/StoredSettings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};
// quick_check reads every page: cheap for a settings file, so it is skipped only
// for a file that has grown far beyond what settings need.
constexpr std::uintmax_t kQuickCheckMaxBytes = 16u << 20;

// Only Corrupt makes Open move the file aside and try again; Failed leaves the file where it is
// and is reported to the caller.
enum class Outcome { Ok, Corrupt, Failed };

struct Attempt {
  Outcome outcome;
  std::string reason;
};

std::string ErrnoText(int e) { return std::generic_category().message(e); }

// SQLite's check reports span lines; an error must stay one line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
// SQLITE_CORRUPT.
bool IsCorruption(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// The reset makes the statement ready for its next use and ends its hold on the database. Its
// return value is dropped because it would only repeat the step's error.
int StepAndReset(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  // Asked for after the text, so the size is that of the UTF-8 form just fetched. Using it rather
  // than a terminator keeps strings with embedded zero bytes whole.
  const int size = sqlite3_column_bytes(s, column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// Columns (key, type, value) of a row; nullopt if they do not make a setting.
std::optional<SettingValue> ReadValue(sqlite3_stmt* s) {
  // The type column holds the variant index plus one, as BindValue writes it, so the SettingType
  // values must keep matching the variant's order. The storage class is checked as well, because
  // the value column has no declared type and accepts anything.
  const int storage = sqlite3_column_type(s, 2);
  const int64_t n = storage == SQLITE_INTEGER ? sqlite3_column_int64(s, 2) : 0;
  switch (static_cast<SettingType>(sqlite3_column_int(s, 1))) {
    case SettingType::Int:
      if (storage == SQLITE_INTEGER && n >= std::numeric_limits<int32_t>::min() &&
          n <= std::numeric_limits<int32_t>::max())
        return SettingValue(std::in_place_type<int32_t>, static_cast<int32_t>(n));
      break;
    case SettingType::Float:
      // The integer is the float's 32-bit pattern, not its numeric value: 1.0f is stored as
      // 1065353216, which is 0x3F800000. Anything outside the unsigned 32-bit range can't be such
      // a pattern.
      if (storage == SQLITE_INTEGER && n >= 0 && n <= std::numeric_limits<uint32_t>::max())
        return SettingValue(std::in_place_type<float>, std::bit_cast<float>(static_cast<uint32_t>(n)));
      break;
    case SettingType::String:
      if (storage == SQLITE_TEXT) return SettingValue(std::in_place_type<std::string>, ColumnText(s, 2));
      break;
  }
  return std::nullopt;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Links are not followed, so a dangling link counts as taken, and so does a path whose status
// can't be read.
bool Taken(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Renames the database and its side files to PATH.corrupt-STAMP-N, the first N
// whose files are all free, so an earlier one is never overwritten.
bool MoveAside(const std::string& path, std::string& target, std::string& error) {
  constexpr int kMaxPerSecond = 1000;
  const std::string stem = path + ".corrupt-" + UtcStamp() + "-";
  bool free = false;
  // A candidate counts as free only if its side file names are free too. Two moves within the same
  // second thus end in -1 and -2.
  for (int n = 1; !free && n <= kMaxPerSecond; ++n) {
    target = stem + std::to_string(n);
    free = !Taken(target);
    for (const char* suffix : kSideFileSuffixes) free = free && !Taken(target + suffix);
  }
  if (!free) {
    error = "no free name beside it";
    return false;
  }
  std::error_code ec;
  // The first rename that fails stops the remaining ones, and its error is the one returned.
  fs::rename(path, target, ec);
  // A side file left behind would be replayed into the fresh database.
  for (const char* suffix : kSideFileSuffixes)
    if (!ec && Taken(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
  if (ec) error = ec.message();
  return !ec;
}

}  // namespace

// Owns the lock descriptor, the connection and the prepared statements. The connection can be
// closed and reopened while the lock stays held, which Open relies on when it replaces a corrupt
// file.
struct StoredSettings::Database {
  std::string path;
  int lockFd = -1;
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  // True from a failed save until the next successful one, so that repeated retries log a single
  // error.
  bool failing = false;

  ~Database() {
    // The database is closed before the lock is released, so another copy can't get in while
    // closing still writes to the file.
    Disconnect();
    if (lockFd >= 0) ::close(lockFd);
  }

  std::string LastError() const { return OneLine(sqlite3_errmsg(db)); }

  void Disconnect() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has any.
    // Finalizing or closing null does nothing, so this may be called repeatedly or before any
    // connection was opened.
    for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
  }

  Attempt Failure(int rc) const {
    return {IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed, LastError()};
  }

  // Runs `sql`, keeping the first column of its first row in `answer`.
  int Query(const char* sql, std::string& answer) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) answer = ColumnText(s, 0);
      // A row and an empty result both count as success; with no row, `answer` keeps what it held
      // before.
      rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(s);
    return rc;
  }

  int Prepare(const char* sql, sqlite3_stmt*& s) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  }

  Attempt Load(Map& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    // rc is put back to SQLITE_OK after each row to keep the loop going. A failed prepare skips
    // the loop, and a failed step ends it with the error code still in rc.
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
      rc = SQLITE_OK;
      std::string key = ColumnText(select, 0);
      if (std::optional<SettingValue> value = ReadValue(select))
        values.insert_or_assign(std::move(key), Slot{std::move(*value), true, false});
      else
        Log::Warning("stored setting \"" + key + "\" in " + path + " has an unreadable value and is ignored");
    }
    sqlite3_finalize(select);
    // Only SQLITE_DONE means that every row was visited. On any other code the map may be partly
    // filled, and callers clear it before trying again.
    if (rc != SQLITE_DONE) return Failure(rc);
    return {Outcome::Ok, {}};
  }

  // Opens, checks, configures and loads in that order, then prepares the write statements. Any
  // early return leaves the handle open for Disconnect, with checkpoint on close still turned off,
  // so a corrupt file's log isn't folded into it before both are moved aside.
  Attempt Connect(Map& values) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Failure(rc);
    // A file that may be corrupt must not be written before it has been checked.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::error_code ec;
    // The limit is 16 MiB. A larger file, or one whose size can't be read, gets only a count over
    // the schema table, which still makes SQLite read the header and schema.
    const bool small = fs::file_size(path, ec) <= kQuickCheckMaxBytes && !ec;
    std::string answer;
    rc = Query(small ? "PRAGMA quick_check" : "SELECT count(*) FROM sqlite_schema", answer);
    if (rc != SQLITE_OK) return Failure(rc);
    if (small && answer != "ok") return {Outcome::Corrupt, OneLine(answer)};

    if ((rc = Query("PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) return Failure(rc);
    if (answer != "wal")
      Log::Warning("stored settings cannot use write-ahead logging on " + path + " (journal mode " + answer + ")");
    for (const char* sql : {"PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS settings("
                            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"})
      if ((rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return Failure(rc);

    // Must follow the table's creation, so that a new database loads as empty instead of failing
    // on a missing table.
    if (Attempt loaded = Load(values); loaded.outcome != Outcome::Ok) return loaded;

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"BEGIN IMMEDIATE", &begin},
        {"COMMIT", &commit},
        {"ROLLBACK", &rollback},
        {"INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", &upsert},
        {"DELETE FROM settings WHERE key = ?1", &erase},
        {"DELETE FROM settings", &eraseAll},
    };
    for (const auto& [sql, s] : statements)
      if ((rc = Prepare(sql, *s)) != SQLITE_OK) return Failure(rc);

    // The file has passed its checks, so closing may again fold the write-ahead log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {Outcome::Ok, {}};
  }

  // A float is stored as its bit pattern: SQLite would turn a NaN into NULL.
  void BindValue(const SettingValue& value) {
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()) + 1);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(*f));
    } else {
      const std::string& text = std::get<std::string>(value);
      // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because Write
      // steps the statement before the map entry can change.
      sqlite3_bind_text64(upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }

  // Every step runs only if the one before returned SQLITE_DONE, so the changes are committed
  // together or not at all. The table is emptied before the dirty entries are written, so that
  // values set after DeleteAll survive.
  bool Write(bool clearAll, const std::vector<Map::iterator>& dirty) {
    int rc = StepAndReset(begin);
    if (rc == SQLITE_DONE && clearAll) rc = StepAndReset(eraseAll);
    for (auto it = dirty.begin(); rc == SQLITE_DONE && it != dirty.end(); ++it) {
      const auto& [key, slot] = **it;
      sqlite3_stmt* s = slot.live ? upsert : erase;
      sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      if (slot.live) BindValue(slot.value);
      rc = StepAndReset(s);
    }
    if (rc == SQLITE_DONE) rc = StepAndReset(commit);
    if (rc == SQLITE_DONE) {
      failing = false;
      return true;
    }
    // Read before the rollback, which would replace the connection's error message.
    const std::string why = LastError();
    // Autocommit is on when no transaction is open, either because BEGIN itself failed or because
    // SQLite already rolled back; a rollback would then be an error.
    if (!sqlite3_get_autocommit(db)) StepAndReset(rollback);
    if (!failing)
      Log::Error("stored settings could not be saved to " + path + " (" + why +
                 "); the values are kept in memory and saving is retried");
    failing = true;
    return false;
  }
};

StoredSettings::StoredSettings() = default;

// Pending changes are saved here while db_ still exists, since members are destroyed only after
// this body.
StoredSettings::~StoredSettings() { Commit(); }

StoredSettings::StoredSettings(StoredSettings&& other) noexcept
    : db_(std::move(other.db_)),
      values_(std::move(other.values_)),
      dirty_(std::move(other.dirty_)),
      clearAll_(std::exchange(other.clearAll_, false)) {
  // A moved-from container has an unspecified content, so both are emptied; the source then has
  // nothing to commit when it is destroyed.
  other.values_.clear();
  other.dirty_.clear();
}

StoredSettings& StoredSettings::operator=(StoredSettings&& other) {
  if (this == &other) return *this;
  // This store's own pending changes go to its old database before that is replaced.
  Commit();
  db_ = std::move(other.db_);
  // Swapping keeps the iterators in dirty_ valid for the map they now belong to.
  values_.clear();
  values_.swap(other.values_);
  dirty_.clear();
  dirty_.swap(other.dirty_);
  clearAll_ = std::exchange(other.clearAll_, false);
  return *this;
}

// `out` is assigned only at the end, so a failed open leaves it as it was. Every failure after the
// lock is taken destroys `db`, which releases the lock.
StoredSettings::OpenResult StoredSettings::Open(const std::string& dbPath, StoredSettings& out) {
  OpenResult result;
  auto fail = [&result](std::string error) {
    result.error = std::move(error);
    return result;
  };
  const fs::path file(dbPath);
  std::error_code ec;
  // create_directories also returns false when the folder already exists, so the error code
  // decides.
  if (file.has_parent_path() && !fs::create_directories(file.parent_path(), ec) && ec)
    return fail("stored settings folder cannot be created: " + file.parent_path().string() + " (" + ec.message() +
                ")");
  const fs::file_status status = fs::status(file, ec);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) return fail("stored settings path is not a file: " + dbPath);

  auto db = std::make_unique<Database>();
  db->path = dbPath;
  // An exclusive flock on a side file marks the running copy: the kernel drops it
  // when the process dies, even by SIGKILL, and it excludes a second store in the
  // same process too, before the database itself is touched.
  const std::string lockPath = dbPath + ".lock";
  db->lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (db->lockFd < 0 || ::flock(db->lockFd, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means that someone holds the lock. Other failures mean that locking itself
    // didn't work, which lockUnavailable tells the caller apart.
    if (db->lockFd >= 0 && errno == EWOULDBLOCK)
      return fail("stored settings are locked by another running copy of the game: " + dbPath);
    result.lockUnavailable = true;
    return fail("stored settings cannot be locked: " + lockPath + " (" + ErrnoText(errno) + ")");
  }
  if (exists) {
    // SQLite would quietly open a write-protected file read-only, so write access is tried here
    // first. The descriptor is closed before SQLite opens the file, because closing one drops the
    // process's POSIX locks on it.
    const int fd = ::open(dbPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
      return fail("stored settings cannot be opened for reading and writing: " + dbPath + " (" + ErrnoText(errno) +
                  ")");
    ::close(fd);
  }

  StoredSettings store;
  Attempt attempt = db->Connect(store.values_);
  if (attempt.outcome == Outcome::Corrupt) {
    // The connection must be closed before its files are renamed. The lock is kept, so no other
    // copy can create a database in the gap.
    db->Disconnect();
    store.values_.clear();
    std::string moveError;
    if (!MoveAside(dbPath, result.movedAside, moveError))
      return fail("stored settings database " + dbPath + " is corrupt (" + attempt.reason +
                  ") and cannot be moved aside: " + moveError);
    Log::Error("stored settings database " + dbPath + " is corrupt (" + attempt.reason + "); moved it to " +
               result.movedAside + " and starting with empty settings");
    // Tried once more only; if the new file also fails, whatever the outcome, the next check
    // reports it.
    attempt = db->Connect(store.values_);
  }
  if (attempt.outcome != Outcome::Ok) return fail("stored settings cannot be opened: " + dbPath + " (" + attempt.reason + ")");
  store.db_ = std::move(db);
  out = std::move(store);
  return result;
}

StoredSettings::OpenResult StoredSettings::ReadWithoutLock(const std::string& dbPath, StoredSettings& out) {
  // A database in write-ahead mode is read through its shared-memory file, which a read-only
  // place may lack and not let SQLite create; then the file alone is read, as it stands.
  std::string uri = "file:";
  for (const char c : dbPath) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      // These three characters have a meaning of their own in an SQLite URI, so they are
      // percent-encoded: "a#b" becomes "a%23b".
      uri += {'%', kHex[static_cast<unsigned char>(c) >> 4], kHex[c & 0xf]};
    } else {
      uri += c;
    }
  }
  Database db;
  db.path = dbPath;
  StoredSettings store;
  Attempt attempt{Outcome::Failed, "not opened"};
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    // sqlite3_open_v2 can hand back a handle even when it fails, so the previous try is closed
    // first; rows it had loaded are dropped too.
    db.Disconnect();
    store.values_.clear();
    const int rc = sqlite3_open_v2((uri + mode).c_str(), &db.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    attempt = rc == SQLITE_OK ? db.Load(store.values_) : db.Failure(rc);
    if (attempt.outcome == Outcome::Ok) break;
  }
  OpenResult result;
  if (attempt.outcome != Outcome::Ok) {
    result.error = "stored settings cannot be read: " + dbPath + " (" + attempt.reason + ")";
    return result;
  }
  // db_ was never set in `store`, so later changes to the result reach no file.
  out = std::move(store);
  return result;
}

// Hides deleted keys, which stay in the map with live false until Commit has removed them from the
// database.
const StoredSettings::Slot* StoredSettings::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second.live ? &it->second : nullptr;
}

// Types aren't converted: a key held as a float gives `def` here, just as a missing key does.
int32_t StoredSettings::GetInt(std::string_view key, int32_t def) const {
  const Slot* slot = Find(key);
  const auto* value = slot ? std::get_if<int32_t>(&slot->value) : nullptr;
  return value ? *value : def;
}

float StoredSettings::GetFloat(std::string_view key, float def) const {
  const Slot* slot = Find(key);
  const auto* value = slot ? std::get_if<float>(&slot->value) : nullptr;
  return value ? *value : def;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view def) const {
  const Slot* slot = Find(key);
  const auto* value = slot ? std::get_if<std::string>(&slot->value) : nullptr;
  return value ? *value : std::string(def);
}

namespace {
// Bit equality, so that rewriting a NaN or turning 0 into -0 is seen correctly.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(int32_t a, int32_t b) { return a == b; }
bool Same(const std::string& a, std::string_view b) { return a == b; }
}  // namespace

// Writes into the existing slot when the type matches and switches the variant's type otherwise. A
// deleted key set back to its old value is not taken as unchanged, because its slot is no longer
// live, so the pending deletion turns into a write.
template <typename T, typename In>
void StoredSettings::Put(std::string_view key, const In& value) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Slot{}).first;
  Slot& slot = it->second;
  T* held = std::get_if<T>(&slot.value);
  // Games rewrite unchanged values every frame; they need no database write.
  if (slot.live && held && Same(*held, value)) return;
  if (held)
    *held = value;  // a string keeps its capacity
  else
    slot.value.template emplace<T>(value);
  slot.live = true;
  MarkDirty(it);
}

void StoredSettings::SetInt(std::string_view key, int32_t value) { Put<int32_t>(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Put<float>(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Put<std::string>(key, value); }

bool StoredSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void StoredSettings::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->second.live) return;
  // The entry stays in the map so that Commit still has its key for the DELETE, and iterators in
  // dirty_ remain valid.
  it->second.live = false;
  MarkDirty(it);
}

void StoredSettings::DeleteAll() {
  values_.clear();
  // dirty_ points into the map just cleared, so it must be emptied too. Deletions queued earlier
  // aren't lost, since clearAll_ empties the whole table.
  dirty_.clear();
  clearAll_ = true;
}

// The flag keeps an entry in dirty_ once at most. Setting a key twice and then deleting it queues
// one entry, which Write turns into a single DELETE because it looks at the final state.
void StoredSettings::MarkDirty(Map::iterator it) {
  if (it->second.dirty) return;
  it->second.dirty = true;
  dirty_.push_back(it);
}

bool StoredSettings::Commit() {
  if (dirty_.empty() && !clearAll_) return true;
  // On failure dirty_ and clearAll_ are left untouched, so the next Commit tries the same changes
  // again.
  if (db_ && !db_->Write(clearAll_, dirty_)) return false;
  // Deleted entries leave the map only now, after the write. Each is listed once, so erasing it
  // invalidates no iterator still to be visited.
  for (const Map::iterator it : dirty_) {
    if (it->second.live)
      it->second.dirty = false;
    else
      values_.erase(it);
  }
  dirty_.clear();
  clearAll_ = false;
  return true;
}

std::vector<SettingEntry> StoredSettings::Entries() const {
  std::vector<SettingEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, slot] : values_)
    if (slot.live) entries.push_back({key, slot.value});
  return entries;
}

const std::string& StoredSettings::Path() const {
  static const std::string kInMemory;
  return db_ ? db_->path : kInMemory;
}

}  // namespace engine
