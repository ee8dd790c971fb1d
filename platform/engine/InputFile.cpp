#include "platform/engine/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

bool ReadInputFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "it is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    error = std::strerror(errno);
    return false;
  }
  // Read in chunks up to one byte past the cap: /dev/zero or a runaway pipe ends here.
  std::string out;
  char chunk[1 << 16];
  while (in && out.size() <= kMaxInputFileBytes) {
    in.read(chunk, sizeof chunk);
    out.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    error = "read error";
    return false;
  }
  if (out.size() > kMaxInputFileBytes) {
    error = "larger than the limit of " + std::to_string(kMaxInputFileBytes >> 20) + " MB";
    return false;
  }
  text = std::move(out);
  return true;
}

std::string JsonSyntaxError(std::string_view text) {
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text);
    (void)parsed;
    return {};
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts from 1 the bytes read up to the error; the position is counted here, as
    // the library's own column is off after a line end.
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
      column = text[i] == '\n' ? 1 : column + 1;
      if (text[i] == '\n') ++line;
    }
    // The reason without the library's tag and position; control bytes it quotes stay off the line.
    std::string what = e.what();
    if (size_t tag = what.find("parse error"); tag != std::string::npos)
      if (size_t colon = what.find(": ", tag); colon != std::string::npos) what.erase(0, colon + 2);
    for (char& c : what)
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
  } catch (const nlohmann::json::exception& e) {
    return e.what();
  }
}

}  // namespace engine
