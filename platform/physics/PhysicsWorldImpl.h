#pragma once
// Inside the physics library only: the Bullet world and the proxies that tie colliders and
// bodies to it. Public headers never include this file.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldQuery.h"

namespace engine {

struct BodyProxy;

/// What a Bullet collision object's user index says its user pointer is.
enum ProxyTag : int { ColliderTag = 1, BodyTag = 2 };

/// An object's pose as the world last read or wrote it, to notice moves by game code.
struct SeenPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  bool operator==(const SeenPose&) const = default;
  /// Non-finite parts read as the origin, no turn and unit scale: Bullet must never see them.
  static SeenPose Of(const Transform& t);
};

struct ColliderProxy {
  explicit ColliderProxy(Collider& c) : collider(c) {}
  Collider& collider;
  PhysicsWorld::Impl* world = nullptr;  // set while in the world
  std::unique_ptr<btConvexInternalShape> shape;
  btCollisionObject object;  // its own broadphase entry: static colliders and carried triggers
  bool objectInWorld = false;
  BodyProxy* body = nullptr;  // the body that moves it
  int childIndex = -1;        // its index among the body's solid colliders, or -1
  SeenPose seen;              // of its object
  btTransform relative;       // the shape's frame in the body's frame, for children
  uint32_t serial = 0;        // changes each time it enters the world

  uint64_t id() const { return collider.id(); }
  int layer() const { return collider.object().layer(); }
  /// The shape's frame in the world as Bullet holds it.
  btTransform worldTransform() const;
};

struct BodyProxy {
  explicit BodyProxy(Rigidbody& r);
  Rigidbody& rb;
  PhysicsWorld::Impl* world = nullptr;  // set while in the world
  // Several colliders (or one off the body's frame) make a compound without an inner tree,
  // so that queries through it allocate nothing; a lone collider at the body's centre of
  // mass is the body's shape itself, which spares Bullet a compound pair for each contact.
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;  // the shape of a body without colliders
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> children;  // solid colliders, in compound order
  std::vector<ColliderProxy*> triggers;  // triggers it carries on their own entries
  btVector3 com{0, 0, 0};                // centre of mass in the object's unscaled frame
  SeenPose seen;
  Vector3 previousPosition, currentPosition;  // object poses after the last two steps
  Quaternion previousRotation, currentRotation;
  bool movePending = false, rotatePending = false;
  Vector3 moveTarget;
  Quaternion rotateTarget;
  btVector3 angularAcceleration{0, 0, 0};
  btVector3 velocityBeforeStep{0, 0, 0};

  uint64_t id() const { return rb.id(); }

  /// The object's pose from the body's centre-of-mass frame, and back.
  void ObjectPose(Vector3& position, Quaternion& rotation) const;
  btTransform BodyFrame(Vector3 position, Quaternion rotation) const;
  /// Places the body at once (waking it).
  void Teleport(Vector3 position, Quaternion rotation);
  /// Asleep: Bullet neither integrates nor moves it (see Rigidbody::Sleep).
  bool asleep() const { return body->getActivationState() == ISLAND_SLEEPING; }
  void Wake();
  /// Puts the body and the triggers it carries to sleep or wakes them: a sleeping body's
  /// triggers cannot move, so their pairs with static colliders need no tests until it wakes.
  void SetAsleep(bool asleep);
  void ApplyMassAndFlags();
};

/// Runs Bullet's pair processing only for pairs the layer matrix and ignore list allow.
struct Dispatcher : btCollisionDispatcher {
  Dispatcher(btCollisionConfiguration* c, PhysicsWorld::Impl& w) : btCollisionDispatcher(c), world(w) {}
  PhysicsWorld::Impl& world;
};

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

/// Bullet's solver with its working arrays sized up front for a city's worth of bodies and
/// contacts, so that a game that drives into a crowded street does not allocate mid-frame
/// when those arrays would grow to a new peak.
struct Solver : btSequentialImpulseConstraintSolver {
  static constexpr int kBodies = 512, kContacts = 2048;
  Solver() {
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(kContacts);
    m_tmpSolverNonContactConstraintPool.reserve(kBodies);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(2 * kContacts);
    m_orderNonContactConstraintPool.reserve(kBodies);
    m_tmpConstraintSizesPool.reserve(kBodies);
  }
};

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e);
  ~Impl();

  Engine& engine;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  Solver solver;
  btDiscreteDynamicsWorld world;
  PairFilter pairFilter;
  btCompoundCollisionAlgorithm::CreateFunc compoundPairs;
  ContactTracker contacts;
  WorldQuery queries;
  /// Run just before Bullet integrates each step (raycast wheels), in the order added.
  std::vector<btActionInterface*> preStep;

  std::vector<ColliderProxy*> colliders;  // in the world, by id
  std::vector<BodyProxy*> bodies;         // in the world, by id
  std::unordered_map<const SceneObject*, BodyProxy*> bodyOf;
  std::vector<std::pair<int, BodyProxy*>> writeOrder;  // scratch: depth and body, parents first
  uint32_t ignoredLayers[32] = {};
  std::vector<std::pair<uint64_t, uint64_t>> ignoredPairs;  // sorted
  bool hitTriggers = true;
  Vector3 gravity{0, -9.81f, 0};

  void Add(ColliderProxy& c);
  void Remove(ColliderProxy& c);
  void RebuildShape(ColliderProxy& c);
  void Add(BodyProxy& b);
  void Remove(BodyProxy& b);
  /// Re-adds the body with its colliders' current shapes, mass and kinematic state.
  void RebuildBody(BodyProxy& b);

  /// The in-world body on `o` or its nearest parent.
  BodyProxy* NearestBody(const SceneObject& o) const;
  bool PairAllowed(const ColliderProxy& a, const ColliderProxy& b) const;
  /// Any pair of the two entries' colliders allowed.
  bool EntriesAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
  /// The collider behind a Bullet entry and a compound child index.
  static ColliderProxy* ColliderAt(const btCollisionObject& o, int index);
  /// Drops Bullet's cached contact state of every pair of the entry (or of all pairs).
  void ResetPairs(btCollisionObject* o);
  /// Wakes the sleeping bodies whose boxes overlap the entry's: it is about to move or leave.
  void WakeOverlapping(const btCollisionObject& o);

  void Sync();
  void Step(float dt);
  void WriteBack();
  void Interpolate();

 private:
  void Attach(ColliderProxy& c, BodyProxy* b);
  void Detach(ColliderProxy& c);
  void PlaceOwn(ColliderProxy& c);
  void Insert(ColliderProxy& c);
};

}  // namespace engine
