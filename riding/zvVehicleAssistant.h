#pragma once
// A rideable vehicle: its entries and seats, doors, the colliders kept off boarding riders,
// the physics watch (speed, ground, overturn, water) and what happens to riders when it dies.
// Riders drive the enter and exit sequence and report each step here; the car assistant
// binds this to the car controller and fills in the steps left empty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/IKTXColliderFilter.h"
#include "riding/zvCameraModeData.h"
#include "riding/zvHealthController.h"
#include "riding/zvKTXBoxCast.h"
#include "riding/zvKTXSphereCast.h"
#include "riding/zvVehicleCamera.h"
#include "riding/zvVehicleEntry.h"

namespace com::brennix::games {

enum class zvRiderBehaviourOnVehicleDestroy : int {
  None = 0,
  DestroyAndRagdollExit = 1,
  DestroyAndInstantExit = 2,
  DontDestroy = 3,
};

class zvVehicleAssistant : public zvHealthController, public IKTXColliderFilter {
 public:
  enum class VehicleType : int { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };
  enum class WaterTriggerType : int { Trigger = 0, WaterSurfaceLevel = 1 };

  bool useHealth = true;
  /// Remove the vehicle object `destroyDelay` seconds after it dies.
  bool destroySelf = false;
  float destroyDelay = 3;
  zvRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy = zvRiderBehaviourOnVehicleDestroy::None;
  /// Character camera state while boarding and leaving.
  std::string boardingCameraState = "CarRider_Boarding";
  engine::Ref<engine::Transform> outsidePivot;
  zvVehicleCamera::VehicleCameraMode defaultCameraMode = zvVehicleCamera::VehicleCameraMode::Inside;
  std::shared_ptr<zvInsideModeData> insideModeData;
  std::shared_ptr<zvOutsideModeData> outsideModeData;
  std::shared_ptr<zvOrbitModeData> orbitModeData;
  uint32_t groundLayerMask = 1;
  zvKTXBoxCast groundCaster;
  zvKTXSphereCast waterCaster{engine::Vector3::zero(), 0.1f, engine::Physics::Infinity};
  uint32_t obstacleLayerMask = 1;
  zvKTXBoxCast crashCaster;
  zvVehicleEntryList entryList;
  /// Read by the character motor.
  VehicleType vehicleType = VehicleType::None;
  /// Freeze the parked vehicle once it is still.
  bool useFreeze = false;
  float minGroundDistance = 0.3f;
  /// Metres per second above which a rider may not get off normally.
  float maxExitVehicleSpeed = 1;
  uint32_t waterLayerMask = 16;
  std::string waterTag = "Water";
  float waterResistance = 5.5f;
  WaterTriggerType waterTriggerType = WaterTriggerType::WaterSurfaceLevel;
  float waterThreshold = 0;
  float waterSurfaceThreshold = 0.3f;
  engine::Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
  /// Raised with each Occupied rider's object on a crash.
  engine::Event<engine::SceneObject*> OnCrash;
  /// Declared for scenes; nothing raises it.
  engine::Event<const std::string&> OnCameraStateChanged;
  /// Enables warning logs.
  bool debugMode = false;

  bool isAvailable = false;
  /// A driver rides, or the vehicle is driven automatically.
  bool isOnAction = false;
  bool lockInput = false;
  bool isPlayerOnBoard = false;
  /// Metres per second, measured each physics step.
  float speed = 0;
  bool inWater = false;
  engine::Ref<engine::SceneObject> water;
  float waterSurfaceLevel = 0, waterDistance = 0;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<zvVehicleCamera> vehicleCamera;
  engine::Ref<engine::Camera> vehicleMainCamera;
  float originMass = 0;
  engine::RoutineHandle WaitUntilStabledRoutine;
  bool isDestroySelfTriggered = false;
  /// The player while boarding or seated.
  engine::Ref<zvVehicleRider> playerRider;

  /// True for one of the vehicle's own colliders.
  bool FilterCollider(engine::Collider* other) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void IsAvailable(bool on) { isAvailable = on; }
  virtual float Speed() const { return speed; }
  virtual bool IsGrounded() const { return true; }
  /// The vehicle's up points below the horizon.
  virtual bool IsOverturned() const;
  virtual bool InWater() const { return inWater; }
  virtual void InWater(bool on) { inWater = on; }
  virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
  virtual void WaterSurfaceLevel(float level) { waterSurfaceLevel = level; }
  void OnCreated() override;
  void OnPhysicsStep() override;
  /// Ignores (or restores) contacts between `collider` and every collider of the vehicle.
  virtual void IgnoreColliders(engine::Collider* collider, bool ignore);
  virtual void IgnoreColliders(engine::Collider* collider, const std::vector<engine::Ref<engine::Collider>>& others,
                               bool ignore);
  /// Calls IgnoreColliders(collider, ignore) after `delay` seconds; done at once if the assistant is disabled first.
  virtual engine::Routine DelayedIgnoreCollision(engine::Ref<engine::Collider> collider, bool ignore, float delay);
  /// Gives or takes the driving controls; the base has none.
  virtual void SetVehicleController(zvVehicleRider* /*rider*/, bool /*enable*/, bool /*autoDrive*/) {}
  virtual void SetVehicleRigidbody(bool isKinematic, bool useGravity, engine::RigidbodyConstraints constraints);
  virtual void SetFreezeRigidbody(bool freeze);
  virtual bool FindVehicleCamera() { return false; }
  /// Switches the player between the character camera and the vehicle camera; the base has none.
  virtual void SetVehicleCameraController(zvVehicleRider* /*rider*/, bool /*enable*/) {}
  /// Calls `callback` once the body's speed of the previous frame is at most 0.001.
  virtual engine::Routine WaitUntilStabled(std::function<void()> callback);
  virtual void UpdateWaterDepthDetection();
  /// Death handling, bound to the health's damage event at start.
  virtual void OnReceiveDamage(const packages::vDamage& damage);
  virtual bool EnterEntryCondition() { return true; }
  virtual bool ExitEntryCondition() { return true; }
  /// Puts the rider's seat of `entry` into `state`; empty when the entry or the seat index is unknown.
  virtual std::shared_ptr<zvVehicleEntry> SetEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider,
                                                   VehicleSeatState state);
  virtual bool HasEmptySeat();
  virtual bool HasAllSeatOccupied();
  virtual bool IsAllRidersOnBoard();
  /// Raises OnCrash for every Occupied rider; subclasses throw them out.
  virtual void ApplyRagdollForce(const packages::vDamage& damage, float mass, engine::Vector3 direction, float force);
  virtual engine::Routine DoorAnimation(std::shared_ptr<zvVehicleEntry> entry, bool isGroupEntry);
  /// Reserves the rider's seat for entering; false (nothing changed) when refused.
  virtual bool EnterEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider);
  /// Marks the rider's seat as being left; `delay` is not used.
  virtual bool ExitEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider, float delay);
  virtual void EnterActionState(zvVehicleRider& /*rider*/) {}
  virtual void ExitActionState(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider);
  /// Frees every seat held by the rider after a broken-off enter or exit.
  virtual void Interrupt(zvVehicleRider& rider);

  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool IsOnAction() const { return isOnAction; }
  void IsOnAction(bool on) { isOnAction = on; }
  /// The entry in the list that is `entry`.
  bool Contains(const std::shared_ptr<zvVehicleEntry>& entry) const;

 protected:
  /// Starts the door routine unless one holds the entry.
  void StartDoor(const std::shared_ptr<zvVehicleEntry>& entry);
  void ApplyDeathToRiders();
  /// Takes every rider off the vehicle and removes it.
  void RemoveVehicle();

 private:
  struct PendingRestore {
    uint32_t id = 0;
    engine::Ref<engine::Collider> collider;
    bool ignore = false;
  };
  std::vector<PendingRestore> pendingRestores_;
  /// Where the ground probe last ran while parked.
  bool groundReadAtRest_ = false;
  engine::Vector3 groundReadPosition_;
  engine::Quaternion groundReadRotation_;
  uint32_t nextRestoreId_ = 0;
  uint64_t damageListener_ = 0;
};

}  // namespace com::brennix::games
