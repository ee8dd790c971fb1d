#pragma once
// A turntable turned by swiping: while the pointer is down the object turns towards the
// swipe's direction; on release it takes one step back towards where the swipe began.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace flow {

class RotateOnClick : public engine::Component {
 public:
  static RotateOnClick* instance();

  engine::Ref<engine::Transform> objectToRotate;
  float rotationSpeed = 5.f;
  bool isSwiping = false;
  engine::Vector2 swipeStart;
  engine::Quaternion rotationAtSwipeStart;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void StepTowards(engine::Transform& t, engine::Quaternion goal) const;
};

}  // namespace flow
