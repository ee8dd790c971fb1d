/*
 * Reaches the other object through `collider`, which must not be null.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace engine {

SceneObject& Collision::object() const { return collider->object(); }

}  // namespace engine
