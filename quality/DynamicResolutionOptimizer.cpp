/*
 * Makes one resolution correction at start-up, judged from the length of a single frame, and does
 * no work in later frames.
 */
#include "quality/DynamicResolutionOptimizer.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Time.h"

namespace quality {

void DynamicResolutionOptimizer::OnStarted() {
  engine::Time::setFixedDeltaTime(0.0334f);
  if (engine::Application::targetFrameRate() != 30) engine::Application::setTargetFrameRate(30);
  startTargetResolution = static_cast<float>(engine::Screen::width()) * static_cast<float>(engine::Screen::height());
  // The real frame length: a frozen game's zero-length frame says nothing about the device.
  const float frameTime = engine::Time::unscaledDeltaTime();
  // A zero length would divide by zero below, so the resolution is left alone.
  if (frameTime <= 0) return;
  const float rate = 1.f / frameTime;
  if (rate < minTargetFPS)
    SetTargetPixelCount(startTargetResolution * 0.5f);
  else if (rate > maxTargetFPS)
    SetTargetPixelCount(startTargetResolution * 1.1f);
}

// Since height is width / aspect, pixels = width² / aspect, which gives the square root below.
// Half the pixels of 1920x1080 is 1036800, giving 1357x763 after truncation.
void DynamicResolutionOptimizer::SetTargetPixelCount(float pixels) {
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const float width = std::sqrt(aspect * pixels);
  engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(width / aspect), true);
}

}  // namespace quality
