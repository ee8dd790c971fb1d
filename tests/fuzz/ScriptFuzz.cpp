// ParseScript on arbitrary bytes: it never crashes, and its answer is coherent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ParseResult r = app::ParseScript(text);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  if (!r.ok()) {
    // An error names a line of the script and keeps no command to run.
    if (!r.error.starts_with("script line ") || !r.commands.empty()) std::abort();
    if (std::atoi(r.error.c_str() + 12) < 1 || std::atoi(r.error.c_str() + 12) > lines) std::abort();
    return 0;
  }
  int previous = 0;
  for (const app::ScriptCommand& c : r.commands) {
    if (c.line <= previous || c.line > lines) std::abort();
    previous = c.line;
  }
  return 0;
}
