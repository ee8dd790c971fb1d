/*
 * Spends a distance budget of speed times frame time along the point list each frame, then writes
 * the position once and turns towards the last direction travelled. Starting only arms the motion;
 * the frame update does the moving. Both look up the next existing point, so a point that
 * disappears on the way is skipped.
 */
#include "platform/packages/WaypointMover.h"

#include "platform/engine/Time.h"

namespace packages {

using engine::Vector3;

void WaypointMover::OnStarted() {
  if (moveOnStart) Move();
}

void WaypointMover::Move() {
  // finished_ is never cleared, so a route that has ended cannot be started again.
  if (finished_) return;
  moving_ = nextExisting(current_) >= 0;
}

int WaypointMover::nextExisting(int from) const {
  const int n = static_cast<int>(points.size());
  for (int k = 0; k < n; ++k) {
    // With 3 points and from = 2, looping tries 2, 0, 1; otherwise 3 is past the end and gives -1.
    const int i = loop ? (from + k) % n : from + k;
    if (i >= n) return -1;
    if (points[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

void WaypointMover::OnFrame() {
  if (!moving_) return;
  engine::Transform& t = transform();
  float budget = speed * engine::Time::deltaTime();
  Vector3 pos = t.position();
  Vector3 heading;
  // A fast mover may pass several points in one frame; bounded so a route of
  // coincident looping points cannot spin forever.
  for (size_t guard = 0; guard <= points.size() && budget > 0; ++guard) {
    const int i = nextExisting(current_);
    if (i < 0) {
      moving_ = false;
      break;
    }
    current_ = i;
    const Vector3 goal = points[static_cast<size_t>(i)]->position();
    const Vector3 to = goal - pos;
    const float d = to.magnitude();
    if (d > engine::Mathf::Epsilon) heading = to / d;
    // The loop keeps budget above 0, so d is nonzero in the division below.
    if (d > budget) {
      pos = pos + to / d * budget;
      break;
    }
    pos = goal;
    budget -= d;
    // Missing points at the tail do not count: with the last of 4 gone, index 2 ends the route.
    const bool last = !loop && nextExisting(i + 1) < 0;
    if (last) {
      moving_ = false;
      finished_ = true;
      break;
    }
    current_ = loop ? (i + 1) % static_cast<int>(points.size()) : i + 1;
  }
  t.setPosition(pos);
  const Vector3 flat{heading.x, 0, heading.z};
  if (turnSpeed > 0 && flat.sqrMagnitude() > 1e-6f) {
    const engine::Quaternion goal = engine::Quaternion::LookRotation(flat.normalized());
    const float angle = engine::Quaternion::Angle(t.rotation(), goal);
    const float step = turnSpeed * engine::Time::deltaTime();
    // A step of 3 degrees towards a goal 12 away blends by 0.25; an angle of 0 takes the first
    // branch and is never divided by.
    t.setRotation(angle <= step ? goal : engine::Quaternion::Slerp(t.rotation(), goal, step / angle));
  }
}

}  // namespace packages
