#pragma once
// Inside the physics library only: rays, shape sweeps and overlap tests against the
// broadphase trees, with a stack of its own so that a query allocates nothing.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstdint>
#include <span>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class WorldQuery {
 public:
  struct Filter {
    uint32_t layerMask;
    bool hitTriggers;
    /// An entry the query passes over with all its colliders (a car's wheel rays skip its own body).
    const btCollisionObject* skip;
  };
  WorldQuery();
  int Ray(const PhysicsWorld::Impl& world, Vector3 origin, Vector3 direction, float maxDistance, Filter filter,
          std::span<RaycastHit> out);
  /// `shape` moves from `start` along `direction`.
  int Sweep(const PhysicsWorld::Impl& world, const btConvexShape& shape, const btTransform& start, Vector3 direction,
            float maxDistance, Filter filter, std::span<RaycastHit> out);
  int Overlap(const PhysicsWorld::Impl& world, const btConvexShape& shape, const btTransform& pose, Filter filter,
              std::span<RaycastHit> out);

 private:
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace engine
