#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 view of the live engine.
// Each frame: BeginFrame takes the window's input into the engine and waits for the
// frame's turn on the real clock; the caller runs the engine frame; EndFrame draws it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

namespace window {

/// The frame is written to `file` as PNG once `at` seconds of unscaled time have passed.
struct ScheduledScreenshot {
  double at;
  std::string file;
};

struct WindowOptions {
  /// The desktop window covers the display only when asked; the game's own requests are only recorded.
  bool fullScreen = false;
  /// Each taken once, in the first frame that reaches its time; several may share a frame.
  std::vector<ScheduledScreenshot> screenshots;
  /// The screenshots show the whole window, letterbox bars included, instead of the render target.
  bool screenshotWindow = false;
  /// Static renderers share draw calls; off, each renderer has its own (to compare pictures and costs).
  bool batching = true;
};

/// What the window's frames cost, summed since it opened.
struct FrameStats {
  int64_t frames = 0;
  int64_t sceneDrawCalls = 0, shadowDrawCalls = 0, uiDrawCalls = 0;
  /// The last frame's draw calls.
  int lastScene = 0, lastShadow = 0, lastUi = 0;
  /// Renderers drawn as static in the last frame, and how many times their instances were gathered again.
  int lastStatic = 0;
  int64_t staticRebuilds = 0;
  /// From the end of the wait for the frame's turn to the presented picture: input, the engine's frame
  /// and the drawing.
  double busySeconds = 0;
  /// The drawing and presenting alone.
  double drawSeconds = 0;
  double PerFrame(double sum) const { return frames ? sum / static_cast<double>(frames) : 0; }
  /// "frames 600, draw calls per frame 12.0 (scene 8.0, shadow 3.0, ui 1.0), in the last frame 11 (scene 7,
  /// shadow 3, ui 1), static renderers 2002 (gathered 1 times), frame 4.12 ms (drawing 3.50 ms)"
  std::string Line() const;
};

class Window {
 public:
  /// Opens the window, or returns nullptr with the reason in `error` (no display, no OpenGL 3.3).
  static std::unique_ptr<Window> Open(engine::Engine& engine, const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Queues this frame's input and paces to the game's frame rate; returns the frame's length in seconds.
  double BeginFrame();
  /// Draws the engine's state after its frame and presents it.
  void EndFrame();
  /// The person closed the window.
  bool closed() const;
  /// One line for each screenshot that could not be written: "screenshot: cannot write FILE (why)".
  const std::vector<std::string>& screenshotFailures() const;
  const FrameStats& frameStats() const;

  /// A press and release of the left button at a screen point (origin bottom left), sent
  /// through the window's own event queue, as a person's click would arrive.
  void Tap(engine::Vector2 screenPoint);
  /// Resizes the window as a person dragging its corner would; the picture keeps the screen's shape.
  void Resize(int width, int height);

  struct Impl;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace window
