#pragma once
// What a vehicle implements to take hits: shots, melee strikes and object damage that hit a
// vehicle go here and never to the vehicle's own health controller.
#include "platform/packages/vDamage.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vVehicleDamageReceiver : public vMonoBehaviour {
 public:
  /// One hit on the vehicle.
  virtual void TakeVehicleDamage(const vDamage& damage) = 0;
};

}  // namespace packages
