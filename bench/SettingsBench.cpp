// Costs of the stored settings: one changed write, and the per-frame commit of
// many changed keys to a real database file, beside plain SQLite doing the same commit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/engine/StoredSettings.h"
#include "tests/support/TempDir.h"

namespace {

// On failure the benchmark is marked as skipped with the error, and the caller must return before
// its timed loop.
bool OpenIn(const testsupport::TempDir& dir, engine::StoredSettings& s, benchmark::State& state) {
  const engine::StoredSettings::OpenResult r = engine::StoredSettings::Open(dir.file("settings.db"), s);
  if (!r.ok()) state.SkipWithError(r.error.c_str());
  return r.ok();
}

void BM_SettingsSet(benchmark::State& state) {
  // Declared before the settings, so it outlives them and the database is closed before its
  // directory goes.
  testsupport::TempDir dir;
  engine::StoredSettings s;
  if (!OpenIn(dir, s, state)) return;
  int32_t value = 0;
  // The value differs each time, so every iteration is a changed write; nothing in the loop
  // commits.
  for (auto _ : state) s.SetInt("Money", ++value);
}
BENCHMARK(BM_SettingsSet);

void BM_SettingsCommit(benchmark::State& state) {
  testsupport::TempDir dir;
  engine::StoredSettings s;
  if (!OpenIn(dir, s, state)) return;
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  // Built outside the timed loop, so making the keys is not measured.
  for (int i = 0; i < n; ++i) keys.push_back("Setting" + std::to_string(i));
  // The prefix fills six characters and leaves 26 for the number, where an int32_t needs at most
  // 11.
  char text[32] = "value ";
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < n; ++i) {
      // With n = 100, frame 2 writes 200 to 299 and frame 3 writes 300 to 399, so each key changes
      // every frame.
      const int32_t v = frame * n + i;
      // The type depends on the index alone, so a key keeps its type from frame to frame.
      if (i % 3 == 0) {
        s.SetInt(keys[i], v);
      } else if (i % 3 == 1) {
        s.SetFloat(keys[i], static_cast<float>(v) * 0.25f);
      } else {
        // to_chars writes no terminator, so the length comes from the end pointer.
        const char* end = std::to_chars(text + 6, text + sizeof text, v).ptr;
        s.SetString(keys[i], std::string_view(text, static_cast<size_t>(end - text)));
      }
    }
    if (!s.Commit()) {
      state.SkipWithError("commit failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SettingsCommit)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same commit in plain SQLite: one WAL transaction of n upserts through prepared statements.
void BM_SqliteUpsertBaseline(benchmark::State& state) {
  testsupport::TempDir dir;
  sqlite3* db = nullptr;
  if (sqlite3_open(dir.file("plain.db").c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("cannot open the database");
    // SQLite can hand back a connection even when opening fails, so it is closed here as well.
    sqlite3_close(db);
    return;
  }
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                          "WITHOUT ROWID"})
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_stmt *begin = nullptr, *commit = nullptr, *upsert = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert,
                     nullptr);
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("Setting" + std::to_string(i));
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (int i = 0; i < n; ++i) {
      // SQLITE_STATIC makes SQLite use the key's own bytes without a copy, so keys must stay
      // unchanged while bound.
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, i % 3);
      sqlite3_bind_int(upsert, 3, frame * n + i);
      sqlite3_step(upsert);
      // A stepped statement must be reset before it can take new bindings.
      sqlite3_reset(upsert);
    }
    if (sqlite3_step(commit) != SQLITE_DONE) {
      state.SkipWithError("commit failed");
      // Leaves the loop rather than the function, so the statements and the database are still
      // released.
      break;
    }
    sqlite3_reset(commit);
  }
  // Statements go first, because sqlite3_close refuses to close a connection that still has any.
  for (sqlite3_stmt* s : {begin, commit, upsert}) sqlite3_finalize(s);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SqliteUpsertBaseline)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
