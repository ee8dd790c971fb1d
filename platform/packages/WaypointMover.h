#pragma once
// Stand-in for the waypoint movement package: moves its object along a list of points at a
// constant speed, turning to face where it goes, then loops or stops at the end. It moves the
// transform directly (a kinematic body on the object follows it).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace packages {

class WaypointMover : public engine::Component {
 public:
  /// The route in driving order; missing points are skipped.
  std::vector<engine::Ref<engine::Transform>> points;
  /// Metres per second along the route.
  float speed = 5;
  /// Degrees per second the object turns to face its heading; 0 keeps its rotation.
  float turnSpeed = 180;
  /// From the last point on to the first again; otherwise it stops at the last point.
  bool loop = false;
  /// Starts moving when the component starts.
  bool moveOnStart = true;

  /// Starts, or resumes towards the point it was heading for.
  void Move();
  /// Stops where it is; Move resumes.
  void Stop() { moving_ = false; }
  bool isMoving() const { return moving_; }
  /// The index of the point it is heading for (the last one once it has ended).
  int currentPoint() const { return current_; }
  /// It reached the last point of a route that does not loop.
  bool finished() const { return finished_; }

  void OnStarted() override;
  void OnFrame() override;

 private:
  /// The next point that exists from `from` on (wrapping when looping), or -1.
  int nextExisting(int from) const;

  int current_ = 0;
  bool moving_ = false;
  bool finished_ = false;
};

}  // namespace packages
