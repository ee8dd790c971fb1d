#pragma once
// The main loop on the virtual clock: frames of a fixed length until the game quits
// or the time limit is reached. Scene activations are logged, so scripts can expect them.
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class HeadlessRun {
 public:
  /// Logs "scene loaded: NAME" for every scene activated from now on.
  HeadlessRun(engine::Engine& engine, double frameDt, std::optional<double> maxSeconds);

  /// Runs one frame unless the run is over; false once it is.
  bool Step();
  /// Runs up to `n` frames; false if the run ended first.
  bool RunFrames(int64_t n);
  /// Frames that cover `seconds` of unscaled time.
  int64_t FramesFor(double seconds) const;

  bool over() const { return quitRequested() || timeLimitReached(); }
  bool quitRequested() const;
  bool timeLimitReached() const { return framesRun_ >= maxFrames_; }
  engine::Engine& engine() const { return engine_; }

 private:
  engine::Engine& engine_;
  double frameDt_;
  int64_t maxFrames_;
  int64_t framesRun_ = 0;
};

}  // namespace app
