#include "app/HeadlessRun.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {

HeadlessRun::HeadlessRun(engine::Engine& engine, double frameDt, std::optional<double> maxSeconds)
    : engine_(engine),
      frameDt_(frameDt),
      maxFrames_(maxSeconds ? FramesFor(*maxSeconds) : std::numeric_limits<int64_t>::max()) {
  engine_.scenes().sceneLoaded.AddListener([](const std::string& name) { engine::Log::Info("scene loaded: " + name); });
}

bool HeadlessRun::quitRequested() const { return engine_.application().quitRequested; }

bool HeadlessRun::Step() {
  if (over()) return false;
  engine_.RunFrame(frameDt_);
  if (++framesRun_ == maxFrames_) engine::Log::Info("run stopped: the --max-seconds limit was reached");
  return !over();
}

bool HeadlessRun::RunFrames(int64_t n) {
  for (int64_t i = 0; i < n; ++i)
    if (!Step()) return false;
  return !over();
}

int64_t HeadlessRun::FramesFor(double seconds) const {
  // Counting frames, not summing their lengths, keeps waits exact: 1 s is 60 frames of 1/60.
  const double frames = std::ceil(seconds / frameDt_ - 1e-9);
  if (frames <= 0) return 0;
  if (frames >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(frames);
}

}  // namespace app
