/*
 * Computes in pixels where the cells of a centred grid go.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::Columns(float width, float scale, int count) const {
  const float step = (cellSize.x + spacing.x) * scale;
  // A row of n cells has n - 1 gaps, hence the added spacing: width 500 with cells of 160 and gaps
  // of 10 gives 510 / 170 = 3.
  const int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x * scale) / step)) : 1;
  // At least one column, however narrow the area, and no more than count, so a short row is
  // centred.
  return std::clamp(fit, 1, std::max(count, 1));
}

Rect GridLayout::CellRect(const Rect& area, float scale, int index, int count) const {
  const int columns = Columns(area.width, scale, count);
  const float cw = cellSize.x * scale, ch = cellSize.y * scale, sx = spacing.x * scale, sy = spacing.y * scale;
  const float block = static_cast<float>(columns) * cw + static_cast<float>(columns - 1) * sx;
  const float x0 = area.x + (area.width - block) / 2;
  const int row = index / columns, column = index % columns;
  // y grows upwards, so later rows have lower tops.
  const float top = area.y + area.height - static_cast<float>(row) * (ch + sy);
  return {x0 + static_cast<float>(column) * (cw + sx), top - ch, cw, ch};
}

}  // namespace engine
