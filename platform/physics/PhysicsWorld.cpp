/*
 * Keeps a Bullet world in step with the scene. A solid collider below a body becomes part of that
 * body's shape; triggers and colliders without a body get entries of their own. Step runs Sync to
 * take in moved transforms, then drag, pre-step actions, the simulation, WriteBack and the contact
 * scan, and Interpolate later smooths what is shown. The `seen` poses hold the transforms last
 * read or written here, so a difference means something else moved the object. Proxy lists stay
 * sorted by id, which their binary searches depend on.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Child frames that moved less than this relative to their body are left as they are:
// reading a pose back through a transform hierarchy is only exact to a few ulps of the
// world position, so the tolerance grows with the distance from the origin (0.1 mm at 100 m).
constexpr float kFrameTolerance = 1e-5f;
constexpr float kFrameToleranceByReach = 1e-6f;

// Mirrored objects have negative scale, but shape dimensions must be positive; a box, sphere or
// capsule looks the same mirrored.
btVector3 AbsScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// The scale is baked into the dimensions, so a change of scale needs a new shape, see
// RebuildShape.
std::unique_ptr<btConvexInternalShape> MakeShape(const ColliderShape& s, Vector3 scale) {
  btVector3 k = AbsScale(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // The size is a full edge length while Bullet takes half extents: size (2, 1, 4) at scale
      // (1, -3, 1) gives (1, 1.5, 2).
      auto box = std::make_unique<btBoxShape>(ToBt(s.size) * k * 0.5f);
      // An exact box: Bullet's default margin would round its edges for queries.
      box->setMargin(0);
      return box;
    }
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch into an ellipsoid, so the largest axis scale wins: radius 0.5 at
      // scale (1, 3, 2) becomes 1.5.
      return std::make_unique<btSphereShape>(s.radius * std::max({k.x(), k.y(), k.z()}));
    case ColliderShape::Kind::Capsule: {
      // Clamped because the value indexes the scale vector and its two neighbours modulo 3.
      int axis = std::clamp(s.direction, 0, 2);
      float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
      float radius = s.radius * across;
      // The collider's height includes the caps, Bullet's only the cylinder: height 2 with radius
      // 0.5 leaves 1. A capsule shorter than its two caps ends as a sphere instead of getting a
      // negative length.
      float cylinder = std::max(0.f, s.height * k[axis] - 2.f * radius);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      // The plain Bullet capsule stands along y, which is direction 1.
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return nullptr;
}

/// The shape's frame in the world for its object's pose.
btTransform ShapeFrame(const Collider& c, const SeenPose& p) {
  // The offset keeps the sign of the scale, so a mirrored object also mirrors where its collider
  // sits.
  Vector3 center = Vector3::Scale(p.scale, c.shape().center);
  return ToBt(p.position + p.rotation * center, p.rotation);
}

// RebuildBody weighs the colliders by this volume, as if they all had the same density.
float ShapeVolume(const btConvexInternalShape& s) {
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
      return 8.f * h.x() * h.y() * h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      float r = static_cast<const btSphereShape&>(s).getRadius();
      return 4.f / 3.f * Mathf::PI * r * r * r;
    }
    // The X and Z capsules derive from btCapsuleShape and report the same shape type, so one cast
    // covers all three. The volume is a cylinder plus one whole sphere: radius 1 and half height 1
    // give PI * (2 + 4/3), about 10.5.
    default: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      float r = c.getRadius();
      return Mathf::PI * r * r * (2.f * c.getHalfHeight() + 4.f / 3.f * r);
    }
  }
}

/// `reach` is how far from the origin the frames were read.
bool SameFrame(const btTransform& a, const btTransform& b, Vector3 reach) {
  const float far = std::max({std::fabs(reach.x), std::fabs(reach.y), std::fabs(reach.z)});
  // Uses the largest coordinate as the distance: a reach of (100, 2, -30) allows 0.00001 + 0.0001
  // = 0.00011 m.
  const float near = kFrameTolerance + kFrameToleranceByReach * far;
  // q and -q are the same rotation, so the sign of the dot product is dropped; for equal unit
  // quaternions it is then 1.
  return (a.getOrigin() - b.getOrigin()).length2() <= near * near &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.f) <= kFrameTolerance;
}

// The user index tells which proxy type the user pointer holds. A static collider yields null.
BodyProxy* OwnerBody(const btCollisionObject& o) {
  if (o.getUserIndex() == BodyTag) return static_cast<BodyProxy*>(o.getUserPointer());
  return static_cast<ColliderProxy*>(o.getUserPointer())->body;
}

// Stops at the first collider for which fn returns true; a body without children gives false.
template <class Fn>
bool AnyCollider(const btCollisionObject& o, Fn&& fn) {
  if (o.getUserIndex() == ColliderTag) return fn(*static_cast<const ColliderProxy*>(o.getUserPointer()));
  for (const ColliderProxy* c : static_cast<const BodyProxy*>(o.getUserPointer())->children)
    if (fn(*c)) return true;
  return false;
}

// Pairs the filters now refuse lose their cached contacts, so that no stale point pushes.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!static_cast<Dispatcher&>(dispatcher).world.EntriesAllowed(a, b)) {
    if (pair.m_algorithm) {
      // The algorithm lives in memory the dispatcher handed out, so it is destroyed by hand and
      // given back there. With the pointer null, Bullet's default callback makes a fresh one if
      // the pair is allowed again.
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet asks this for each child of a compound; a compound itself carries no collider
// and leaves the answer to its children.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  const auto* a = static_cast<const ColliderProxy*>(s0->getUserPointer());
  const auto* b = static_cast<const ColliderProxy*>(s1->getUserPointer());
  // A collider that has left its world has no ignore tables to ask, so it is let through as well.
  if (!a || !b || !a->world) return true;
  return a->world->PairAllowed(*a, *b);
}

// Orders the ids so that both argument orders find the same entry: 9 and 4 give (4, 9) either way.
std::pair<uint64_t, uint64_t> PairKey(uint64_t a, uint64_t b) { return a < b ? std::pair(a, b) : std::pair(b, a); }

// A binary search, so v must already be sorted by id.
template <class T>
auto PlaceById(std::vector<T*>& v, T* item) {
  return std::lower_bound(v.begin(), v.end(), item, [](const T* x, const T* y) { return x->id() < y->id(); });
}

template <class T>
void InsertById(std::vector<T*>& v, T* item) {
  v.insert(PlaceById(v, item), item);
}

template <class T>
void EraseById(std::vector<T*>& v, T* item) {
  auto at = PlaceById(v, item);
  // For a missing item the search ends at the place it would have, so the pointer comparison makes
  // erasing it a no-op. Detach relies on this when it looks for a solid collider among the
  // triggers.
  if (at != v.end() && *at == item) v.erase(at);
}

}  // namespace

// ---- proxies ----

SeenPose SeenPose::Of(const Transform& t) {
  // Each part is mended on its own: a NaN position becomes the origin while rotation and scale are
  // kept. One NaN reaching Bullet would spread through bounds and contacts.
  auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  SeenPose p{t.position(), t.rotation(), t.lossyScale()};
  const Quaternion& q = p.rotation;
  if (!finite(p.position)) p.position = Vector3::zero();
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
    p.rotation = Quaternion::identity();
  if (!finite(p.scale)) p.scale = Vector3::one();
  return p;
}

btTransform ColliderProxy::worldTransform() const {
  // No child index means the collider has an entry of its own, so that entry's transform is the
  // answer.
  if (!body || childIndex < 0) return object.getWorldTransform();
  // Without a compound the lone child coincides with the body frame, within SameFrame's tolerance.
  if (!body->compound) return body->body->getWorldTransform();
  return body->body->getWorldTransform() * body->compound->getChildTransform(childIndex);
}

// Starts with the empty shape and no inertia; RebuildBody supplies the real ones once the body
// joins a world. Pointer and tag let Bullet's callbacks find this proxy again.
BodyProxy::BodyProxy(Rigidbody& r) : rb(r) {
  btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, &empty, btVector3(0, 0, 0));
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(this);
  body->setUserIndex(BodyTag);
}

// Bullet places a body by its centre of mass, so com, turned into the world, is taken off to find
// the object: an unturned body at (3, 5, 0) with com (0, 1, 0) belongs to an object at (3, 4, 0).
void BodyProxy::ObjectPose(Vector3& position, Quaternion& rotation) const {
  const btTransform& t = body->getWorldTransform();
  rotation = FromBt(t.getRotation());
  position = FromBt(t.getOrigin() - t.getBasis() * com);
}

// The inverse of ObjectPose; both must use the same com, or the object shifts on the way through.
btTransform BodyProxy::BodyFrame(Vector3 position, Quaternion rotation) const {
  btTransform t = ToBt(position, rotation);
  t.setOrigin(t.getOrigin() + t.getBasis() * com);
  return t;
}

// Bullet's interpolation pose and both the previous and current pose are set, so the jump is not
// shown as a glide. Velocities are left alone.
void BodyProxy::Teleport(Vector3 position, Quaternion rotation) {
  Wake();
  btTransform t = BodyFrame(position, rotation);
  body->setWorldTransform(t);
  body->setInterpolationWorldTransform(t);
  previousPosition = currentPosition = position;
  previousRotation = currentRotation = rotation;
  // The broadphase keeps its own bounding box, which would otherwise stay at the old place until
  // the next step.
  if (world && body->getBroadphaseHandle()) world->world.updateSingleAabb(body.get());
}

void BodyProxy::Wake() {
  if (asleep()) SetAsleep(false);
}

// The state is forced because Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION.
// Carried triggers have entries of their own and must follow their body's state.
void BodyProxy::SetAsleep(bool sleep) {
  const int state = sleep ? ISLAND_SLEEPING : DISABLE_DEACTIVATION;
  body->forceActivationState(state);
  for (ColliderProxy* c : triggers) c->object.forceActivationState(state);
}

// Derives everything from the Rigidbody's settings and the current compound or children, so those
// must be up to date first. Repeating the call gives the same result.
void BodyProxy::ApplyMassAndFlags() {
  int flags =
      body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) {
    // Mass 0 means an inverse mass of 0, so neither forces nor collisions push a kinematic body.
    body->setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    float m = rb.mass();
    btVector3 inertia(m / 6.f, m / 6.f, m / 6.f);  // a unit cube's, for a body without colliders
    if (compound)
      compound->calculateLocalInertia(m, inertia);
    else if (!children.empty())
      children[0]->shape->calculateLocalInertia(m, inertia);
    body->setMassProps(m, inertia);
  }
  // setMassProps marks a massless body static; a kinematic body must stay movable.
  body->setCollisionFlags(flags);
  int bodyFlags = body->getFlags();
  // A body outside a world takes the other branch for now; RebuildBody calls this again when it
  // enters one.
  if (rb.useGravity() && !rb.isKinematic() && world) {
    body->setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBt(world->gravity));
  } else {
    body->setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  RigidbodyConstraints c = rb.constraints();
  // Bullet multiplies forces and impulses by these factors, 0 for a frozen axis and 1 for a free
  // one.
  auto free = [c](RigidbodyConstraints f) { return HasConstraints(c, f) ? 0.f : 1.f; };
  body->setLinearFactor({free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                         free(RigidbodyConstraints::FreezePositionZ)});
  body->setAngularFactor({free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                          free(RigidbodyConstraints::FreezeRotationZ)});
  // The factors do not touch speed the body already has, so it is removed here: (3, 2, 0) with y
  // frozen becomes (3, 0, 0).
  body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
  body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
  body->updateInertiaTensor();
  // Bullet never puts a body to sleep by itself, only Rigidbody::Sleep does; a change of
  // the body's own settings wakes it.
  SetAsleep(false);
}

// Asked when a pair is about to be added, not on each step. Ignored layers and colliders are
// therefore tested in NearCallback, where a changed setting also reaches pairs that already exist.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
  const BodyProxy* ba = OwnerBody(a);
  const BodyProxy* bb = OwnerBody(b);
  if (ba == bb) return false;  // two static colliders, or one body's own parts
  // A body without colliders still has an entry in the world, but nothing to touch with.
  auto hollow = [](const btCollisionObject& o) {
    return o.getUserIndex() == BodyTag && static_cast<const BodyProxy*>(o.getUserPointer())->children.empty();
  };
  return !hollow(a) && !hollow(b);
}

// ---- the world ----

namespace {
// Grows the broadphase's pair cache to a city's worth of pairs once, at creation: Bullet grows
// it (and its hash tables) only as pairs are added, so a player who walks into a crowded street
// would make it allocate mid-frame. Objects overlapping each other make the pairs and take them
// away again; the storage stays.
void GrowPairCache(btCollisionWorld& world) {
  // The objects all stand at the origin, so each overlaps all the others: 64 * 63 / 2 pairs.
  constexpr int kObjects = 64;  // 2016 pairs
  btSphereShape dot(0.01f);
  std::vector<btCollisionObject> objects(kObjects);
  for (btCollisionObject& o : objects) {
    o.setCollisionShape(&dot);
    world.addCollisionObject(&o);
  }
  for (btCollisionObject& o : objects) world.removeCollisionObject(&o);
}
}  // namespace

PhysicsWorld::Impl::Impl(Engine& e)
    : engine(e), dispatcher(&configuration, *this), world(&dispatcher, &broadphase, &solver, &configuration) {
  // Has to run before the pair filter is installed: the temporary objects carry no proxies, and
  // the filter would read through their null user pointers.
  GrowPairCache(world);
  world.setGravity(ToBt(gravity));
  // Static entries are re-bounded when they move, not every step.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  dispatcher.setNearCallback(&NearCallback);
  // Compounds without inner trees meet child by child.
  dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &compoundPairs);
  // This is one global for the whole process, not a setting of this world; the callback finds the
  // world through the collider.
  gCompoundChildShapePairCallback = &ChildPairAllowed;
}

// Proxies belong to their components and can outlive the world. Their links are cut so that a
// later Remove sees a null world and returns at once.
PhysicsWorld::Impl::~Impl() {
  for (ColliderProxy* c : colliders) {
    if (c->objectInWorld) world.removeCollisionObject(&c->object);
    c->objectInWorld = false;
    c->world = nullptr;
    c->body = nullptr;
  }
  for (BodyProxy* b : bodies) {
    world.removeRigidBody(b->body.get());
    b->world = nullptr;
    b->children.clear();
    b->triggers.clear();
  }
  if (gCompoundChildShapePairCallback == &ChildPairAllowed) gCompoundChildShapePairCallback = nullptr;
}

// The search starts at the object itself, so its own body wins over a parent's. The early return
// spares Sync a climb for each collider in a scene without bodies.
BodyProxy* PhysicsWorld::Impl::NearestBody(const SceneObject& o) const {
  if (bodyOf.empty()) return nullptr;
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    auto it = bodyOf.find(&t->object());
    if (it != bodyOf.end()) return it->second;
  }
  return nullptr;
}

bool PhysicsWorld::Impl::PairAllowed(const ColliderProxy& a, const ColliderProxy& b) const {
  if (a.body == b.body) return false;
  // IgnoreLayerCollision writes both rows, so one lookup answers for either order of a and b.
  if ((ignoredLayers[a.layer()] >> b.layer()) & 1u) return false;
  if (!ignoredPairs.empty()) {
    if (std::binary_search(ignoredPairs.begin(), ignoredPairs.end(), PairKey(a.id(), b.id()))) return false;
  }
  return true;
}

// One allowed combination is enough to let the two entries meet; ChildPairAllowed then sifts the
// single children of compounds.
bool PhysicsWorld::Impl::EntriesAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
  return AnyCollider(a, [&](const ColliderProxy& ca) {
    return AnyCollider(b, [&](const ColliderProxy& cb) { return PairAllowed(ca, cb); });
  });
}

// The index is Bullet's child index, which matches the place in children because RebuildBody adds
// the shapes in that order. Without a compound it is ignored.
ColliderProxy* PhysicsWorld::Impl::ColliderAt(const btCollisionObject& o, int index) {
  if (o.getUserIndex() == ColliderTag) return static_cast<ColliderProxy*>(o.getUserPointer());
  auto* b = static_cast<BodyProxy*>(o.getUserPointer());
  if (!b->compound) return b->children.empty() ? nullptr : b->children[0];
  if (index < 0 || index >= static_cast<int>(b->children.size())) return nullptr;
  return b->children[static_cast<size_t>(index)];
}

// Drops the cached contacts but keeps the pairs, so the next step judges them afresh. Null cleans
// the pairs of the whole world.
void PhysicsWorld::Impl::ResetPairs(btCollisionObject* o) {
  btOverlappingPairCache* cache = world.getPairCache();
  if (o) {
    if (o->getBroadphaseHandle()) cache->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
    return;
  }
  btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) cache->cleanOverlappingPair(pairs[i], &dispatcher);
}

// Called before an object moves or leaves, so that sleepers resting on it fall instead of hanging
// in the air. It goes by overlapping bounds, so a near neighbour that does not touch is woken too.
void PhysicsWorld::Impl::WakeOverlapping(const btCollisionObject& o) {
  const btBroadphaseProxy* self = o.getBroadphaseHandle();
  if (!self) return;
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& pair = pairs[i];
    const btBroadphaseProxy* other = pair.m_pProxy0 == self   ? pair.m_pProxy1
                                     : pair.m_pProxy1 == self ? pair.m_pProxy0
                                                              : nullptr;
    if (!other) continue;
    const auto* entry = static_cast<const btCollisionObject*>(other->m_clientObject);
    if (entry->getUserIndex() == BodyTag) static_cast<BodyProxy*>(entry->getUserPointer())->Wake();
  }
}

// Adding twice does nothing. The pose is read first because the shape is built from its scale, and
// Attach comes last because it hands the finished shape to Bullet.
void PhysicsWorld::Impl::Add(ColliderProxy& c) {
  if (c.world) return;
  c.world = this;
  ++c.serial;
  c.seen = SeenPose::Of(c.collider.transform());
  c.shape = MakeShape(c.collider.shape(), c.seen.scale);
  c.shape->setUserPointer(&c);
  c.object.setUserPointer(&c);
  c.object.setUserIndex(ColliderTag);
  InsertById(colliders, &c);
  Attach(c, NearestBody(c.collider.object()));
}

void PhysicsWorld::Impl::Remove(ColliderProxy& c) {
  if (!c.world) return;
  contacts.Forget(c);
  // Neighbours are found through the broadphase pairs, which Detach removes, so they are woken
  // first. A trigger holds nothing up and wakes nobody.
  if (c.objectInWorld && !c.collider.isTrigger()) WakeOverlapping(c.object);
  Detach(c);
  EraseById(colliders, &c);
  c.world = nullptr;
}

void PhysicsWorld::Impl::RebuildShape(ColliderProxy& c) {
  // The old shape stays alive until Bullet no longer refers to it.
  std::unique_ptr<btConvexInternalShape> old = std::move(c.shape);
  c.shape = MakeShape(c.collider.shape(), c.seen.scale);
  c.shape->setUserPointer(&c);
  // A child's shape sits inside its body's shape, so the body has to be rebuilt around the new
  // one.
  if (c.childIndex >= 0) {
    RebuildBody(*c.body);
    return;
  }
  if (c.objectInWorld && !c.collider.isTrigger()) WakeOverlapping(c.object);
  PlaceOwn(c);
}

// Expects a collider that is in no body's lists; Detach or the removal of its body sees to that.
void PhysicsWorld::Impl::Attach(ColliderProxy& c, BodyProxy* b) {
  c.body = b;
  c.childIndex = -1;
  // Solid colliders merge into the body. A trigger stays separate because Bullet's no-response
  // flag applies to a whole collision object, not to one child shape.
  if (b && !c.collider.isTrigger()) {
    InsertById(b->children, &c);
    if (c.objectInWorld) world.removeCollisionObject(&c.object);
    c.objectInWorld = false;
    RebuildBody(*b);
    return;
  }
  if (b) InsertById(b->triggers, &c);
  PlaceOwn(c);
}

void PhysicsWorld::Impl::Detach(ColliderProxy& c) {
  if (c.objectInWorld) world.removeCollisionObject(&c.object);
  c.objectInWorld = false;
  BodyProxy* b = c.body;
  c.body = nullptr;
  // Noted before the index is cleared: only a former child changes the body's shape and mass,
  // while a trigger leaves without a rebuild.
  bool wasChild = c.childIndex >= 0;
  c.childIndex = -1;
  if (!b) return;
  EraseById(b->triggers, &c);
  if (wasChild) {
    EraseById(b->children, &c);
    RebuildBody(*b);
  }
}

void PhysicsWorld::Impl::PlaceOwn(ColliderProxy& c) {
  // Bullet must not hold an object twice; taking it out also discards its old pairs.
  if (c.objectInWorld) world.removeCollisionObject(&c.object);
  c.object.setCollisionShape(c.shape.get());
  c.object.setWorldTransform(ShapeFrame(c.collider, c.seen));
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object.setCollisionFlags(flags);
  // A carried trigger is awake with its body to meet static colliders; static ones sleep and
  // are re-bounded only when they move.
  c.object.forceActivationState(c.body && !c.body->asleep() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world.addCollisionObject(&c.object);
  c.objectInWorld = true;
}

void PhysicsWorld::Impl::Add(BodyProxy& b) {
  if (b.world) return;
  b.world = this;
  b.seen = SeenPose::Of(b.rb.transform());
  // Zero until RebuildBody weighs the colliders, so Teleport puts the body frame right on the
  // object and RebuildBody reads the same position back.
  b.com = btVector3(0, 0, 0);
  b.Teleport(b.seen.position, b.seen.rotation);
  // Restores the velocities that Remove saved on the Rigidbody, so they survive leaving and
  // re-entering the world.
  b.body->setLinearVelocity(ToBt(b.rb.velocity_));
  b.body->setAngularVelocity(ToBt(b.rb.angularVelocity_));
  InsertById(bodies, &b);
  // Registered before the loop below, because NearestBody must already find this body.
  bodyOf[&b.rb.object()] = &b;
  // Colliders below the body now move with it.
  for (Collider* col : b.rb.object().GetComponentsInChildren<Collider>()) {
    ColliderProxy* c = col->proxy_.get();
    // Passes over colliders outside the world, those already carried, and those with a nearer body
    // further down the tree.
    if (!c || !c->world || c->body == &b || NearestBody(col->object()) != &b) continue;
    Detach(*c);
    Attach(*c, &b);
  }
  RebuildBody(b);  // enters the world even without colliders
}

void PhysicsWorld::Impl::Remove(BodyProxy& b) {
  if (!b.world) return;
  b.rb.velocity_ = FromBt(b.body->getLinearVelocity());
  b.rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
  WakeOverlapping(*b.body);
  if (b.body->getBroadphaseHandle()) world.removeRigidBody(b.body.get());
  EraseById(bodies, &b);
  // Must go before the colliders are attached again, or NearestBody would hand them back to this
  // body.
  bodyOf.erase(&b.rb.object());
  // The lists are emptied into a local first; each collider then joins the next body up the tree
  // or becomes a static entry.
  std::vector<ColliderProxy*> carried = std::move(b.children);
  carried.insert(carried.end(), b.triggers.begin(), b.triggers.end());
  b.children.clear();
  b.triggers.clear();
  b.world = nullptr;
  for (ColliderProxy* c : carried) {
    c->body = nullptr;
    c->childIndex = -1;
    Attach(*c, NearestBody(c->collider.object()));
  }
}

// The object's pose is read with the old com and turned back into a body frame with the new one,
// so the object stays put when its centre of mass shifts.
void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
  if (!b.world) return;
  Vector3 position;
  Quaternion rotation;
  b.ObjectPose(position, rotation);
  // Leaving the world drops pairs and contacts that refer to the shapes about to be replaced.
  if (b.body->getBroadphaseHandle()) world.removeRigidBody(b.body.get());

  // Children's frames relative to the object, both read from the transforms as they are now:
  // a collider joining a body whose object moved since the last step already stands where
  // the move put it, and measuring it from the body's older pose would offset it by the move.
  const SeenPose object = SeenPose::Of(b.rb.transform());
  btTransform toObject = ToBt(object.position, object.rotation).inverse();
  btVector3 weighted(0, 0, 0);
  float volume = 0;
  for (ColliderProxy* c : b.children) {
    c->relative = toObject * ShapeFrame(c->collider, SeenPose::Of(c->collider.transform()));
    float v = ShapeVolume(*c->shape);
    weighted += c->relative.getOrigin() * v;
    volume += v;
  }
  // The centre of mass is the average of the collider centres by volume: volume 1 at x = 0 and 3
  // at x = 4 give x = 3. Without any volume it is the object's origin.
  b.com = volume > 0 ? weighted / volume : btVector3(0, 0, 0);

  // Moves the frames from the object's origin to the centre of mass; the two colliders at 0 and 4
  // end at -3 and 1.
  btTransform toBody(btQuaternion::getIdentity(), -b.com);
  for (size_t i = 0; i < b.children.size(); ++i) {
    b.children[i]->relative = toBody * b.children[i]->relative;
    b.children[i]->childIndex = static_cast<int>(i);
  }
  b.compound.reset();
  if (b.children.empty()) {
    b.body->setCollisionShape(&b.empty);
  } else if (b.children.size() == 1 &&
             SameFrame(b.children[0]->relative, btTransform::getIdentity(), object.position)) {
    // A lone collider needs no compound when it lines up with the body. If it has volume, com is
    // its own centre, so only its rotation can rule this out.
    b.body->setCollisionShape(b.children[0]->shape.get());
  } else {
    // False leaves out the inner tree, as the pair function registered in the constructor expects.
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (ColliderProxy* c : b.children) b.compound->addChildShape(c->relative, c->shape.get());
    b.body->setCollisionShape(b.compound.get());
  }
  // Needed before the add as well, because addRigidBody picks the collision group by the static
  // and kinematic flags.
  b.ApplyMassAndFlags();
  btTransform frame = b.BodyFrame(position, rotation);
  b.body->setWorldTransform(frame);
  b.body->setInterpolationWorldTransform(frame);
  world.addRigidBody(b.body.get());
  b.ApplyMassAndFlags();  // adding a body resets its gravity and activation
}

void PhysicsWorld::Impl::Sync() {
  // Colliders follow the body now above them (objects may have been reparented).
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderProxy& c = *colliders[i];
    // Ownership is settled before poses: the passes below measure each child against its current
    // body.
    BodyProxy* nearest = NearestBody(c.collider.object());
    if (nearest == c.body) continue;
    Detach(c);
    Attach(c, nearest);
  }
  for (BodyProxy* b : bodies) {
    SeenPose now = SeenPose::Of(b->rb.transform());
    // The comparison is with the last seen transform, not the body's pose, so a pose written by
    // WriteBack or Interpolate does not count as a move.
    if (now.position != b->seen.position || now.rotation != b->seen.rotation) b->Teleport(now.position, now.rotation);
    b->seen = now;
    if (!b->movePending && !b->rotatePending) continue;
    Vector3 p;
    Quaternion q;
    b->ObjectPose(p, q);
    // A part without a request keeps the body's own pose, so a move alone does not change the
    // rotation.
    if (b->movePending) p = b->moveTarget;
    if (b->rotatePending) q = b->rotateTarget;
    if (b->rb.isKinematic()) {
      // Only the target is set: Bullet derives the velocity that pushes what is in the way.
      b->body->setWorldTransform(b->BodyFrame(p, q));
      // The pending flags stay set for a kinematic body; WriteBack needs them to know that the
      // object must follow.
      world.updateSingleAabb(b->body.get());
    } else {
      b->movePending = b->rotatePending = false;
      b->Teleport(p, q);
    }
  }
  for (ColliderProxy* c : colliders) {
    SeenPose now = SeenPose::Of(c->collider.transform());
    if (now == c->seen) continue;
    bool rescaled = now.scale != c->seen.scale;
    // Stored before RebuildShape, which takes the new scale from it.
    c->seen = now;
    if (rescaled) {
      RebuildShape(*c);
    } else if (c->childIndex >= 0) {
      BodyProxy& b = *c->body;
      // Read from the right: the collider's world frame is taken into the object's frame, then
      // shifted by com, just as RebuildBody does it. The body's seen pose was refreshed in the
      // pass above.
      btTransform relative = btTransform(btQuaternion::getIdentity(), -b.com) *
                             ToBt(b.seen.position, b.seen.rotation).inverse() * ShapeFrame(c->collider, now);
      // A collider that only moved along with its body lands here, differing by no more than
      // rounding.
      if (SameFrame(relative, c->relative, now.position)) continue;
      c->relative = relative;
      if (!b.compound) {
        RebuildBody(b);  // a lone collider left the body's centre
        continue;
      }
      // True recomputes the compound's bounds. The centre of mass and inertia stay as the last
      // RebuildBody set them.
      b.compound->updateChildTransform(c->childIndex, relative, true);
      world.updateSingleAabb(b.body.get());
    } else {
      // Sleepers are woken while the pairs still describe the old place.
      if (!c->body && !c->collider.isTrigger()) WakeOverlapping(c->object);
      c->object.setWorldTransform(ShapeFrame(c->collider, now));
      world.updateSingleAabb(&c->object);
    }
  }
}

void PhysicsWorld::Impl::Step(float dt) {
  Sync();
  for (BodyProxy* b : bodies) {
    btRigidBody& body = *b->body;
    // Saved before the simulation, so that Interpolate has both ends of this step.
    b->previousPosition = b->currentPosition;
    b->previousRotation = b->currentRotation;
    if (b->rb.isKinematic() || b->asleep()) continue;
    btVector3 w = body.getAngularVelocity() + b->angularAcceleration * body.getAngularFactor() * dt;
    b->angularAcceleration.setZero();
    // Dividing, rather than subtracting a share, cannot turn the velocity around under strong
    // drag: 10 m/s with drag 50 and dt 0.02 becomes 10 / 2 = 5.
    body.setAngularVelocity(w / (1.f + b->rb.angularDrag() * dt));
    body.setLinearVelocity(body.getLinearVelocity() / (1.f + b->rb.drag() * dt));
    // Taken after drag and before the solver, so it does not yet contain what collisions change.
    b->velocityBeforeStep = body.getLinearVelocity();
  }
  for (btActionInterface* a : preStep) a->updateAction(&world, dt);
  // With 0 substeps Bullet advances by exactly dt in one step and keeps no leftover time of its
  // own.
  world.stepSimulation(dt, 0);
  WriteBack();
  contacts.Scan(*this, dispatcher);
}

void PhysicsWorld::Impl::WriteBack() {
  // Parents first: a child's world pose is written after its parent's has moved it.
  writeOrder.clear();
  for (BodyProxy* b : bodies) {
    int depth = 0;
    // Counts all ancestors, not just those with bodies, which is enough to place a parent before
    // its child.
    for (const Transform* t = b->rb.transform().parent(); t; t = t->parent()) ++depth;
    writeOrder.emplace_back(depth, b);
  }
  std::sort(writeOrder.begin(), writeOrder.end(), [](const auto& x, const auto& y) {
    // Ties go by id because std::sort does not keep equal entries in order.
    return x.first != y.first ? x.first < y.first : x.second->id() < y.second->id();
  });
  for (const auto& entry : writeOrder) {
    BodyProxy* b = entry.second;
    // A sleeper that Bullet woke (a body reached it) stays awake until it is told to sleep.
    int state = b->body->getActivationState();
    if (state != ISLAND_SLEEPING && state != DISABLE_DEACTIVATION) b->SetAsleep(false);
    // A kinematic body is written only after a requested move; otherwise its transform is the
    // source and must not be overwritten.
    bool moved = (!b->rb.isKinematic() && !b->asleep()) || b->movePending || b->rotatePending;
    b->movePending = b->rotatePending = false;
    if (b->rb.isKinematic()) b->velocityBeforeStep = b->body->getLinearVelocity();
    if (!moved) {
      b->currentPosition = b->seen.position;
      b->currentRotation = b->seen.rotation;
      continue;
    }
    b->ObjectPose(b->currentPosition, b->currentRotation);
    Transform& t = b->rb.transform();
    t.SetPositionAndRotation(b->currentPosition, b->currentRotation);
    // Read back instead of copied, since the hierarchy may return the pose a few ulps off and the
    // next Sync would take that for a move.
    b->seen = SeenPose::Of(t);
    for (ColliderProxy* c : b->children) c->seen = SeenPose::Of(c->collider.transform());
    // Bullet does not move carried triggers with the body, so their entries are brought along
    // here.
    for (ColliderProxy* c : b->triggers) {
      c->seen = SeenPose::Of(c->collider.transform());
      c->object.setWorldTransform(ShapeFrame(c->collider, c->seen));
      world.updateSingleAabb(&c->object);
    }
  }
}

void PhysicsWorld::Impl::Interpolate() {
  const TimeState& time = engine.time();
  if (time.fixedDeltaTime <= 0) return;
  // The accumulator holds time not yet simulated: 0.005 s left of a 0.02 s step gives 0.25, a
  // quarter of the way from the previous pose to the current one.
  float alpha = Mathf::Clamp01(static_cast<float>(time.physicsAccumulator / time.fixedDeltaTime));
  for (BodyProxy* b : bodies) {
    if (b->rb.interpolation() != RigidbodyInterpolation::Interpolate || b->rb.isKinematic()) continue;
    Transform& t = b->rb.transform();
    t.SetPositionAndRotation(Vector3::Lerp(b->previousPosition, b->currentPosition, alpha),
                             Quaternion::Slerp(b->previousRotation, b->currentRotation, alpha));
    // Seen as written: the next step keeps the body's own pose rather than teleporting it.
    b->seen = SeenPose::Of(t);
    for (ColliderProxy* c : b->children) c->seen = SeenPose::Of(c->collider.transform());
  }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().system<PhysicsWorld>(); }

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vector3 g) {
  // A vector with a NaN or infinite part is ignored and the old gravity stays.
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
  impl_->gravity = g;
  // Bullet hands the new gravity only to awake bodies.
  for (BodyProxy* b : impl_->bodies) b->Wake();
  impl_->world.setGravity(ToBt(g));
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->hitTriggers; }
void PhysicsWorld::setQueriesHitTriggers(bool on) { impl_->hitTriggers = on; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) {
    Log::Warning("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(a) + " and " +
                 std::to_string(b));
    return;
  }
  // Sets or clears a single bit and leaves the other layers of the row alone: bit 3 is OR 8 to
  // ignore, AND ~8 to restore.
  auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row | (1u << bit) : row & ~(1u << bit); };
  set(impl_->ignoredLayers[a], b);
  set(impl_->ignoredLayers[b], a);
  // Any existing pair may involve these layers, so the cached contacts of all of them go.
  impl_->ResetPairs(nullptr);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return false;
  return (impl_->ignoredLayers[a] >> b) & 1u;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  auto key = PairKey(a.id(), b.id());
  auto& pairs = impl_->ignoredPairs;
  // Serves as both lookup and insertion place, so the list stays sorted and free of duplicates for
  // the binary searches.
  auto at = std::lower_bound(pairs.begin(), pairs.end(), key);
  bool present = at != pairs.end() && *at == key;
  if (ignore && !present) pairs.insert(at, key);
  if (!ignore && present) pairs.erase(at);
  for (const Collider* c : {&a, &b}) {
    ColliderProxy* p = c->proxy_.get();
    if (!p || !p->world) continue;
    // A collider without its own entry is part of its body, whose pairs are reset instead.
    impl_->ResetPairs(p->objectInWorld ? &p->object : p->body ? p->body->body.get() : nullptr);
  }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  auto key = PairKey(a.id(), b.id());
  return std::binary_search(impl_->ignoredPairs.begin(), impl_->ignoredPairs.end(), key);
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::PhysicsStep(float fixedDt) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(fixedDt > 0)) return;
  impl_->Step(fixedDt);
  // Delivery waits until Step has finished walking the bodies and contacts.
  impl_->contacts.Deliver();
}

void PhysicsWorld::Animate(float) { impl_->Interpolate(); }

void PhysicsWorld::ComponentDestroyed(Component& c) {
  auto* collider = dynamic_cast<Collider*>(&c);
  if (!collider) return;
  uint64_t id = collider->id();
  // Drops each pair that names the destroyed collider; the rest keep their order, so the list
  // stays sorted.
  std::erase_if(impl_->ignoredPairs, [id](const auto& p) { return p.first == id || p.second == id; });
}

}  // namespace engine
