/*
 * Keeps an object straight above its target, with the zoom input changing the height.
 */
#include "riding/zvSimpleFollowTopDown.h"

#include <algorithm>

namespace com::brennix::games {

void zvSimpleFollowTopDown::OnFrame() {
  const engine::Transform* t = target.get();
  if (!t) return;
  // With zoomSpeed 100, an input of 0.1 lowers 50 to 40; the initial 0 is raised to min on the
  // first frame.
  height.current = std::clamp(height.current - cameraZoomInput.GetAxis() * zoomSpeed, height.min, height.max);
  transform().setPosition(t->position() + engine::Vector3::up() * height.current);
}

}  // namespace com::brennix::games
