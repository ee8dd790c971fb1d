/*
 * Keeps a list of path corners and turns the current one into a flat velocity. SetDestination
 * fills the list from the grid, or with the bare target when no grid is built; Advance then moves
 * next_ along it and refreshes the remaining distance and velocity. OnPhysicsStep repeats Advance
 * before moving the transform. Heights count neither in distances nor in the velocity.
 */
#include "platform/physics/NavigationAgent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {
constexpr std::size_t kCornerCapacity = 64;

float FlatDistance(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }
}  // namespace

void NavigationAgent::OnCreated() { corners_.reserve(kCornerCapacity); }

bool NavigationAgent::SetDestination(Vector3 target) {
  destination_ = target;
  next_ = 0;
  const Vector3 from = transform().position();
  NavigationGrid* grid = Engine::Get().findSystem<NavigationGrid>();
  if (grid && grid->built()) {
    status_ = grid->FindPath(from, target, corners_);
  } else {
    corners_.clear();
    corners_.push_back(target);
    status_ = NavigationPathStatus::Straight;
  }
  // After NoPath the corner list is empty, so this zeroes the velocity and the remaining distance.
  Advance(from);
  return status_ != NavigationPathStatus::NoPath;
}

void NavigationAgent::ResetPath() {
  corners_.clear();
  next_ = 0;
  remaining_ = 0;
  desiredVelocity_ = {};
}

Vector3 NavigationAgent::steeringTarget() const {
  return corners_.empty() ? transform().position() : corners_[static_cast<std::size_t>(next_)];
}

void NavigationAgent::Advance(Vector3 position) {
  if (corners_.empty()) {
    desiredVelocity_ = {};
    remaining_ = 0;
    return;
  }
  const int last = static_cast<int>(corners_.size()) - 1;
  const NavigationGrid* grid = Engine::Get().findSystem<NavigationGrid>();
  const bool onGrid = grid && grid->built();
  // The last corner is never passed, so next_ stays a valid index.
  while (next_ < last) {
    const bool reached = FlatDistance(position, corners_[static_cast<std::size_t>(next_)]) <= cornerRadius;
    const bool skip = onGrid && grid->IsClear(position, corners_[static_cast<std::size_t>(next_ + 1)]);
    if (!reached && !skip) break;
    ++next_;
  }
  const Vector3 target = corners_[static_cast<std::size_t>(next_)];
  const float toNext = FlatDistance(position, target);
  remaining_ = toNext;
  for (int i = next_; i < last; ++i)
    remaining_ += FlatDistance(corners_[static_cast<std::size_t>(i)], corners_[static_cast<std::size_t>(i + 1)]);
  // The toNext test also keeps the division below away from zero.
  if (isStopped || remaining_ <= stoppingDistance || toNext < 1e-4f) {
    desiredVelocity_ = {};
    return;
  }
  // For an offset of (3,0,4), toNext is 5; at speed 3.5 the factor is 0.7 and the result
  // (2.1,0,2.8).
  desiredVelocity_ = Vector3{target.x - position.x, 0, target.z - position.z} * (speed / toNext);
}

void NavigationAgent::OnPhysicsStep() {
  if (!updatePosition) return;
  Transform& t = transform();
  Advance(t.position());
  const float dt = Time::fixedDeltaTime();
  // Without a path next_ is 0 and the last index is -1, so the trimming below is skipped and the
  // step is zero.
  Vector3 step = desiredVelocity_ * dt;
  // The last stretch ends at the destination (less the stopping distance), not past it.
  if (next_ == static_cast<int>(corners_.size()) - 1) {
    // With 0.05 left and no stopping distance, a step of 0.07 is cut to 0.05.
    const float room = remaining_ - stoppingDistance;
    if (step.magnitude() > room) step = room > 0 ? step.normalized() * room : Vector3{};
  }
  t.setPosition(t.position() + step);
}

}  // namespace engine
