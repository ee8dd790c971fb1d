/*
 * On start, gives the HUD a callback that scales the third-person camera's sensitivity; each
 * frame, refreshes that camera's distance scale.
 */
#include "scenes/GameplayCameraLink.h"

#include <cmath>

#include "flow/StageOrbitCamera.h"
#include "riding/zvThirdPersonCamera.h"

namespace scenes {

using com::brennix::games::zvThirdPersonCamera;

void GameplayCameraLink::OnStarted() {
  if (flow::UIManager* ui = hud.get())
    ui->world.camScrCustomSensitivity = [](float value) {
      // The camera is looked up on each call. NaN, infinite, zero and negative values are ignored;
      // 8 gives a factor of 2.
      if (zvThirdPersonCamera* cam = zvThirdPersonCamera::Instance(); cam && std::isfinite(value) && value > 0)
        cam->customSensitivity = value / kNeutralSensitivity;
    };
}

void GameplayCameraLink::OnFrame() {
  if (zvThirdPersonCamera* cam = zvThirdPersonCamera::Instance()) cam->distanceScale = flow::NarrowScreenStepBack();
}

}  // namespace scenes
