/*
 * Wraps a text to its rectangle's width, then places the lines from the top down with ImGui's
 * current font. The same measuring function serves wrapping and alignment, so both agree on each
 * line's width.
 */
#include "platform/window/UiText.h"

#include <imgui.h>

#include <vector>

#include "platform/ui/TextLayout.h"

namespace window {

void UiText::Draw(ImDrawList& dl, const std::string& text, const engine::Rect& rect, float screenH, float size,
                  unsigned color, engine::Text::Alignment alignment) {
  if (text.empty() || size <= 0) return;
  ImFont* font = ImGui::GetFont();
  const auto measure = [font](std::string_view s, float px) {
    return font->CalcTextSizeA(px, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
  };
  const std::vector<std::string> lines = engine::WrapText(text, size, rect.width, measure);
  const int a = static_cast<int>(alignment);
  // The alignment's number is read as a cell of a grid three wide: 5 gives column 2 and row 1, the
  // middle right.
  const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  const float lineH = size * engine::kTextLineHeight;
  const float blockH = lineH * static_cast<float>(lines.size());
  const float top = screenH - (rect.y + rect.height);
  // A block taller than the rectangle is not cut: centred text then spills over equally above and
  // below.
  float y = row == 0 ? top : row == 1 ? top + (rect.height - blockH) / 2 : top + rect.height - blockH;
  for (const std::string& line : lines) {
    const float w = measure(line, size);
    const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
    dl.AddText(font, size, {x, y}, color, line.c_str());
    y += lineH;
  }
}

}  // namespace window
