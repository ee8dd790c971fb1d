#pragma once
// Draws the engine's overlay interface with ImGui: full-screen overlays (a test ad, a
// system dialog) with their buttons, which close them; the ad views (banners) at their
// places; toasts at the bottom; and the labels the immediate-mode hooks recorded this frame.
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace window {

class OverlayRenderer {
 public:
  static void Draw(engine::Engine& engine);
  /// True while an overlay covers the game, so the pointer does not reach the UI below.
  static bool Covering(engine::Engine& engine);
  /// The ad view under a point (pixels from the top-left corner), if any.
  static std::optional<uint64_t> AdViewAt(engine::Engine& engine, float x, float yDown);
};

}  // namespace window
