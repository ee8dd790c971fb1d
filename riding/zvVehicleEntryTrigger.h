#pragma once
// A trigger volume beside one seat (usually at its door): a rider standing in it and facing
// it closely enough is offered that vehicle, entry and seat, which its enter input then takes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/physics/Collider.h"
#include "riding/zvVehicleEntry.h"

namespace com::brennix::games {

class zvVehicleAssistant;
class zvVehicleRider;

class zvVehicleEntryTrigger : public packages::vMonoBehaviour {
 public:
  std::string entryName;
  std::string seatName;
  /// Largest angle (degrees) between the rider's facing and the way to the trigger that still offers.
  float triggerAngle = 90;
  uint32_t triggerLayerMask = 256;
  std::string triggerTag = "Player";
  bool debugMode = false;
  bool isAvailable = false;
  /// The root of the rider tracked now (at most one).
  engine::Ref<engine::SceneObject> riderObject;
  engine::Ref<zvVehicleRider> vehicleRider;
  int seatIndex = 0;
  /// The last computed angle.
  float angle = 0;
  engine::Ref<zvVehicleAssistant> vehicleAssistant;
  std::shared_ptr<zvVehicleEntry> vehicleEntry;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void IsAvailable(bool on) { isAvailable = on; }
  /// Degrees between the target's forward and the flat way from it to the trigger; 0 when either is zero.
  virtual float GetAngle(const engine::SceneObject& target);

  void OnStarted() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Resolve();
  /// The collider's root when it is a rider this trigger serves, else null.
  zvVehicleRider* QualifyingRider(engine::Collider& other) const;
  /// Offers the seat when the tracked rider faces the trigger and is on foot.
  void Offer();
};

}  // namespace com::brennix::games
