#pragma once
// Carries a third-person character into a vehicle seat by animator states and root matching,
// keeps it seated while the vehicle is driven and takes it out again, on foot or as a ragdoll,
// reporting each step to the vehicle assistant. The riding state and mode live in the
// character's animator ("VehicleRiderState" int, "VehicleRidingMode" float).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Routine.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vHeadTrack.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/packages/vRagdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/IKTXColliderFilter.h"
#include "riding/zvKTXCapsuleCast.h"
#include "riding/zvVehicleEntry.h"

namespace packages {
class vHealthController;
class vMotorCore;
}

namespace com::brennix::games {

class zvVehicleAssistant;
class zvThirdPersonInput;

enum class VehicleRidingState : int {
  None = 0,
  Enter = 1,
  Riding = 2,
  RidingReverse = 3,
  GearUp = 4,
  GearDown = 5,
  Collision = 6,
  Exit = 7,
};
enum class VehicleRidingMode : int { None = 0, Riding = 1, Driving = 2 };

class zvVehicleRider : public packages::vMonoBehaviour, public IKTXColliderFilter {
 public:
  zvVehicleRider();

  engine::GenericInput enterInput{"E", "", ""};
  engine::GenericInput exitInput{"Q", "", ""};
  float ridingCapsuleColliderHeight = 0.9f;
  engine::Vector3 ridingCapsuleColliderCenter{0, 0.5f, 0};
  /// An interrupted rider keeps the vehicle's velocity.
  bool applyVehicleSpeedOnExit = true;
  uint32_t exitGroundLayerMask = 17;
  uint32_t exitObstacleLayerMask = 135169;
  uint32_t doorLayerMask = 536870912;
  /// Forward probe that finds a door on foot.
  zvKTXCapsuleCast doorCheckCaster;
  bool useForceExitRagdoll = true;
  /// Applied on a forced exit; its ragdoll flag throws the character out limp.
  packages::vDamage forceExitDamage;
  /// Vehicle speed (m/s) from which an exit request becomes a ragdoll exit.
  float minForceExitVehicleSpeed = 5;
  float exitRagdollForce = 8;
  std::string chainedAction = "Chained-Actions are provided as an option";
  engine::Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
  bool debugMode = false, isAvailable = false, isOnAction = false, lockInput = false, isPlayer = false,
       hasInterrupted = false;
  /// Seat in `vehicleEntry`; -1 for none.
  int seatIndex = -1;
  /// The character's input; its controller is the character controller. Without it the rider never becomes available.
  engine::Ref<zvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::Ref<packages::vRagdoll> ragdoll;
  engine::Ref<packages::vHeadTrack> headTrack;
  std::vector<engine::Ref<engine::Collider>> colliders;
  /// The vehicle and entry in use or offered.
  engine::Ref<zvVehicleAssistant> vehicleAssistant;
  std::shared_ptr<zvVehicleEntry> vehicleEntry;
  engine::MatchTargetWeightMask weightMask{{1, 1, 1}, 1};
  engine::Vector3 exitPosition;
  engine::Quaternion exitRotation;
  engine::Ref<engine::Camera> characterCamera;
  float oldHeadTrackFreeBodyWeight = 0, oldHeadTrackStrafeBodyWeight = 0, oldHeadTrackAimingBodyWeight = 0;
  engine::Ref<engine::Camera> inventoryCamera;
  uint32_t oldCullingMask = 0;
  engine::Vector3 oldInventoryCameraPosition, oldInventoryCameraEuler;
  int vehicleRidingModeHash = 0, vehicleRiderStateHash = 0;

  /// The seat at `seatIndex` of `vehicleEntry`, or null.
  VehicleEntrySeat* Seat() const;
  bool IsMultiSeat() const { return vehicleEntry && vehicleEntry->seatList.size() > 1; }

  bool FilterCollider(engine::Collider* collider) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void IsAvailable(bool on) { isAvailable = on; }
  virtual float AnimationSpeed() const;
  virtual void AnimationSpeed(float value);
  virtual VehicleRidingMode VehicleRidingModeState() const;
  virtual void VehicleRidingModeState(VehicleRidingMode mode);
  virtual VehicleRidingState VehicleRiderState() const;
  virtual void VehicleRiderState(VehicleRidingState state);
  void OnCreated() override;
  /// Waits for the end of the first frame, then finds the character and becomes available.
  virtual engine::Routine StartUp();
  void OnFrame() override;
  void OnLateFrame() override;
  void OnInverseKinematics(int layer) override;
  virtual void OnIKHands(engine::Animator& animator);
  virtual void OnIKFeet(engine::Animator& animator);
  virtual void MatchTarget(engine::Animator& animator, engine::Vector3 position, engine::Quaternion rotation,
                           engine::Transform* target, float normalizedTime, engine::MatchTargetWeightMask mask,
                           float startTime, float endTime);
  /// Walks the character along the seat's spline (entering: t, leaving: 1 - t).
  virtual void MatchTarget(bool enter, float normalizedTime);
  virtual void EnterInput();
  /// Enters the offered or the door-checked seat; the door checker's enter button calls it.
  virtual void EnterVehicle();
  virtual void ExitInput();
  /// Leaves by animation, or by force at speed or when the exit point is blocked.
  virtual void ExitVehicle();
  virtual void SetHeadTrackCamera(engine::Camera* camera);
  virtual void ResetHeadTrackCamera();
  virtual void SetCharacterCamera(engine::Camera* camera);
  virtual void ResetCharacterCamera();
  virtual void SetCapsuleEnable(engine::CapsuleCollider* capsule, bool enable);
  virtual void SetCapsuleCollider(engine::CapsuleCollider* capsule, float height, engine::Vector3 center);
  /// The trigger's offer, or the door the door check sees; reserves that seat.
  virtual bool FindEntry();
  virtual void ChangeRidingDirection(bool forward);
  virtual void ChangeGear(bool gearUp);
  virtual void RidingCollision();
  virtual void SetRigidbodyVelocity(engine::Vector3 velocity);
  virtual bool HasWeapon() { return false; }
  virtual bool IsRagdolled() const;
  virtual bool HasInterrupted() const { return hasInterrupted; }
  virtual bool EnterEntryCondition() const { return IsAvailable() && !isOnAction; }
  /// The vehicle lets the rider off and the exit point is clear with ground under it.
  virtual bool ExitEntryCondition(float colliderRadius, float colliderHeight);
  virtual void EnterEntry();
  virtual void ExitEntry(bool useAnimation);
  /// Leaves at once as a ragdoll: the damage record is applied, then the body takes direction × force.
  virtual void ExitByRagdoll(const packages::vDamage& damage, engine::Vector3 direction, float force);
  virtual void CheckChainedAction() {}
  virtual void EnterActionState();
  virtual void ExitActionState(bool byRagdoll);
  virtual void Interrupt();

  /// Locks or releases every input of the character (a wreck's driver stays put).
  void LockCharacterInput(bool lock);
  /// The base layer's current normalized time, as read after the animator step.
  float NormalizedTime() const;

 protected:
  // The character this rider moves: found at start.
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::CapsuleCollider> capsule_;
  engine::Ref<packages::vHealthController> health_;
  float defaultCapsuleHeight_ = 2, defaultCapsuleRadius_ = 0.5f;
  engine::Vector3 defaultCapsuleCenter_{0, 1, 0};

  /// The character controller (the input's), or null.
  packages::vMotorCore* Controller() const;
  /// Puts an inverse-kinematics goal on `target` with full weights, or releases it (weights 0).
  static void SetIKGoal(engine::Animator& animator, engine::AvatarIKGoal goal, const engine::Transform* target, bool on);
  /// Takes the combat parts once available; the melee and shooter riders add theirs.
  virtual void TakeCombatParts() {}
  /// Finds the character's parts; false when it cannot ride.
  virtual bool FindCharacter();
  /// Hands the character to the seat (true) or back to its own control (false).
  virtual void SetCharacterRiding(bool riding);
  /// Locks the character's movement while boarding or leaving.
  virtual void LockCharacterMovement(bool lock);
  /// The character camera's state name (empty resets it).
  virtual void SetCameraState(const std::string& state);
  /// Restores what EnterActionState changed, the character controller, capsule and camera.
  void RestoreCharacter();
  void PlaySeatAnimation(bool enter);
  /// Exit state, the vehicle told, movement locked and the exit animation started.
  void BeginExit();
  /// Every way out (the door, a forced or crash ragdoll, an instant exit) gives the on-screen
  /// actions back that a car blocks.
  void RestoreControls();
  /// Forgets the vehicle, the entry (clearing its door timer) and the seat.
  void ForgetVehicle();
  /// Off the seat into the world, upright, still facing where it faced.
  void LeaveSeat();
  /// How every way out ends (the exit's last step, an interrupt): the character restored,
  /// the states cleared and the vehicle forgotten.
  void BackOnFoot();

 private:
  void SequenceEnterOrExit(bool enter);
  void OnStarted() override;
  /// EnterActionState saved the inventory camera and head track: restore only then.
  bool seatedChangesApplied_ = false;
  /// The approach reached its snap (once), and the seat's own state has been current.
  bool matchSnapped_ = false, seatStateSeen_ = false;
  int animationSpeedHash_ = 0;
};

}  // namespace com::brennix::games
