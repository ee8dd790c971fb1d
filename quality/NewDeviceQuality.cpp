/*
 * Steps a resolution scale up or down from the raw length of single frames, without smoothing or
 * stored state. OnCreated records the full size and the starting time, and OnFrame measures
 * against both, so it must run first.
 */
#include "quality/NewDeviceQuality.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "quality/TextLine.h"

namespace quality {

void NewDeviceQuality::OnCreated() {
  oneTimeExecute = true;
  engine::Screen::setFullScreen(true);
  engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
  screenWidth = static_cast<float>(engine::Screen::width());
  screenHeight = static_cast<float>(engine::Screen::height());
  // Measured from now: the first frame's length must not be the whole time since start-up.
  lastFrameTime = engine::Time::realtimeSinceStartup();
}

void NewDeviceQuality::OnStarted() {
  engine::QualitySettings::setVSyncCount(0);
  engine::Time::setFixedDeltaTime(0.0334f);
  engine::Application::setTargetFrameRate(60);
}

void NewDeviceQuality::OnFrame() {
  const double now = engine::Time::realtimeSinceStartup();
  const float dt = static_cast<float>(now - lastFrameTime);
  // Updated before the early return, so time spent in a menu or with the canvas hidden does not
  // pile up into one huge frame.
  lastFrameTime = now;
  engine::SceneObject* canvas = canvasObject.get();
  if (sceneType != SceneType::Gameplay || !canvas || !canvas->activeInHierarchy() || dt <= 0) return;
  // Counts unpaused time since the last change whatever the rate was; once 5 s have gathered, a
  // single frame beyond a limit triggers the step.
  if (engine::Time::timeScale() >= 1.f) fpsTimer += dt;
  const float rate = 1.f / dt;
  bool changed = false;
  if (rate < kMinFps && fpsTimer >= kTimerSeconds && counter <= 5) {
    counter += 1;
    changed = true;
  } else if (rate > kMaxFps && fpsTimer >= kTimerSeconds && counter >= 1) {
    counter -= 1;
    changed = true;
  }
  if (changed) {
    fpsTimer = 0;
    // Counter 2 gives 0.81, so 1920x1080 becomes 1555x874. Counter 6 gives about 0.53, still above
    // the smallest scale.
    const float s = std::max(std::pow(0.9f, static_cast<float>(counter)), kSmallestScale);
    engine::Screen::SetResolution(static_cast<int>(std::floor(screenWidth * s)),
                                  static_cast<int>(std::floor(screenHeight * s)), true);
  }
  if (engine::Text* t = fpsText.get()) {
    TextLine line;
    line << "MS:";
    line.Shortest(engine::Time::deltaTime() * 1000.f) << " FPS:";
    line.Rounded(rate, 0) << " : Level " << counter << " : (";
    line.Shortest(screenWidth) << "x";
    line.Shortest(screenHeight) << ")";
    line.SetIfChanged(t->text);
  }
}

// Increase raises the counter and so means a smaller picture. The new value shows in the
// resolution only when OnFrame next makes a change.
void NewDeviceQuality::CounterUpdate(AdjustmentType adjustmentType) {
  counter = std::clamp(counter + (adjustmentType == AdjustmentType::Increase ? 1 : -1), 0, 6);
}

}  // namespace quality
