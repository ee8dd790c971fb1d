/*
 * Turns a swipe into a heading: the press records the pointer position and the object's rotation,
 * and later frames step the object towards the angle of the line from that point to the pointer.
 * Touches are looked at before the mouse, so the same code serves both.
 */
#include "flow/RotateOnClick.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"

namespace flow {
namespace {

using Known = engine::SingleInstance<RotateOnClick>;

bool PointerWentDown() {
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return engine::Input::GetMouseButtonDown(0);
}

bool PointerWentUp() {
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Ended) return true;
  return engine::Input::GetMouseButtonUp(0);
}

engine::Vector2 PointerPosition() {
  const auto& touches = engine::Input::touches();
  // With several fingers down, the first touch in the list decides the position.
  return touches.empty() ? engine::Input::mousePosition() : touches.front().position;
}

}  // namespace

RotateOnClick* RotateOnClick::instance() { return Known::Get(); }

void RotateOnClick::OnCreated() { Known::Set(this); }

// Covers a share of the remaining turn: at speed 5 and a 0.02 s frame the share is 0.1, so the
// motion slows as it nears the goal.
void RotateOnClick::StepTowards(engine::Transform& t, engine::Quaternion goal) const {
  t.setRotation(engine::Quaternion::Nlerp(t.rotation(), goal, rotationSpeed * engine::Time::deltaTime()));
}

void RotateOnClick::OnFrame() {
  engine::Transform* t = objectToRotate.get();
  if (!t) return;
  if (PointerWentDown()) {
    isSwiping = true;
    swipeStart = PointerPosition();
    rotationAtSwipeStart = t->rotation();
  }
  if (isSwiping && PointerWentUp()) {
    isSwiping = false;
    StepTowards(*t, rotationAtSwipeStart);
    return;
  }
  if (!isSwiping) return;
  const engine::Vector2 d = PointerPosition() - swipeStart;
  // Only the direction counts, not the length: swipes of (10, 10) and (50, 50) both give 45
  // degrees.
  const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
  StepTowards(*t, engine::Quaternion::AngleAxis(angle, engine::Vector3::up()));
}

}  // namespace flow
