#pragma once
// Who is inside a trigger, kept weakly. The engine forgets a contact without an exit when the
// entering collider is disabled, deactivated or destroyed (a player who mounts a bike is
// deactivated inside the home zone), so a keeper of "inside" state that counted enters and
// exits would stay "inside" for ever; this one treats such a collider as gone.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace world {

class InsideTracker {
 public:
  /// Counts `c` inside (once, however many enters it raises).
  void Enter(engine::Collider& c);
  /// `c` left.
  void Exit(engine::Collider& c);
  /// Forgets every collider that is gone, disabled or no longer active in the hierarchy; true
  /// while any is still inside.
  bool Any();
  /// Forgets everyone.
  void Clear() { inside_.clear(); }

 private:
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace world
