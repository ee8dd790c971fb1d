#pragma once
// Stand-in for the minimap package: a top-down, north-up view of the streets round its
// target, drawn as UI images inside its own element, with a mark for every enabled
// MinimapItem in range. Its object carries the canvas group the HUD fades.
//
// The street and mark images are pooled when it is created, so drawing allocates nothing.
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace packages {

class MinimapItem;

class Minimap : public engine::Component {
 public:
  /// A street as a world rectangle on the ground: x and width along world x, y and height along world z.
  using Street = engine::Rect;

  /// The centre of the view (the player).
  engine::Ref<engine::Transform> target;
  /// Metres from the centre to the edge of the map.
  float worldRadius = 80;
  engine::Color streetColor{0.55f, 0.55f, 0.6f, 1};
  engine::Color groundColor{0.12f, 0.2f, 0.12f, 0.85f};
  /// How many street and mark images are pooled; more streets or marks in range are not drawn.
  int maxStreets = 256;
  int maxItems = 128;

  /// Sets the streets drawn (kept up to maxStreets).
  void SetStreets(std::span<const Street> streets);
  engine::CanvasGroup* canvasGroup() const { return group_.get(); }
  /// Marks drawn in the last frame.
  int shownItems() const { return shownItems_; }
  /// The mark image showing `item` in the last frame, or nullptr.
  engine::Image* markOf(const MinimapItem& item) const;

  void OnCreated() override;
  void OnLateFrame() override;

  /// The enabled items, which register themselves.
  static void Register(MinimapItem& item);
  static void Unregister(MinimapItem& item);

 private:
  struct Mark {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> image;
    const MinimapItem* item = nullptr;
  };
  Mark MakeImage(const char* name, engine::Color color);
  /// Places a mark at a rectangle in map units (centre origin) and shows it, or hides it.
  static void Show(Mark& m, bool on);

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::RectTransform> rect_;
  std::vector<Street> streets_;
  std::vector<Mark> streetMarks_, itemMarks_;
  int shownItems_ = 0;
};

}  // namespace packages
