#pragma once
// The immediate-mode interface: components draw labels from their immediate-mode hook;
// the labels of the frame are kept for the window to draw and for tests to read.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct GuiLabel {
  /// In screen pixels from the top-left corner, y down (unlike the UI model's rect transforms).
  Rect rect;
  std::string text;
  int fontSize = 14;
  Color color = Color::white();
};

class ImmediateGui {
 public:
  void BeginFrame() { labels_.clear(); }
  void Label(Rect rect, std::string text, int fontSize = 14, Color color = Color::white()) {
    labels_.push_back({rect, std::move(text), fontSize, color});
  }
  const std::vector<GuiLabel>& labels() const { return labels_; }

 private:
  std::vector<GuiLabel> labels_;
};

/// What an immediate-mode hook calls.
class Gui {
 public:
  static void Label(Rect rect, std::string text, int fontSize = 14, Color color = Color::white());
};

}  // namespace engine
