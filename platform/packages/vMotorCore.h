#pragma once
// The third-person character's motor, compiled once: a capsule body on Bullet moved at the
// fixed step (walk, run, sprint and crouch speeds of a free and a strafe set, turning towards the
// move direction, jump, fall and land on a ground probe, crouch with a lower capsule, slide off
// slopes it cannot climb, stamina, locks, root motion) and the animator parameters it writes.
// The package's motor, animator layer and controller templates wire it into the component chain;
// the virtual hooks are the points the riding framework overrides.
#include <array>
#include <cstdint>

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/RaycastHit.h"
#include "platform/packages/vDamage.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace packages {

/// One set of locomotion speeds, in metres per second.
struct vMovementSpeed {
  /// How fast the velocity follows the input (per second).
  float movementSmooth = 8.f;
  /// Degrees per second the character turns towards its move direction.
  float rotationSpeed = 720.f;
  /// Walk unless sprinting, whatever the input's magnitude.
  bool walkByDefault = false;
  float walkSpeed = 2.f;
  float runningSpeed = 4.f;
  float sprintSpeed = 6.f;
  float crouchSpeed = 1.5f;
};

class vMotorCore {
 public:
  virtual ~vMotorCore() = default;

  // Settings.
  vMovementSpeed freeSpeed{};
  vMovementSpeed strafeSpeed{8.f, 720.f, false, 1.5f, 3.f, 4.f, 1.2f};
  /// Metres the feet rise on a jump.
  float jumpHeight = 1.4f;
  /// Horizontal speed steered in the air, and how fast the air velocity follows it.
  float airSpeed = 4.f;
  float airSmooth = 4.f;
  /// The character may turn while airborne.
  bool jumpAndRotate = true;
  /// Ground probe: grounded within `groundMinDistance`, kept grounded (pulled down) within `groundMaxDistance`.
  float groundMinDistance = 0.1f;
  float groundMaxDistance = 0.5f;
  /// Steepest slope, in degrees, the character walks on; steeper ground slides it off.
  float slopeLimit = 50.f;
  float slideSpeed = 4.f;
  /// Layers the ground probe and the wall checks see.
  uint32_t groundLayer = (1u << engine::Layers::Default) | (1u << engine::Layers::Obstacle) |
                         (1u << engine::Layers::Building);
  /// Layers whose ceiling keeps a crouching character down.
  uint32_t autoCrouchLayer = (1u << engine::Layers::Default) | (1u << engine::Layers::Obstacle) |
                             (1u << engine::Layers::Building);
  /// Reach of the ceiling check from the capsule's top before standing up.
  float crouchHeadDetect = 0.95f;
  /// Capsule height while crouching, as a share of the standing height.
  float crouchHeightFactor = 0.6f;
  // Stamina: drained by sprinting (per second), jumping and rolling; recovers per second.
  float maxStamina = 200.f;
  float staminaRecovery = 40.f;
  float sprintStamina = 30.f;
  float jumpStamina = 30.f;
  float rollStamina = 25.f;
  float rollSpeed = 6.f;
  float rollDuration = 0.7f;
  /// Health lost per metre fallen (0 turns fall damage off).
  float fallDamageFactor = 10.f;
  /// Falls no higher than this do no damage; slower landings than the velocity do none either.
  float fallMinHeight = 6.f;
  float fallMinVerticalVelocity = -10.f;
  /// Root motion of the animator's states moves the character (custom actions always take it).
  bool useRootMotion = false;

  // State, read by input, animator, actions and riders.
  bool isGrounded = true;
  bool isJumping = false;
  bool isCrouching = false;
  bool autoCrouch = false;
  bool isSprinting = false;
  bool isStrafing = false;
  bool isRolling = false;
  bool isSliding = false;
  /// A scripted action (ladder, generic action, vehicle entry) owns the character's motion.
  bool customAction = false;
  bool lockMovement = false;
  bool lockRotation = false;
  bool lockSetMoveSpeed = false;
  /// The rider turns the ground probe and the animator layer off while seated.
  bool disableCheckGround = false;
  bool disableAnimations = false;
  float currentStamina = 200.f;
  float groundDistance = 0.f;
  /// Vertical speed while airborne; at landing, the speed the fall ended with.
  float verticalVelocity = 0.f;
  /// Highest height (feet, world y) reached since the character last stood on the ground.
  float heightReached = 0.f;
  /// Move input as the axes give it: x horizontal, z vertical.
  engine::Vector3 input;
  /// World direction the input asks for (flat), relative to the reference that set it.
  engine::Vector3 moveDirection;
  /// Speed of the current move, metres per second.
  float moveSpeed = 0.f;
  /// The capsule as built: the rider restores it when leaving a seat.
  float colliderHeightDefault = 2.f;
  float colliderRadiusDefault = 0.5f;
  engine::Vector3 colliderCenterDefault{0, 1, 0};
  /// The base layer's current state as the motor last read it (normalized time and name).
  engine::AnimatorStateInfo baseLayerInfo;

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::CapsuleCollider> capsule;
  engine::Ref<engine::Animator> animator;

  /// Input magnitude: 0.5 walks, 1 runs, 1.5 sprints.
  float inputMagnitude() const { return inputMagnitude_; }
  /// Sets the move input (each axis in -1..1) and the flat world direction it points to,
  /// relative to `reference` (the camera) or, without one, to the world.
  void SetInput(engine::Vector2 axes, const engine::Transform* reference);
  /// Starts a jump when grounded, out of any action and with stamina enough.
  bool Jump();
  /// Sprints while `on`, moving and not crouching, with stamina left.
  void Sprint(bool on);
  /// Toggles strafing.
  void Strafe();
  /// Rolls along the move direction when grounded, not rolling and with stamina enough.
  bool Roll();
  /// Crouches when `crouch`, or stands when the ceiling allows.
  void SetCrouch(bool crouch);
  /// Keeps crouching while a ceiling is above (the auto-crouch volume the package checks).
  void AutoCrouch();

  /// Sets the capsule for the current stance (lower while crouching).
  virtual void ControlCapsuleHeight();
  /// Turns the character towards `direction` (flattened); at once when `immediate`, else at its rotation speed.
  virtual void RotateToDirection(engine::Vector3 direction, bool immediate);
  /// True when the space above allows standing up (always while not crouching unless forced).
  virtual bool CanExitCrouch(bool checkByForce);
  /// Applied once at each landing.
  virtual void CheckFallDamage();
  /// Nothing close in front at waist height: the jump keeps its forward speed.
  virtual bool JumpFwdCondition() const;

  /// The animator parameters and the locomotion state for this frame.
  void UpdateAnimatorParameters();
  /// Animator parameters: sprinting, sliding and crouching off, grounded on, ground distance and inputs 0.
  void ResetInputAnimatorParameters();

 protected:
  /// Finds the body, capsule and animator on `self`, and records the capsule's defaults.
  void InitMotor(engine::SceneObject& self);
  /// Gives the animator's root motion back before the motor goes.
  void ReleaseMotor();
  /// One fixed step of the motor.
  void UpdateMotor(float dt);
  /// Moves by the animator's root motion of the last step, when it applies.
  void ApplyRootMotion(engine::Animator& a);

  // Bridges to the character and health the motor is part of.
  virtual bool motorRagdolled() const = 0;
  virtual bool motorDead() const = 0;
  virtual void motorTakeDamage(const vDamage& damage) = 0;
  virtual engine::Transform& motorTransform() const = 0;
  /// Nothing of the auto-crouch layers above the capsule within `crouchHeadDetect`: a sphere of 0.9 x
  /// the radius cast up from the capsule's top over crouchHeadDetect - 0.1 x radius.
  bool ceilingClear() const;

 private:
  void checkGround(float dt);
  void moveCharacter(float dt);
  void updateStamina(float dt);
  /// Velocity with the part pushing into a wall ahead removed.
  engine::Vector3 slideAlongWalls(engine::Vector3 horizontal) const;
  const vMovementSpeed& speedSet() const { return isStrafing ? strafeSpeed : freeSpeed; }
  bool ownCollider(const engine::RaycastHit& hit) const;

  float inputMagnitude_ = 0;
  float jumpTimer_ = 0;
  float rollTimer_ = 0;
  float staminaDelay_ = 0;
  engine::Vector3 rollDirection_;
  engine::Vector3 strafeFacing_{0, 0, 1};
  int lastLocomotionState_ = 0;
  mutable std::array<engine::RaycastHit, 8> hits_{};
};

}  // namespace packages
