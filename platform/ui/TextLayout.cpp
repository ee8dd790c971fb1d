#include "platform/ui/TextLayout.h"

#include <cctype>
#include <cstring>

namespace engine {

std::vector<std::string> WrapText(const std::string& text, float size, float width, const TextMeasure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view para =
        std::string_view(text).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Words end at spaces, and after a hyphen ("Double-" "Decker"), which keeps its half.
    std::string line;
    size_t i = 0;
    bool spaced = false;
    while (i <= para.size()) {
      size_t end = para.find_first_of(" -", i);
      if (end == std::string::npos) end = para.size();
      const bool hyphen = end < para.size() && para[end] == '-';
      const std::string_view word = para.substr(i, end - i + (hyphen ? 1 : 0));
      std::string joined = line;
      if (!joined.empty() && spaced) joined += ' ';
      joined += word;
      if (!line.empty() && measure(joined, size) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = std::move(joined);
      }
      spaced = !hyphen;
      i = end + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

float EstimateTextWidth(std::string_view line, float size) {
  // Advances of a DejaVu-like sans-serif in ems, each class at its widest member.
  float ems = 0;
  for (unsigned char c : line) {
    if ((c & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence: counted at its lead byte
    if (c == ' ') ems += 0.33f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c >= 0x80) ems += 1.0f;
    else if (std::strchr("iljtfr.,:;'!|I()[]", c)) ems += 0.45f;
    else if (std::isupper(c)) ems += 0.78f;
    else if (std::isdigit(c)) ems += 0.64f;
    else ems += 0.64f;
  }
  return ems * size;
}

}  // namespace engine
