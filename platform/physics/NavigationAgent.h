#pragma once
// An agent that follows a path planned on the navigation grid. Setting a destination plans at
// once into the agent's own corner buffer (reused, so re-planning allocates nothing); following
// passes each corner once reached, or as soon as the one after it is in clear sight. An agent
// moves its own transform in its physics-step hook; one driven by a character motor turns
// `updatePosition` off, calls Advance from the motor's step and reads desiredVelocity.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/NavigationGrid.h"

namespace engine {

class NavigationAgent : public Component {
 public:
  /// Metres per second along the path.
  float speed = 3.5f;
  /// The agent stops this far (metres) from its destination.
  float stoppingDistance = 0.f;
  /// Metres from a corner at which it counts as reached.
  float cornerRadius = 0.3f;
  /// The agent moves its transform itself; off when a motor moves it.
  bool updatePosition = true;
  /// Holds the agent where it is, keeping its path.
  bool isStopped = false;

  /// Plans from the object's position; false (and no path) when the goal cannot be reached.
  bool SetDestination(Vector3 target);
  /// The destination last set.
  Vector3 destination() const { return destination_; }
  bool hasPath() const { return !corners_.empty(); }
  NavigationPathStatus pathStatus() const { return status_; }
  /// Metres left along the path (0 without one).
  float remainingDistance() const { return remaining_; }
  /// The corner the agent heads for now; its own position without a path.
  Vector3 steeringTarget() const;
  /// Flat velocity towards the steering target at `speed`; zero once within the stopping distance.
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  /// The path's corners, the first one already left behind when next > 0.
  const std::vector<Vector3>& corners() const { return corners_; }
  int nextCorner() const { return next_; }
  /// Drops the path.
  void ResetPath();
  /// Passes the corners reached from `position` and points the desired velocity at the next one.
  void Advance(Vector3 position);

  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  std::vector<Vector3> corners_;
  int next_ = 0;
  Vector3 destination_, desiredVelocity_;
  float remaining_ = 0;
  NavigationPathStatus status_ = NavigationPathStatus::NoPath;
};

}  // namespace engine
