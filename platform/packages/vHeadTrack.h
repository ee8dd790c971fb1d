#pragma once
// Turns the character's head (and, by the body weights, its chest) towards where its camera
// looks, within horizontal and vertical angle limits, after the frame's pose.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/HeadLook.h"
#include "platform/packages/vMonoBehaviour.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace packages {

class vHumanoid;
class vRagdoll;

class vHeadTrack : public vMonoBehaviour {
 public:
  /// The camera whose view the head follows (the rider swaps it while seated).
  engine::Ref<engine::Camera> cameraMain;
  /// Share of the turn the chest takes, on foot, strafing and aiming.
  float freeBodyWeight = 0.1f;
  float strafeBodyWeight = 0.3f;
  float aimingBodyWeight = 0.6f;
  float headWeight = 1.f;
  /// Degrees the look may turn from the character's facing: horizontal (x) and vertical (y).
  float minAngleX = -80.f, maxAngleX = 80.f;
  float minAngleY = -50.f, maxAngleY = 50.f;
  /// Metres ahead of the camera the head looks at.
  float lookDistance = 20.f;
  /// The point the head looks at this frame.
  engine::Vector3 currentLookPosition;

  void OnStarted() override;
  void OnLateFrame() override;

 private:
  engine::Ref<vHumanoid> humanoid_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<vRagdoll> ragdoll_;
  HeadLook look_;
};

}  // namespace packages
