#pragma once
// Inside the physics library only: turns Bullet's contact manifolds into enter, stay and
// exit reports by comparing each step's touching collider pairs with the last step's.
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

class btCollisionDispatcher;

namespace engine {

struct ColliderProxy;

class ContactTracker {
 public:
  /// Reads the pairs touching after a step and queues their reports.
  void Scan(const PhysicsWorld::Impl& world, btCollisionDispatcher& dispatcher);
  /// Calls the hooks the last scan queued: exits, then enters, then stays, each in the
  /// order of the pairs' collider ids. A pair whose collider left the world meanwhile is skipped.
  void Deliver();
  /// Ends every pair of `c` without reporting it.
  void Forget(const ColliderProxy& c);

 private:
  enum class Kind { Exit, Enter, Stay };
  struct Point {
    uint64_t lo, hi;
    uint32_t order;
    Vector3 point;
    Vector3 normal;  // towards the lower-id collider
    float separation;
    ColliderProxy* a;  // the lower id
    ColliderProxy* b;
  };
  // a has the lower collider id.
  struct Pair {
    uint64_t lo, hi;
    ColliderProxy* a;
    ColliderProxy* b;
    bool trigger;
    uint32_t firstPoint, pointCount;
  };
  struct Event {
    Kind kind;
    Pair pair;
    Ref<Collider> a, b;
    uint32_t serialA, serialB;
    Vector3 velocityA, velocityB;
  };
  bool Current(const Event& e) const;
  void DeliverSide(const Event& e, bool sideA);

  std::vector<Point> points_;
  std::vector<Pair> current_, previous_;
  std::vector<Event> events_;
  std::vector<ContactPoint> scratch_;
};

}  // namespace engine
