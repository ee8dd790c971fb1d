/*
 * Exercises the SQLite-backed settings store through its public calls, and looks at its database
 * from outside with raw SQLite, plain file reads and a second process. The storage tests set
 * values, close the store by ending its scope or assigning an empty one over it, then reopen it to
 * see what was kept. Tables of cases drive the value, corruption and unavailable-file tests. The
 * crash test starts this same binary again as a writer, kills it, and compares the file with the
 * frames the writer reported. The last test covers the JSON export, which needs no file.
 */
#include "platform/engine/StoredSettings.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsJson.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::SettingType;
using engine::SettingValue;
using engine::StoredSettings;

// Floats are compared by their bits because == treats -0 and 0 as equal and a NaN as different
// from itself.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same seed gives the same bytes on every run, since the C++ standard fixes the output of
// mt19937.
std::string RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// Looks only at the folder itself, not below it. The result is sorted because a directory iterator
// has no defined order and callers compare whole lists.
std::vector<std::string> CorruptCopies(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

size_t ErrorCount() {
  size_t n = 0;
  for (const engine::LogRecord& r : Log::Records()) n += r.level == LogLevel::Error;
  return n;
}

// Checks with EXPECT because ASSERT does not compile in a function that returns a value. After a
// failed open the caller therefore still goes on with whatever is in s.
StoredSettings OpenOrFail(const std::string& path) {
  StoredSettings s;
  const StoredSettings::OpenResult r = StoredSettings::Open(path, s);
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.movedAside, "");
  EXPECT_EQ(s.Path(), path);
  return s;
}

std::string LockedError(const std::string& path) {
  return "stored settings are locked by another running copy of the game: " + path;
}

// Rows in the file as another reader sees them (0 before the table exists).
int RowsOnDisk(const std::string& path) {
  sqlite3* db = nullptr;
  // Stays -1 when the open, the prepare or the step fails, a number that no expected row count
  // equals.
  int rows = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      rows = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  // SQLite may hand out a handle even when the open failed, so the close runs on both paths; it
  // accepts null.
  sqlite3_close(db);
  return rows;
}

// The error_code overload keeps a missing file from throwing, so a -wal file that does not exist
// counts as 0 bytes.
uintmax_t SizeOrZero(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

class StoredSettingsTest : public ::testing::Test {
 protected:
  // Log records are shared by the whole process, so they are cleared to make the counts in a test
  // its own.
  void SetUp() override { Log::ClearRecords(); }
  testsupport::TempDir dir_;
  // Must be declared after dir_, because members are initialised in order of declaration and this
  // one calls dir_.
  const std::string db_ = dir_.file("citydrive/settings.db");
};

// ---------------------------------------------------------------- values

struct ValueCase {
  std::string key;
  SettingValue value;
};

// Holds the int limits, floats that survive only if their bits are kept, and awkward strings and
// keys. The explicit length 3 in "embeddedNul" keeps the byte after the NUL, which the plain char*
// constructor would drop. The empty key is a key like the others.
const std::vector<ValueCase>& ValueCases() {
  using Limits = std::numeric_limits<float>;
  static const std::vector<ValueCase> cases = {
      {"RewardedWatched3", int32_t{1}},
      {"zero", int32_t{0}},
      {"minusOne", int32_t{-1}},
      {"minInt", std::numeric_limits<int32_t>::min()},
      {"maxInt", std::numeric_limits<int32_t>::max()},
      {"tenth", 0.1f},
      {"negativeZero", -0.0f},
      {"denormMin", Limits::denorm_min()},
      {"max", Limits::max()},
      {"lowest", Limits::lowest()},
      {"infinity", Limits::infinity()},
      {"minusInfinity", -Limits::infinity()},
      {"quietNaNPayload", std::bit_cast<float>(0x7fc12345u)},
      {"signalingNaN", std::bit_cast<float>(0xff800001u)},
      {"emptyString", std::string()},
      {"unicode", std::string("Größe 🚗 車")},
      {"embeddedNul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'x')},
      {"", std::string("the empty key")},
      {"ключ 🔑", int32_t{7}},
  };
  return cases;
}

// None of the cases stores one of these defaults, so a returned default can't be mistaken for a
// stored value.
constexpr int32_t kIntDefault = -424242;
constexpr float kFloatDefault = 12.5f;
const std::string kStringDefault = "fallback";

// The case's own reader returns its value bit for bit; the others their defaults.
void ExpectReads(const StoredSettings& s, const ValueCase& c) {
  // get_if gives null for the two types the case does not hold, so one getter is expected to
  // return the value and the other two their default.
  const auto* i = std::get_if<int32_t>(&c.value);
  const auto* f = std::get_if<float>(&c.value);
  const auto* str = std::get_if<std::string>(&c.value);
  EXPECT_TRUE(s.HasKey(c.key));
  EXPECT_EQ(s.GetInt(c.key, kIntDefault), i ? *i : kIntDefault);
  EXPECT_EQ(Bits(s.GetFloat(c.key, kFloatDefault)), Bits(f ? *f : kFloatDefault));
  EXPECT_EQ(s.GetString(c.key, kStringDefault), str ? *str : kStringDefault);
}

TEST_F(StoredSettingsTest, EveryTypeReadsBackExactlyAndOtherReadersGiveTheirDefault) {
  {
    StoredSettings s = OpenOrFail(db_);
    for (const ValueCase& c : ValueCases()) {
      SCOPED_TRACE("before set, key \"" + c.key + "\"");
      EXPECT_FALSE(s.HasKey(c.key));
      EXPECT_EQ(s.GetInt(c.key), 0);
      EXPECT_EQ(Bits(s.GetFloat(c.key)), Bits(0.f));
      EXPECT_EQ(s.GetString(c.key), "");
      EXPECT_EQ(s.GetInt(c.key, kIntDefault), kIntDefault);
      EXPECT_EQ(s.GetString(c.key, kStringDefault), kStringDefault);
      std::visit([&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) s.SetInt(c.key, v);
        else if constexpr (std::is_same_v<T, float>) s.SetFloat(c.key, v);
        else s.SetString(c.key, v);
      }, c.value);
    }
    // Runs only after every key is set, so it would also notice a later key overwriting an earlier
    // one. The values have not been committed yet at this point.
    for (const ValueCase& c : ValueCases()) {
      SCOPED_TRACE("before commit, key \"" + c.key + "\"");
      ExpectReads(s, c);
    }
  }
  const StoredSettings s = OpenOrFail(db_);
  const std::vector<engine::SettingEntry> entries = s.Entries();
  // Equal counts show that no two keys were merged, for example at the embedded NUL or the empty
  // key, and that no extra rows appeared.
  EXPECT_EQ(entries.size(), ValueCases().size());
  for (const ValueCase& c : ValueCases()) {
    SCOPED_TRACE("after reopen, key \"" + c.key + "\"");
    ExpectReads(s, c);
    const auto e = std::find_if(entries.begin(), entries.end(), [&](const auto& x) { return x.key == c.key; });
    ASSERT_NE(e, entries.end());
    // The variant index is the type, so this fails if a value came back readable but under another
    // type.
    EXPECT_EQ(e->value.index(), c.value.index());
  }
}

TEST_F(StoredSettingsTest, DeletesRetypesAndDeleteAllPersistAcrossReopen) {
  {
    StoredSettings s = OpenOrFail(db_);
    s.SetInt("gone", 1);
    s.SetFloat("readded", 1.5f);
    s.SetString("kept", "yes");
    s.SetInt("retyped", 5);
    ASSERT_TRUE(s.Commit());

    s.DeleteKey("gone");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("gone", 9), 9);
    // Deleting and setting the same key between two commits must leave the later set in the file,
    // not the delete.
    s.DeleteKey("readded");
    s.SetFloat("readded", 2.5f);
    s.SetString("retyped", "now text");
    EXPECT_EQ(s.GetInt("retyped", -1), -1);
    // Deleting an absent key is allowed, and so is deleting one that was set but never committed;
    // neither may leave a row behind.
    s.DeleteKey("never set");
    s.SetInt("added then deleted", 3);
    s.DeleteKey("added then deleted");
  }
  {
    StoredSettings s = OpenOrFail(db_);
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_FALSE(s.HasKey("added then deleted"));
    EXPECT_EQ(s.GetFloat("readded"), 2.5f);
    EXPECT_EQ(s.GetString("kept"), "yes");
    EXPECT_EQ(s.GetString("retyped"), "now text");
    EXPECT_EQ(s.GetInt("retyped", -1), -1);
    // The three are "readded", "kept" and "retyped"; retyping a key replaces its entry instead of
    // adding a second.
    EXPECT_EQ(s.Entries().size(), 3u);

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("kept"));
    EXPECT_TRUE(s.Entries().empty());
    // Set after DeleteAll but written by the same close, so the wipe must reach the file without
    // taking this newer key along.
    s.SetInt("after", 4);
  }
  {
    StoredSettings s = OpenOrFail(db_);
    ASSERT_EQ(s.Entries().size(), 1u);
    EXPECT_EQ(s.GetInt("after"), 4);
    s.DeleteAll();
  }
  EXPECT_TRUE(OpenOrFail(db_).Entries().empty());
}

TEST_F(StoredSettingsTest, ChangesReachTheFileOnCommitSaveAndCloseOnly) {
  {
    StoredSettings s = OpenOrFail(db_);
    s.SetInt("a", 1);
    EXPECT_EQ(RowsOnDisk(db_), 0);
    ASSERT_TRUE(s.Commit());
    EXPECT_EQ(RowsOnDisk(db_), 1);

    // Nothing changed, or only rewritten with the same bits: no transaction at all.
    const uintmax_t wal = SizeOrZero(db_ + "-wal");
    // Guards the comparisons below: commits append to the -wal file, so an unchanged size means no
    // transaction only if the first commit is still in that file.
    ASSERT_GT(wal, 0u);
    EXPECT_TRUE(s.Commit());
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Commit());
    EXPECT_EQ(SizeOrZero(db_ + "-wal"), wal);

    s.SetString("b", "x");
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(RowsOnDisk(db_), 2);
    s.SetFloat("c", 3.f);
    // Still 2 because "c" has only been set; closing the store at the end of the scope writes it,
    // which gives the 3 below.
    EXPECT_EQ(RowsOnDisk(db_), 2);
  }
  EXPECT_EQ(RowsOnDisk(db_), 3);
}

TEST_F(StoredSettingsTest, InMemoryStoreKeepsValuesWithoutAFile) {
  // A store that was never opened has an empty path and keeps its values in memory; its Commit
  // succeeds with nothing to write.
  StoredSettings s;
  EXPECT_EQ(s.Path(), "");
  s.SetInt("a", 1);
  s.SetString("b", "x");
  s.DeleteKey("b");
  EXPECT_TRUE(s.Commit());
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(s.Entries().size(), 1u);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(StoredSettingsTest, FailedCommitLogsOnceKeepsValuesAndSucceedsLater) {
  StoredSettings s = OpenOrFail(db_);
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Commit());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's commits fail until the
  // ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.SetInt("a", 2);
  s.SetString("b", "x");
  s.DeleteKey("missing");
  EXPECT_FALSE(s.Commit());
  EXPECT_FALSE(s.Commit());
  // Two failed commits in a row give one error record, so a game that commits often does not flood
  // its log while the file stays blocked.
  EXPECT_EQ(ErrorCount(), 1u);
  EXPECT_TRUE(Log::Contains("stored settings could not be saved to " + db_));
  EXPECT_EQ(s.GetInt("a"), 2);
  EXPECT_EQ(s.GetString("b"), "x");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The changes from before the failures are still pending, so this commit writes them without
  // their being set again.
  EXPECT_TRUE(s.Commit());
  // Closes the file first, because a store that is still open makes a second open of the same path
  // fail as locked.
  s = StoredSettings();
  const StoredSettings reopened = OpenOrFail(db_);
  EXPECT_EQ(reopened.GetInt("a"), 2);
  EXPECT_EQ(reopened.GetString("b"), "x");
}

// ---------------------------------------------------------------- damaged and unavailable files

TEST_F(StoredSettingsTest, UnreadableRowsAreSkippedWithAWarningAndKeptInTheFile) {
  // The temporary store dies at the end of this statement, which commits the key and closes the
  // file. It also leaves the settings table ready for the raw inserts below.
  OpenOrFail(db_).SetInt("good", 3);
  // Going by these rows, type 1 is an int, 2 a float held as an integer of its bits, and 3 a
  // string. 1099511627776 is 2^40, too wide for 32 bits, and -1 lies below the range of unsigned
  // float bits.
  const char* badRows[] = {
      "('unknown type', 9, 1)",   "('int as text', 1, 'seven')", "('int too wide', 1, 1099511627776)",
      "('float as real', 2, 1.5)", "('float too wide', 2, -1)",   "('string as int', 3, 42)",
      "('null value', 1, NULL)",
  };
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db_.c_str(), &raw), SQLITE_OK);
  for (const char* row : badRows) {
    const std::string sql = std::string("INSERT INTO settings(key, type, value) VALUES") + row;
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << row;
  }
  sqlite3_close(raw);

  Log::ClearRecords();
  {
    StoredSettings s = OpenOrFail(db_);
    ASSERT_EQ(s.Entries().size(), 1u);
    EXPECT_EQ(s.GetInt("good"), 3);
    EXPECT_FALSE(s.HasKey("unknown type"));
    // One warning for each bad row and nothing else, as the log was cleared just before the open.
    EXPECT_EQ(Log::Records().size(), std::size(badRows));
    EXPECT_TRUE(Log::Contains("stored setting \"int too wide\" in " + db_ + " has an unreadable value and is ignored"));
    s.SetString("int as text", "replaced");
  }
  // The seven bad rows and "good" make 8. Setting "int as text" replaces its bad row, while the
  // other six stay as they were.
  EXPECT_EQ(RowsOnDisk(db_), static_cast<int>(1 + std::size(badRows)));
  EXPECT_EQ(OpenOrFail(db_).GetString("int as text"), "replaced");
}

// Writes at least 200,000 bytes of values, so that the database spans many pages and there is
// something to cut or overwrite. The commit happens when s goes out of scope.
void WriteManyKeys(const std::string& path) {
  StoredSettings s = OpenOrFail(path);
  for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
}

// Reads the byte order of SQLite's file header: the bytes 0x10 0x00 give 0x10 << 8 | 0x00 = 4096.
// The cast to uint8_t stops bytes from 0x80 up being sign-extended, and at() throws past the end.
uint32_t BigEndian(const std::string& bytes, size_t at, int size) {
  uint32_t n = 0;
  for (int i = 0; i < size; ++i) n = n << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return n;
}

// Overwrites `count` bytes at `offset` of database page `page` (1-based) with `fill`.
void Scribble(const std::string& path, uint32_t page, size_t offset, size_t count, char fill) {
  std::string bytes = ReadFile(path);
  // The header holds the page size in two bytes at offset 16. With 4096-byte pages, page 4 and
  // offset 64 mean byte 3 * 4096 + 64 = 12352.
  const size_t pageSize = BigEndian(bytes, 16, 2);
  ASSERT_GE(bytes.size(), page * pageSize);
  std::fill_n(bytes.begin() + (page - 1) * pageSize + offset, count, fill);
  WriteFile(path, bytes);
}

struct CorruptCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*make)(const std::string& path);
};

const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const std::string& p) { WriteFile(p, RandomBytes(8192, 1)); }},
    {"text file", [](const std::string& p) { WriteFile(p, "volume=0.8\nname=player\n"); }},
    {"truncated database",
     [](const std::string& p) {
       WriteManyKeys(p);
       // The header and the tree still refer to pages in the half that is cut off.
       fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"scribbled page",
     [](const std::string& p) {
       WriteManyKeys(p);
       Scribble(p, 4, 64, 512, '\xa5');
     }},
    // Reading every row misses this; only a later write would trip over it.
    {"damaged free-page list",
     [](const std::string& p) {
       WriteManyKeys(p);
       {
         // Deleting 1500 of the 2000 keys empties whole pages, which SQLite puts on its free list.
         // The inner scope closes the store so that the main file is up to date when its header is
         // read.
         StoredSettings s = OpenOrFail(p);
         for (int i = 0; i < 1500; ++i) s.DeleteKey("key" + std::to_string(i));
       }
       // Four header bytes at offset 32 give the first trunk page of the free list, or 0 if the
       // list is empty, in which case there would be nothing to damage.
       const uint32_t firstFreeTrunk = BigEndian(ReadFile(p), 32, 4);
       ASSERT_GT(firstFreeTrunk, 0u);
       // The first 8 bytes of a trunk page are the number of the next trunk and the count of free
       // pages it lists; both become 0xffffffff.
       Scribble(p, firstFreeTrunk, 0, 8, '\xff');
     }},
};

TEST_F(StoredSettingsTest, CorruptDatabaseIsMovedAsideWithSideFilesAndStartsFresh) {
  for (const CorruptCase& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const std::string db = dir.file("settings.db");
    std::vector<std::string> moved;
    // The second round corrupts the same path again, so the store has to find a new name and leave
    // the first round's copy in place.
    for (int round = 0; round < 2; ++round) {
      Log::ClearRecords();
      c.make(db);
      const std::string wal = RandomBytes(100, 2 + round);
      // Written after make, which may open and close the store itself and so touch the side file.
      // The seed differs by round, so a mixed-up copy would show.
      WriteFile(db + "-wal", wal);
      const std::string original = ReadFile(db);

      StoredSettings s;
      const StoredSettings::OpenResult r = StoredSettings::Open(db, s);
      ASSERT_TRUE(r.ok()) << r.error;
      ASSERT_NE(r.movedAside, "");
      EXPECT_EQ(ReadFile(r.movedAside), original);
      EXPECT_EQ(ReadFile(r.movedAside + "-wal"), wal);
      EXPECT_EQ(ErrorCount(), 1u);
      EXPECT_TRUE(Log::Contains("stored settings database " + db + " is corrupt ("));
      EXPECT_TRUE(Log::Contains("moved it to " + r.movedAside));
      moved.push_back(r.movedAside);

      EXPECT_TRUE(s.Entries().empty());
      s.SetInt("fresh", round);
      s = StoredSettings();
      // OpenOrFail also expects that nothing is moved aside this time, so the replacement must
      // itself be a sound database.
      EXPECT_EQ(OpenOrFail(db).GetInt("fresh", -1), round);
    }
    EXPECT_NE(moved[0], moved[1]);
    std::vector<std::string> expected = {moved[0], moved[0] + "-wal", moved[1], moved[1] + "-wal"};
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> copies = CorruptCopies(dir.path());
    // SQLite's shared-memory index, made while checking, may move along too.
    std::erase_if(copies, [](const std::string& p) { return p.ends_with("-shm"); });
    EXPECT_EQ(copies, expected);
  }
}

TEST_F(StoredSettingsTest, LockedDatabaseIsRefusedAndLeftUntouched) {
  StoredSettings first = OpenOrFail(db_);
  first.SetInt("a", 1);
  ASSERT_TRUE(first.Commit());
  // Read while the first store is still open, so the committed row may be in the -wal file alone;
  // both files are compared after the refused open.
  const std::string bytes = ReadFile(db_);
  const std::string wal = ReadFile(db_ + "-wal");

  StoredSettings second;
  second.SetInt("mine", 5);
  const StoredSettings::OpenResult r = StoredSettings::Open(db_, second);
  EXPECT_EQ(r.error, LockedError(db_));
  EXPECT_EQ(r.movedAside, "");
  // A refused open leaves the store that was passed in as it was: still without a path and still
  // holding its own value.
  EXPECT_EQ(second.Path(), "");
  EXPECT_EQ(second.GetInt("mine"), 5);
  EXPECT_EQ(ReadFile(db_), bytes);
  EXPECT_EQ(ReadFile(db_ + "-wal"), wal);
  EXPECT_TRUE(CorruptCopies(dir_.path() / "citydrive").empty());
  // The refusal is reported through the result only; no error is logged for it.
  EXPECT_EQ(ErrorCount(), 0u);

  first = StoredSettings();
  EXPECT_EQ(OpenOrFail(db_).GetInt("a"), 1);
}

struct UnavailableCase {
  const char* name;
  bool needsNonRoot;  // root reads any file
  void (*make)(const std::string& path);
  // The message must go on with the path directly after this text.
  const char* errorStart;
};

const UnavailableCase kUnavailableCases[] = {
    {"a folder in its place", false, [](const std::string& p) { fs::create_directories(p); },
     "stored settings path is not a file: "},
    {"no read permission", true,
     [](const std::string& p) {
       WriteManyKeys(p);
       fs::permissions(p, fs::perms::none);
     },
     "stored settings cannot be opened for reading and writing: "},
    {"read-only file", true,
     [](const std::string& p) {
       WriteManyKeys(p);
       fs::permissions(p, fs::perms::owner_read);
     },
     "stored settings cannot be opened for reading and writing: "},
};

TEST_F(StoredSettingsTest, UnreadableDatabaseIsRefusedAndLeftUntouched) {
  for (const UnavailableCase& c : kUnavailableCases) {
    SCOPED_TRACE(c.name);
    // Root ignores permission bits, so the open would succeed and the case would prove nothing.
    if (c.needsNonRoot && geteuid() == 0) {
      std::cout << "[ skipped  ] case \"" << c.name << "\": running as root\n";
      continue;
    }
    testsupport::TempDir dir;
    const std::string db = dir.file("settings.db");
    c.make(db);
    const fs::file_status status = fs::status(db);
    const fs::file_time_type written = fs::last_write_time(db);
    const uintmax_t size = SizeOrZero(db);

    StoredSettings s;
    const StoredSettings::OpenResult r = StoredSettings::Open(db, s);
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with this text.
    EXPECT_EQ(r.error.rfind(c.errorStart + db, 0), 0u) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
    EXPECT_EQ(s.Path(), "");
    EXPECT_EQ(fs::status(db).type(), status.type());
    EXPECT_EQ(fs::status(db).permissions(), status.permissions());
    EXPECT_EQ(fs::last_write_time(db), written);
    EXPECT_EQ(SizeOrZero(db), size);
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
    // Comes after all the comparisons, since it changes the permissions; without it the row count
    // below could not open the file.
    fs::permissions(db, fs::perms::owner_all);
    if (fs::is_regular_file(status)) {
      EXPECT_EQ(RowsOnDisk(db), 2000);
    }
  }
}

// ---------------------------------------------------------------- crash

constexpr char kCrashChildEnv[] = "CD_SETTINGS_CRASH_CHILD";
// Setting this to the seed printed by a failed run repeats its kill frames and delays, though not
// the exact timing of the processes.
constexpr char kSeedEnv[] = "CD_SETTINGS_CRASH_SEED";
// Far above the highest frame the test kills after, 400, yet finite, so that a writer nobody kills
// still comes to an end.
constexpr int kMaxChildFrames = 100000;

// The product is taken unsigned because signed overflow is undefined. An odd factor gives a
// different value for each f.
int32_t IntOf(int f) { return static_cast<int32_t>(static_cast<uint32_t>(f) * 2654435761u); }
// The + 1 makes frame 0 the smallest denormal instead of 0.f, the value a missing key reads as.
// Other frames may come out as NaN, so results are compared by bits.
float FloatOf(int f) { return std::bit_cast<float>(static_cast<uint32_t>(f) * 2246822519u + 1u); }
// The text varies in length with f: frame 7 gets no tick, frame 8 gets one and frame 13 gets six.
std::string TextOf(int f) {
  std::string text = "frame " + std::to_string(f);
  for (int i = 0; i < f % 7; ++i) text += " ✓";
  return text;
}
std::string FrameKey(int f, char kind) { return "frame" + std::to_string(f) + "." + kind; }

// Mixes three new keys, one that is rewritten and one that is set on even frames and deleted on
// odd ones, so a commit that was only partly applied shows up in at least one of them.
void WriteFrame(StoredSettings& s, int f) {
  s.SetInt(FrameKey(f, 'i'), IntOf(f));
  s.SetFloat(FrameKey(f, 'f'), FloatOf(f));
  s.SetString(FrameKey(f, 's'), TextOf(f));
  s.SetInt("last", f);
  if (f % 2 == 0)
    s.SetString("even", TextOf(f));
  else
    s.DeleteKey("even");
}

// Empty if frame f's keys read back exactly.
std::string FrameMismatch(const StoredSettings& s, int f) {
  std::ostringstream out;
  // Missing keys are looked for separately, because IntOf(0) is 0, just what GetInt returns for a
  // key that isn't there.
  for (char kind : {'i', 'f', 's'})
    if (!s.HasKey(FrameKey(f, kind))) out << FrameKey(f, kind) << " is missing; ";
  if (s.GetInt(FrameKey(f, 'i')) != IntOf(f)) out << "int of frame " << f << " is " << s.GetInt(FrameKey(f, 'i')) << "; ";
  if (Bits(s.GetFloat(FrameKey(f, 'f'))) != Bits(FloatOf(f)))
    out << "float bits of frame " << f << " are " << Bits(s.GetFloat(FrameKey(f, 'f'))) << "; ";
  if (s.GetString(FrameKey(f, 's')) != TextOf(f)) out << "string of frame " << f << " is " << s.GetString(FrameKey(f, 's'));
  return out.str();
}

// The process the crash test kills: writes frames and reports each committed one on stdout.
[[noreturn]] void RunCrashChild(const char* db) {
  // Makes Linux kill the writer when its parent dies, so that an aborted test run leaves no
  // process holding the database.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  StoredSettings s;
  if (!StoredSettings::Open(db, s).ok()) _exit(2);
  for (int f = 0; f < kMaxChildFrames; ++f) {
    WriteFrame(s, f);
    if (!s.Commit()) _exit(3);
    // Reported only after the commit succeeded, since the test takes a reported frame as a promise
    // that it is in the file. The separate exit codes tell which step failed, and _exit skips the
    // destructors and exit handlers.
    if (!testsupport::WriteInt(f)) _exit(4);
  }
  _exit(0);
}

// The crash test re-runs this binary with kCrashChildEnv set; that process is only the writer.
[[maybe_unused]] const bool kIsCrashChild = [] {
  // Runs while globals are initialised, before main, so the child never reaches the test runner.
  // RunCrashChild does not return; in a normal run the variable is unset and this does nothing.
  if (const char* db = std::getenv(kCrashChildEnv)) RunCrashChild(db);
  return false;
}();

TEST(StoredSettingsCrashTest, KilledWriterLosesAtMostTheFrameInProgress) {
  const char* fromEnv = std::getenv(kSeedEnv);
  const uint64_t seed = fromEnv ? std::strtoull(fromEnv, nullptr, 10)
                                : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::cout << "[   seed   ] " << kSeedEnv << "=" << seed << std::endl;
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  std::mt19937_64 rng(seed);

  for (int round = 0; round < 6; ++round) {
    const int killAfter = std::uniform_int_distribution<int>(0, 400)(rng);
    // A random delay spreads the kill over the writer's frame, commits included.
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(rng));
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", kill " +
                 std::to_string(delay.count()) + " us after frame " + std::to_string(killAfter));
    testsupport::TempDir dir;
    const std::string db = dir.file("settings.db");
    const testsupport::Child w = testsupport::SpawnSelf(kCrashChildEnv, db);
    ASSERT_GT(w.pid, 0);

    int reported = -1;
    const testsupport::Killed killed = testsupport::KillAfterReport(w, killAfter, delay, [&](int frame) {
      // Frames must arrive in order without gaps, which lets the single number in reported stand
      // for all the frames before it.
      EXPECT_EQ(frame, reported + 1);
      reported = frame;
      // By frame 0 the writer has the file open, so this checks that the lock holds between
      // processes and not just between two stores in one.
      if (frame == 0) {
        StoredSettings probe;
        EXPECT_EQ(StoredSettings::Open(db, probe).error, LockedError(db));
      }
    });
    // An exit code here means that the writer failed or ran out of frames, so the kill did not
    // test anything.
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
        << "writer ended by itself, status " << killed.status;
    // The writer goes on during the delay, so the last report may be later than killAfter.
    ASSERT_GE(reported, killAfter);

    // Every reported frame is there; so may be one committed frame not yet reported, never part of one.
    const StoredSettings s = OpenOrFail(db);
    const int stored = s.GetInt("last", -1);
    EXPECT_TRUE(stored == reported || stored == reported + 1) << "last " << stored << ", reported " << reported;
    for (int f = 0; f <= stored; ++f) {
      const std::string mismatch = FrameMismatch(s, f);
      ASSERT_EQ(mismatch, "");
    }
    // Not a single key of the next frame may be there, or a commit was applied in part.
    for (char kind : {'i', 'f', 's'}) EXPECT_FALSE(s.HasKey(FrameKey(stored + 1, kind)));
    EXPECT_EQ(s.GetString("even", "absent"), stored % 2 == 0 ? TextOf(stored) : "absent");
    // Three keys a frame, "last", and "even" after an even frame: stored = 4 gives 15 + 1 + 1 = 17
    // entries, stored = 5 gives 18 + 1 + 0 = 19.
    EXPECT_EQ(s.Entries().size(), 3u * (stored + 1) + 1 + (stored % 2 == 0));
  }
}

// ---------------------------------------------------------------- JSON

TEST(SettingsJsonTest, ListsEverySettingSortedWithItsTypeAndAValueThatReadsBackExactly) {
  const float floats[] = {0.1f,
                          1.f / 3.f,
                          -0.f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(),
                          16777216.f,
                          std::bit_cast<float>(0x15ae43fdu),  // its shortest digits misround via double
                          std::bit_cast<float>(0x95ae43fdu),
                          123456.79f};
  StoredSettings s;
  s.SetString("b.text", "Größe 🚗");
  s.SetInt("B.upper", std::numeric_limits<int32_t>::min());
  s.SetInt("a.int", 42);
  s.SetString("c.invalidUtf8", "\xff ok");
  for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
  s.SetFloat("n.nan", std::numeric_limits<float>::quiet_NaN());
  s.SetFloat("n.inf", std::numeric_limits<float>::infinity());
  s.SetFloat("n.minusInf", -std::numeric_limits<float>::infinity());

  const std::string text = engine::SettingsToJson(s);
  const nlohmann::json doc = nlohmann::json::parse(text);
  const nlohmann::json& list = doc.at("settings");
  ASSERT_EQ(list.size(), s.Entries().size());
  std::vector<std::string> keys;
  for (const nlohmann::json& item : list) keys.push_back(item.at("key"));
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // The order is by byte value, where 'B' (0x42) comes before 'a' (0x61); an order that ignored
  // case would put "a.int" first.
  EXPECT_EQ(keys.front(), "B.upper");

  std::map<std::string, nlohmann::json> byKey;
  for (const nlohmann::json& item : list) {
    EXPECT_EQ(item.size(), 3u);
    byKey[item.at("key")] = item;
  }
  auto expect = [&](const std::string& key, const char* type, const nlohmann::json& value) {
    SCOPED_TRACE(key);
    EXPECT_EQ(byKey[key].at("type"), type);
    EXPECT_EQ(byKey[key].at("value"), value);
  };
  expect("a.int", "int", 42);
  expect("B.upper", "int", std::numeric_limits<int32_t>::min());
  expect("b.text", "string", "Größe 🚗");
  // The byte 0xff can't occur in UTF-8, so the export puts U+FFFD, the bytes EF BF BD, in its
  // place and the document still parses.
  expect("c.invalidUtf8", "string", "\xef\xbf\xbd ok");
  // JSON has no numbers for NaN and the infinities, so they are written as strings while the type
  // still says float.
  expect("n.nan", "float", "NaN");
  expect("n.inf", "float", "Infinity");
  expect("n.minusInf", "float", "-Infinity");
  for (size_t i = 0; i < std::size(floats); ++i) {
    const nlohmann::json& item = byKey["f" + std::to_string(i)];
    SCOPED_TRACE(item.dump());
    EXPECT_EQ(item.at("type"), "float");
    // Holds for 16777216 too, so whole floats need a decimal point or an exponent in the text;
    // without one the parser would make them integers.
    ASSERT_TRUE(item.at("value").is_number_float());
    // Goes through double as many JSON readers do, so the printed digits must give the same float
    // after both roundings.
    EXPECT_EQ(Bits(static_cast<float>(item.at("value").get<double>())), Bits(floats[i]));
  }
  // The newline in the pattern marks the end of the number, so 0.10000000149 would not match.
  EXPECT_NE(text.find("\"value\": 0.1\n"), std::string::npos) << "0.1f printed with more digits than it needs";
  EXPECT_EQ(nlohmann::json::parse(engine::SettingsToJson(StoredSettings())), nlohmann::json::parse(R"({"settings": []})"));
}

}  // namespace
