#pragma once
// A click of the pointer button that is meant for the game: the press started off every UI
// control and the pointer did not drag the camera before the release.
#include "platform/engine/Math.h"

namespace packages {

class vPointerClick {
 public:
  /// Pixels the pointer may travel during the press and still click.
  static constexpr float kDragPixels = 8.f;

  /// Reads the pointer once a frame; true on the frame a clean click is released.
  bool Update();
  /// Whether a usable UI control lies under the screen point.
  static bool OnControl(engine::Vector2 screenPoint);

 private:
  bool pressed_ = false;
  bool clean_ = false;
  float travel_ = 0.f;
};

}  // namespace packages
