#pragma once
// On a parked bike: the ridable template that replaces the parked model when it is mounted.
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace world {

class ObjectToEnable : public engine::Component {
 public:
  engine::Template tempObj;
  /// Delivered after a rewarded ad: mounting it raises the reward-vehicle event.
  bool isRewardVehicle = false;
};

}  // namespace world
