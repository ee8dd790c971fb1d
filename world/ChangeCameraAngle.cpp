/*
 * Reads the forward input from the player's animator each frame and gives the camera's free state
 * the matching distance. OnStarted fills in references left unset; without an animator or a camera
 * the distance stays as it is.
 */
#include "world/ChangeCameraAngle.h"

#include "platform/engine/SingleInstance.h"
#include "riding/zvThirdPersonCamera.h"

namespace world {

using Known = engine::SingleInstance<ChangeCameraAngle>;

ChangeCameraAngle* ChangeCameraAngle::instance() { return Known::Get(); }

void ChangeCameraAngle::OnCreated() { Known::SetIfNone(*this); }

void ChangeCameraAngle::OnStarted() {
  if (!cameraScr) cameraScr = com::brennix::games::zvThirdPersonCamera::Instance();
  if (!animator) animator = GetComponent<engine::Animator>();
}

void ChangeCameraAngle::OnFrame() {
  const engine::Animator* a = animator.get();
  if (!a) return;
  // The test is strict: 0.7 still gives 2.4 m, and 0.71 gives 4 m.
  SetDistance(a->GetFloat("InputVertical") > kRunInput ? kRunDistance : kWalkDistance);
}

void ChangeCameraAngle::WalkDistance() { SetDistance(kRunDistance); }

void ChangeCameraAngle::SetDistance(float metres) {
  if (packages::vThirdPersonCamera* cam = cameraScr.get()) cam->SetStateDistance(kFreeState, metres);
}

}  // namespace world
