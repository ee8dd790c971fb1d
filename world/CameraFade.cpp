/*
 * Steps a full-screen image through a black wait, a fade and a finished state, in which OnFrame
 * leaves the image alone; StartFadeOut restarts the sequence from any state.
 */
#include "world/CameraFade.h"

#include "platform/engine/Time.h"

namespace world {

void CameraFade::OnStarted() {
  if (engine::Image* image = fadeImage.get()) image->color = engine::Color::clear();
}

void CameraFade::StartFadeOut() {
  currentState = 0;
  currentAlpha = 1;
  delayTimer = kBlackSeconds;
  Apply();
}

void CameraFade::OnFrame() {
  const float dt = engine::Time::deltaTime();
  if (currentState == 0) {
    delayTimer -= dt;
    Apply();
    if (delayTimer <= 0) currentState = 1;
  } else if (currentState == 1) {
    currentAlpha = engine::Mathf::MoveTowards(currentAlpha, 0, fadeSpeed * dt);
    Apply();
    // MoveTowards stops exactly on its goal, so the equality is reached: about 3 s after the wait
    // at 0.33 per second.
    if (currentAlpha == 0) currentState = 2;
  }
}

void CameraFade::Apply() {
  if (engine::Image* image = fadeImage.get()) image->color = {0, 0, 0, currentAlpha};
}

}  // namespace world
