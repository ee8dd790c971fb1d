#pragma once
// Moving the player as a person at the keyboard would, for scripts and the random-input bot:
// the move axes are read relative to the camera's view, so walking toward a point sets them
// from where the main camera looks.
#include "platform/engine/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

/// Sets the "Horizontal" and "Vertical" axes from the next frame on.
void SetMoveAxes(engine::Engine& e, float horizontal, float vertical);

/// The way from `from` to `to` on the ground (the height dropped).
engine::Vector3 GroundOffset(engine::Vector3 from, engine::Vector3 to);

/// Sets the move axes to walk along `direction` (on the ground, unit length) as the main camera sees it.
void WalkAlong(engine::Engine& e, engine::Vector3 direction);

/// Turns `walker` about the vertical to face `target` and snaps the main camera behind it.
void FaceTowards(engine::SceneObject& walker, engine::Vector3 target);

}  // namespace app
