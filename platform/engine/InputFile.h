#pragma once
// Files read from outside the program (scripts, profiles, the documents they name):
// bounded in size, and JSON errors that say where.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The most such a file may hold: 16 MiB.
inline constexpr size_t kMaxInputFileBytes = size_t{16} << 20;

/// Reads the whole file (pipes and /dev/stdin too); false with a one-line `error` when it cannot be
/// read, is a directory or holds more than kMaxInputFileBytes (reading stops there).
bool ReadInputFile(const std::string& path, std::string& text, std::string& error);

/// Why `text` is not JSON, as "line L, column C: WHAT" on one line; empty when it parses.
std::string JsonSyntaxError(std::string_view text);

}  // namespace engine
