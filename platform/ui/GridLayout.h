#pragma once
// Lays its active child elements out in rows of equal cells, as many to a row as its width
// takes, from the top; the block of cells is centred across. A list built this way reflows
// between landscape and portrait instead of running off the screen.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class GridLayout : public Component {
 public:
  /// In layout units, scaled with the canvas.
  Vector2 cellSize{160, 100};
  Vector2 spacing{10, 10};

  /// Cell `index` of `count` inside `area` (pixels, origin bottom left) at `scale` pixels per unit.
  Rect CellRect(const Rect& area, float scale, int index, int count) const;
  /// Cells to a row in an area `width` pixels wide.
  int Columns(float width, float scale, int count) const;
};

}  // namespace engine
