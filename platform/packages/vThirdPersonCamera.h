#pragma once
// The character package's third-person camera: it orbits its target at the distance, height
// and shoulder offset of the current named state, turned by the look input, zoomed by the wheel,
// and pulled in front of walls between the target and itself. A character (the target too)
// closer to the lens than its near plane's corners is faded out until the camera moves off, so
// the view never shows the inside of a head. It handles the message "SnapBehindTarget" by
// placing itself behind the target at once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

/// One named way of framing the target ("Default", "Crouch", "Aiming"...).
struct vThirdPersonCameraState {
  std::string Name;
  float defaultDistance = 2.5f;
  float minDistance = 1.f;
  float maxDistance = 4.f;
  /// Look point above the target's position, and the shoulder offset to its right.
  float height = 1.5f;
  float right = 0.3f;
  float fov = 60.f;
  /// Pitch limits in degrees (negative looks up from below).
  float yMinLimit = -40.f;
  float yMaxLimit = 70.f;
  /// How fast the framing follows a change of state (per second).
  float smooth = 8.f;
};

class vThirdPersonCamera : public vMonoBehaviour {
 public:
  /// The transform it follows (the player's root).
  engine::Ref<engine::Transform> mainTarget;
  std::vector<vThirdPersonCameraState> states;
  /// Ignores the look input and keeps its angles.
  bool lockCamera = false;
  /// Degrees per unit of look input, times the settings' custom sensitivity.
  float xMouseSensitivity = 0.25f;
  float yMouseSensitivity = 0.2f;
  float customSensitivity = 1.f;
  /// The distance the camera keeps (zoom changes it within the state's limits).
  float defaultDistance = 2.5f;
  /// Scales every state's distance (a narrow screen steps back to keep the framing's width).
  float distanceScale = 1.f;
  /// Layers that pull the camera in front of them.
  uint32_t cullingLayer = (1u << engine::Layers::Default) | (1u << engine::Layers::Obstacle) |
                          (1u << engine::Layers::Building);
  float cullingRadius = 0.2f;
  /// The shoulder offset is on the target's left instead of its right.
  bool switchRight = false;
  /// Yaw and pitch of the orbit, degrees.
  float mouseX = 0.f, mouseY = 10.f;

  const vThirdPersonCameraState& currentState() const { return current_; }
  /// Switches to the named state; an unknown name keeps the current one. `smooth` blends the framing.
  void ChangeState(std::string_view stateName, bool smooth = true);
  /// Sets the named state's distance; while that state is in force the kept distance moves by the
  /// same step, so a wheel zoom stays on top of it. Other states keep theirs; an unknown name does nothing.
  void SetStateDistance(std::string_view stateName, float distance);
  void SetMainTarget(engine::Transform* target);
  /// Back behind the target with the current state's framing, at once.
  void Init();
  /// Turns the orbit by look input (x yaw, y pitch).
  void RotateCamera(float x, float y);
  /// Moves the distance by wheel input (positive comes closer).
  void Zoom(float scroll);
  /// Behind the target along its facing, at once.
  void SnapBehindTarget();
  /// The point the camera looks at and its distance after the wall check, as last placed.
  engine::Vector3 lookPoint() const { return lookPoint_; }
  float distance() const { return distance_; }
  /// True while `character` (a root carrying a vHumanoid) is faded out for being too close to the lens.
  bool IsFaded(const engine::SceneObject& character) const;

  void OnCreated() override;
  void OnStarted() override;
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  void place(bool immediate);
  const vThirdPersonCameraState* find(std::string_view stateName) const;
  vThirdPersonCameraState* find(std::string_view stateName);
  /// Fades the characters whose colliders come within the lens's near corners of `at`, and
  /// shows again those that no longer do.
  void FadeCharactersNear(engine::Vector3 at);
  void ShowFaded();

  vThirdPersonCameraState current_{"Default"};
  vThirdPersonCameraState target_{"Default"};
  engine::Vector3 lookPoint_;
  float distance_ = 2.5f;
  std::array<engine::RaycastHit, 8> hits_{};
  static constexpr std::size_t kMaxFaded = 4;
  std::array<engine::Ref<engine::SceneObject>, kMaxFaded> faded_{};
  std::vector<engine::Ref<engine::Renderer>> fadedRenderers_;
};

}  // namespace packages
