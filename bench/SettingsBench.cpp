// Costs of the stored settings: one changed write, and the per-frame commit of
// many changed keys to a real database file.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/engine/StoredSettings.h"
#include "tests/support/TempDir.h"

namespace {

bool OpenIn(const testsupport::TempDir& dir, engine::StoredSettings& s, benchmark::State& state) {
  const engine::StoredSettings::OpenResult r = engine::StoredSettings::Open(dir.file("settings.db"), s);
  if (!r.ok()) state.SkipWithError(r.error.c_str());
  return r.ok();
}

void BM_SettingsSet(benchmark::State& state) {
  testsupport::TempDir dir;
  engine::StoredSettings s;
  if (!OpenIn(dir, s, state)) return;
  int32_t value = 0;
  for (auto _ : state) s.SetInt("Money", ++value);
}
BENCHMARK(BM_SettingsSet);

void BM_SettingsCommit(benchmark::State& state) {
  testsupport::TempDir dir;
  engine::StoredSettings s;
  if (!OpenIn(dir, s, state)) return;
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("Setting" + std::to_string(i));
  char text[32] = "value ";
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < n; ++i) {
      const int32_t v = frame * n + i;
      if (i % 3 == 0) {
        s.SetInt(keys[i], v);
      } else if (i % 3 == 1) {
        s.SetFloat(keys[i], static_cast<float>(v) * 0.25f);
      } else {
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

}  // namespace
