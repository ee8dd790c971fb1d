#pragma once
// The vehicle assistant on a car: holds the parked car on its brakes, hands the controls and
// the vehicle camera to the player in the driver's seat and takes them back, freezes the car
// once it settles, throws riders out by ragdoll on a hard crash or while overturned, keeps
// the driver's gear animations in step and reports entering and leaving to the world.
#include <string>

#include "platform/packages/CarController.h"
#include "platform/packages/vDamage.h"
#include "riding/zvCameraRotationLimit.h"
#include "riding/zvVehicleAssistant.h"

namespace com::brennix::games {

class zvCarAssistant : public zvVehicleAssistant {
 public:
  zvCarAssistant();

  /// Unlocked by a rewarded ad: entering logs "rad_E_" + name.
  bool isRewardVehicle = false;
  /// A traffic car taken over: entering logs "T_S_" + name.
  bool isTrafficVehicle = false;
  float ragdollMass = 50;
  bool useOverturnedRagdoll = true;
  packages::vDamage overturnedDamage;
  bool overturnedDamageByVelocity = true, overturnedForceByVelocity = true;
  float overturnedRagdollForce = 10;
  bool useCrashRagdoll = true;
  packages::vDamage crashDamage;
  bool crashDamageByVelocity = true, crashForceByVelocity = true;
  /// Degrees a crash's throw is tilted up from the car's forward.
  float upwardAngle = 30;
  float crashRagdollForce = 45;
  /// The crash speed threshold (m/s) and the last crash speed.
  zvFloatOrigin crashVelocity{30};
  int lastGear = 0;
  engine::Ref<packages::CarController> carController;
  bool originCarUseDamage = true;

  bool IsGrounded() const override;
  void OnCreated() override;
  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void SetVehicleController(zvVehicleRider* rider, bool enable, bool autoDrive) override;
  void SetVehicleCameraController(zvVehicleRider* rider, bool enable) override;
  bool FindVehicleCamera() override;
  bool EnterEntryCondition() override;
  bool ExitEntryCondition() override;
  bool EnterEntry(const std::shared_ptr<zvVehicleEntry>& entry, zvVehicleRider& rider) override;
  void EnterActionState(zvVehicleRider& rider) override;
  /// Throws every Occupied rider out by ragdoll after the base's crash notice.
  void ApplyRagdollForce(const packages::vDamage& damage, float mass, engine::Vector3 direction, float force) override;

  /// The player got in: tells the door checker, lets the car move and logs the analytics event.
  void CustomEnter();
  /// The player got out: tells the door checker and holds the car kinematic.
  void CustomExit();
  /// The analytics event of entering this car ("rad_E_Name", "T_S_Name"), empty for an ordinary car.
  std::string EnterEventName() const;

 private:
  /// Kills the engine; with autoDrive the car stops counting as driven.
  void ShutDown(bool autoDrive);
  void CheckCrash();
  void CheckOverturned();
  void SyncGear();
};

}  // namespace com::brennix::games
