#pragma once
// Drag-to-turn for a displayed model: a press that hits a collider starts the drag, and
// the model's yaw follows the pointer's horizontal travel from where the drag began.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace flow {

class RotateGun : public engine::Component {
 public:
  static RotateGun* instance();

  float rotationSpeed = 1.f;
  bool isRotating = false;
  engine::Vector3 mouseStartPosition;
  engine::Ref<engine::Transform> gunObject;
  /// A hint shown while not dragging.
  engine::Ref<engine::SceneObject> rotateToViewObject;
  float rayDistance = 100.f;

  void OnStarted() override;
  void OnFrame() override;
  void Target(engine::Transform* t) { gunObject = t; }
};

}  // namespace flow
