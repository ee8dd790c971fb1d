/*
 * Turns the static query calls into Bullet shapes and poses and hands them to the live world's
 * query object; settings calls go straight to PhysicsWorld. Each single-hit cast runs its All
 * variant on a one-element buffer, which works because hits come nearest first. The queries that
 * build a shape check its numbers before they touch the world, then keep the shape on the stack,
 * so it lives only for the call.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

PhysicsWorld::Impl& World() { return PhysicsWorld::Get().impl(); }

// An explicit Collide or Ignore wins; UseGlobal falls back to the world's hitTriggers flag, read
// anew for each query.
WorldQuery::Filter FilterOf(const PhysicsWorld::Impl& w, uint32_t layerMask, QueryTriggerInteraction triggers) {
  bool hit =
      triggers == QueryTriggerInteraction::Collide || (triggers != QueryTriggerInteraction::Ignore && w.hitTriggers);
  // No body is passed over by default; BoxCastAll fills in the skip afterwards.
  return {layerMask, hit, nullptr};
}

// One NaN or infinite component makes the whole value unusable, and the calling query then returns
// 0 hits.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Zero passes; NaN already fails isfinite.
bool UsableRadius(float r) { return std::isfinite(r) && r >= 0; }

// Signs are dropped, so half extents of (-1, 2, 1) give the same box as (1, 2, 1).
btVector3 HalfExtents(Vector3 h) { return {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)}; }

/// A capsule shape along y turned onto the segment p1-p2, centred between them.
btCapsuleShape CapsuleBetween(Vector3 p1, Vector3 p2, float radius, btTransform& pose) {
  // Bullet's capsule height is the distance between the cap centres, so the length goes in without
  // the radius: p1 (0, 0, 0), p2 (0, 2, 0) and radius 0.5 make a capsule 3 long from tip to tip,
  // centred at (0, 1, 0).
  btVector3 a = ToBt(p1), b = ToBt(p2), axis = b - a;
  float length = axis.length();
  // Points that nearly coincide give no axis, and dividing by their distance could yield NaN; the
  // turn then stays identity and the capsule is practically a sphere.
  btQuaternion turn = length > 1e-6f ? shortestArcQuat(btVector3(0, 1, 0), axis / length) : btQuaternion::getIdentity();
  pose = btTransform(turn, (a + b) * 0.5f);
  return btCapsuleShape(radius, length);
}

// A miss resets the caller's result, so no collider from an earlier query stays in it. The All
// call is evaluated as the argument n, so the buffer is filled before it is read here.
bool First(int n, std::span<RaycastHit> one, RaycastHit& out) {
  out = n > 0 ? std::move(one[0]) : RaycastHit{};
  return n > 0;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::setGravity(Vector3 g) { PhysicsWorld::Get().setGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool on) { PhysicsWorld::Get().setQueriesHitTriggers(on); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& outHit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit one[1];
  return First(RaycastAll(origin, direction, one, maxDistance, layerMask, triggers), one, outHit);
}

// A ray needs no Bullet shape, so origin and direction go to the query object as they are.
int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> outHits, float maxDistance,
                        uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld::Impl& w = World();
  return w.queries.Ray(w, origin, direction, maxDistance, FilterOf(w, layerMask, triggers), outHits);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& outHit,
                      Quaternion orientation, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit one[1];
  return First(BoxCastAll(center, halfExtents, direction, one, orientation, maxDistance, layerMask, triggers), one,
               outHit);
}

int Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> outHits,
                        Quaternion orientation, float maxDistance, uint32_t layerMask,
                        QueryTriggerInteraction triggers, const Rigidbody* skip) {
  if (!Finite(center) || !Finite(halfExtents) || !Finite(orientation)) return 0;
  PhysicsWorld::Impl& w = World();
  btBoxShape box(HalfExtents(halfExtents));
  // Gives the probe sharp edges; btBoxShape moves the margin back into its inner dimensions, so
  // the outer size stays at the half extents.
  box.setMargin(0);
  WorldQuery::Filter filter = FilterOf(w, layerMask, triggers);
  // NearestBody climbs the hierarchy, so for a body that is not in the world it may return a
  // parent's. Comparing it with skip keeps that parent's colliders in the results.
  if (const BodyProxy* own = skip ? w.NearestBody(skip->object()) : nullptr; own && &own->rb == skip && own->world)
    filter.skip = own->body.get();
  return w.queries.Sweep(w, box, ToBt(center, orientation.normalized()), direction, maxDistance, filter, outHits);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& outHit, float maxDistance,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit one[1];
  return First(SphereCastAll(origin, radius, direction, one, maxDistance, layerMask, triggers), one, outHit);
}

int Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> outHits,
                           float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(origin) || !UsableRadius(radius)) return 0;
  PhysicsWorld::Impl& w = World();
  btSphereShape sphere(radius);
  return w.queries.Sweep(w, sphere, ToBt(origin, Quaternion::identity()), direction, maxDistance,
                         FilterOf(w, layerMask, triggers), outHits);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& outHit,
                          float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit one[1];
  return First(CapsuleCastAll(point1, point2, radius, direction, one, maxDistance, layerMask, triggers), one, outHit);
}

int Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                            std::span<RaycastHit> outHits, float maxDistance, uint32_t layerMask,
                            QueryTriggerInteraction triggers) {
  if (!Finite(point1) || !Finite(point2) || !UsableRadius(radius)) return 0;
  PhysicsWorld::Impl& w = World();
  btTransform pose;
  // The shape itself stands along y; CapsuleBetween fills pose with the turn and centre, so the
  // two belong together.
  btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, pose);
  return w.queries.Sweep(w, capsule, pose, direction, maxDistance, FilterOf(w, layerMask, triggers), outHits);
}

int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<RaycastHit> outHits, Quaternion orientation,
                        uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(center) || !Finite(halfExtents) || !Finite(orientation)) return 0;
  PhysicsWorld::Impl& w = World();
  btBoxShape box(HalfExtents(halfExtents));
  box.setMargin(0);
  // The check above covers only finiteness; normalising supplies the unit quaternion a rotation
  // needs.
  return w.queries.Overlap(w, box, ToBt(center, orientation.normalized()), FilterOf(w, layerMask, triggers), outHits);
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<RaycastHit> outHits, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
  if (!Finite(center) || !UsableRadius(radius)) return 0;
  PhysicsWorld::Impl& w = World();
  btSphereShape sphere(radius);
  return w.queries.Overlap(w, sphere, ToBt(center, Quaternion::identity()), FilterOf(w, layerMask, triggers), outHits);
}

int Physics::OverlapCapsule(Vector3 point1, Vector3 point2, float radius, std::span<RaycastHit> outHits,
                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(point1) || !Finite(point2) || !UsableRadius(radius)) return 0;
  PhysicsWorld::Impl& w = World();
  btTransform pose;
  btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, pose);
  return w.queries.Overlap(w, capsule, pose, FilterOf(w, layerMask, triggers), outHits);
}

}  // namespace engine
