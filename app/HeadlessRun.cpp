#include "app/HeadlessRun.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/TestAdOverlay.h"
#include "platform/window/Window.h"

namespace app {

HeadlessRun::HeadlessRun(engine::Engine& engine, std::optional<double> frameDt, std::optional<double> maxSeconds)
    : engine_(engine),
      frameDt_(frameDt),
      maxSeconds_(maxSeconds),
      maxFrames_(maxSeconds ? FramesFor(*maxSeconds) : std::numeric_limits<int64_t>::max()) {
  engine_.scenes().sceneLoaded.AddListener([](const std::string& name) { engine::Log::Info("scene loaded: " + name); });
}

bool HeadlessRun::quitRequested() const { return engine_.application().quitRequested; }

bool HeadlessRun::timeLimitReached() const {
  if (window_ || !frameDt_) return maxSeconds_ && secondsRun_ >= *maxSeconds_ - 1e-9;
  return framesRun_ >= maxFrames_;
}

bool HeadlessRun::over() const { return quitRequested() || timeLimitReached() || (window_ && window_->closed()); }

bool HeadlessRun::Step() {
  if (over()) return false;
  const double dt = window_ ? window_->BeginFrame() : frameDt_ ? *frameDt_ : ModelFrameSeconds();
  if (PauseForFullScreenAd()) {
    engine_.RunPausedFrame(dt);
    // The ad runs on in its own activity: its reward and close reach the service clients.
    if (auto* hub = engine_.findSystem<services::ServiceHub>()) hub->DeliverWhilePaused();
  } else {
    engine_.RunFrame(dt);
  }
  if (window_) window_->EndFrame();
  ++framesRun_;
  secondsRun_ += dt;
  if (timeLimitReached()) engine::Log::Info("run stopped: the --max-seconds limit was reached");
  return !over();
}

// The frame in which the ad is first seen delivers the focus loss, as a phone's last frame
// before the ad's activity covers it; the first frame after the close delivers the close's
// answers, then the focus.
bool HeadlessRun::PauseForFullScreenAd() {
  if (!engine_.device().pausesForFullScreenAds) return false;
  services::ServiceHub* hub = engine_.findSystem<services::ServiceHub>();
  const bool adOnScreen = hub && services::TestAdOverlay::AnyOnScreen(*hub);
  if (adOnScreen == adPaused_) return adPaused_;
  adPaused_ = adOnScreen;
  engine_.SetFocus(!adOnScreen);
  return false;
}

double HeadlessRun::elapsed() const {
  return !window_ && frameDt_ ? static_cast<double>(framesRun_) * *frameDt_ : secondsRun_;
}

double HeadlessRun::ModelFrameSeconds() const {
  const engine::ScreenState& screen = engine_.screen();
  return engine_.device().FrameSeconds(engine_.scenes().activeSceneName(), screen.width, screen.height,
                                       engine_.quality().level);
}

bool HeadlessRun::RunFor(double seconds) {
  if (!window_ && frameDt_) return RunFrames(FramesFor(seconds));
  const double end = secondsRun_ + seconds;
  while (secondsRun_ < end - 1e-9)
    if (!Step()) return false;
  return !over();
}

bool HeadlessRun::RunFrames(int64_t n) {
  for (int64_t i = 0; i < n; ++i)
    if (!Step()) return false;
  return !over();
}

int64_t HeadlessRun::FramesFor(double seconds) const {
  // Counting frames, not summing their lengths, keeps waits exact: 1 s is 60 frames of 1/60.
  // Frames of the model vary in length; a limit in frames counts them as 1/60 s each.
  const double frames = std::ceil(seconds / frameDt_.value_or(1.0 / 60.0) - 1e-9);
  if (frames <= 0) return 0;
  if (frames >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(frames);
}

}  // namespace app
