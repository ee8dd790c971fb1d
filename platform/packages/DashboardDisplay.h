#pragma once
// Stand-in for the vehicle package's on-screen dashboard: the speed of the active player
// vehicle, or else of the ridden motorbike, with its unit ("42 km/h", or "26 mph" in the scene
// manager's miles), and the gear, written into two texts when they change. The trip meter
// fields are the missions' to fill.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Widgets.h"

namespace packages {

class DashboardDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> gearText;

  /// Metres driven, the last position counted, its text, whether the first position was
  /// taken, and whether the running mission's trip goal was counted.
  float totalDistance = 0;
  engine::Vector3 lastPosition;
  engine::Ref<engine::Text> tripDistance;
  bool tripBool = false;
  bool completed = false;

  /// "R" in reverse, "N" with the engine off, else the gear counted from 1.
  static std::string GearLabel(int gear, bool engineRunning);

  void OnFrame() override;
};

}  // namespace packages
