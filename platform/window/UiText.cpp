#include "platform/window/UiText.h"

#include <imgui.h>

#include <vector>

namespace window {
namespace {

std::vector<std::string> WrapLines(const std::string& text, float size, float width) {
  ImFont* font = ImGui::GetFont();
  const auto widthOf = [&](const std::string& s) { return font->CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x; };
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      if (sp == std::string::npos) sp = para.size();
      const std::string word = para.substr(i, sp - i);
      const std::string joined = line.empty() ? word : line + " " + word;
      if (!line.empty() && widthOf(joined) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      i = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

void UiText::Draw(ImDrawList& dl, const std::string& text, const engine::Rect& rect, float screenH, float size,
                  unsigned color, engine::Text::Alignment alignment) {
  if (text.empty() || size <= 0) return;
  const std::vector<std::string> lines = WrapLines(text, size, rect.width);
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  const float lineH = size * 1.15f;
  const float blockH = lineH * static_cast<float>(lines.size());
  const float top = screenH - (rect.y + rect.height);
  float y = row == 0 ? top : row == 1 ? top + (rect.height - blockH) / 2 : top + rect.height - blockH;
  ImFont* font = ImGui::GetFont();
  for (const std::string& line : lines) {
    const float w = font->CalcTextSizeA(size, FLT_MAX, 0, line.c_str()).x;
    const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
    dl.AddText(font, size, {x, y}, color, line.c_str());
    y += lineH;
  }
}

}  // namespace window
