#pragma once
// The main loop: frames of a fixed length on the virtual clock, or, with a window
// attached, frames the window measures on the real clock and draws; until the game
// quits, the time limit is reached or the window closes. Scene activations are logged,
// so scripts can expect them. On a phone's device profile a full-screen ad takes the
// focus while it is open and the player loop stands still.
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}
namespace window {
class Window;
}

namespace app {

class HeadlessRun {
 public:
  /// Logs "scene loaded: NAME" for every scene activated from now on.
  /// Without `frameDt` each frame takes the length the device profile's frame-cost model gives.
  HeadlessRun(engine::Engine& engine, std::optional<double> frameDt, std::optional<double> maxSeconds);

  /// From now on the window paces, feeds and draws every frame.
  void Attach(window::Window& w) { window_ = &w; }
  bool windowed() const { return window_ != nullptr; }

  /// Runs one frame unless the run is over; false once it is.
  bool Step();
  /// Runs frames that cover `seconds` of unscaled time; false if the run ended first.
  bool RunFor(double seconds);
  /// Runs up to `n` frames; false if the run ended first.
  bool RunFrames(int64_t n);
  /// Frames that cover `seconds` of unscaled time.
  int64_t FramesFor(double seconds) const;
  /// Unscaled seconds the run has covered so far.
  double elapsed() const;
  /// The player loop stands still under a full-screen ad (a phone's device profile).
  bool pausedByAd() const { return adPaused_; }

  bool over() const;
  bool quitRequested() const;
  bool timeLimitReached() const;
  engine::Engine& engine() const { return engine_; }

 private:
  /// The device profile's cost of a frame of the active scene at the current resolution and quality.
  double ModelFrameSeconds() const;
  /// Before a frame: true when this one must not run the player loop.
  bool PauseForFullScreenAd();

  engine::Engine& engine_;
  std::optional<double> frameDt_;
  std::optional<double> maxSeconds_;
  int64_t maxFrames_;
  int64_t framesRun_ = 0;
  // Frames on the real clock vary in length: the window's time limit counts seconds.
  double secondsRun_ = 0;
  window::Window* window_ = nullptr;
  bool adPaused_ = false;
};

}  // namespace app
