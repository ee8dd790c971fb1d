/*
 * Keeps a duplicate-free list of weak collider references, which `Enter` and `Exit` edit and `Any`
 * prunes before it answers.
 */
#include "world/InsideTracker.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace world {

namespace {
bool Present(const engine::Ref<engine::Collider>& r) {
  engine::Collider* c = r.get();
  return c && c->enabled() && c->object().activeInHierarchy();
}
}  // namespace

void InsideTracker::Enter(engine::Collider& c) {
  for (const auto& r : inside_)
    if (r == &c) return;
  inside_.emplace_back(c);
}

void InsideTracker::Exit(engine::Collider& c) {
  std::erase_if(inside_, [&](const engine::Ref<engine::Collider>& r) { return !r || r == &c; });
}

bool InsideTracker::Any() {
  // Pruning is final: a collider that is enabled again counts only after a new `Enter`.
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& r) { return !Present(r); });
  return !inside_.empty();
}

}  // namespace world
