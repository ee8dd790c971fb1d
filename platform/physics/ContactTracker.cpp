/*
 * Sorts each step's touching points by collider id pair, groups them into pairs and merges those
 * with the previous step's pairs to queue events, which are later handed to component hooks. Scan
 * leaves the new pairs in previous_ as the baseline for the next scan. Queued events refer to
 * ranges of points_, so Deliver has to run before another Scan replaces both. Forget edits only
 * previous_; events already queued are filtered by Current during delivery.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Solid colliders closer than this count as touching, so that a body resting on the
// ground does not flicker between enter and exit; triggers need a real overlap.
constexpr float kContactOffset = 0.01f;

// Scan runs after the step, when the solver may have changed the live velocity, so the stored one
// is read. A collider without a body counts as at rest.
Vector3 VelocityOf(const ColliderProxy& c) { return c.body ? FromBt(c.body->velocityBeforeStep) : Vector3::zero(); }

// `kind` is the numeric value of Kind (Exit 0, Enter 1, Stay 2), so both tables must keep that
// order. The 0 for a collision stay matches no component's hook mask.
uint32_t HookFor(bool trigger, int kind) {
  static constexpr uint32_t kTrigger[] = {HookTriggerExit, HookTriggerEnter, HookTriggerStay};
  static constexpr uint32_t kCollision[] = {HookCollisionExit, HookCollisionEnter, 0};
  return trigger ? kTrigger[kind] : kCollision[kind];
}

}  // namespace

void ContactTracker::Scan(const PhysicsWorld::Impl& world, btCollisionDispatcher& dispatcher) {
  points_.clear();
  uint32_t order = 0;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& p = m.getContactPoint(j);
      ColliderProxy* c0 = PhysicsWorld::Impl::ColliderAt(*m.getBody0(), p.m_index0);
      ColliderProxy* c1 = PhysicsWorld::Impl::ColliderAt(*m.getBody1(), p.m_index1);
      if (!c0 || !c1 || !world.PairAllowed(*c0, *c1)) continue;
      bool trigger = c0->collider.isTrigger() || c1->collider.isTrigger();
      // The distance is negative for an overlap. A gap of 0.005 keeps a solid pair but drops a
      // trigger pair.
      if (p.getDistance() > (trigger ? 0.f : kContactOffset)) continue;
      // Bullet's normal points from body 1 to body 0; ours towards the lower id.
      bool swap = c1->id() < c0->id();
      Vector3 n = FromBt(p.m_normalWorldOnB);
      Point point{swap ? c1->id() : c0->id(),
                  swap ? c0->id() : c1->id(),
                  order++,
                  FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                  swap ? -n : n,
                  p.getDistance(),
                  swap ? c1 : c0,
                  swap ? c0 : c1};
      points_.push_back(point);
    }
  }
  // Points of one pair can come from several manifolds; sorting makes them neighbours. The order
  // field settles ties, since std::sort alone does not keep equal elements in sequence.
  std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
    if (x.lo != y.lo) return x.lo < y.lo;
    if (x.hi != y.hi) return x.hi < y.hi;
    return x.order < y.order;
  });
  current_.clear();
  // Sorted points (3,7), (3,7), (3,9) give pair 3-7 with firstPoint 0 and pointCount 2, then pair
  // 3-9 with firstPoint 2 and pointCount 1.
  for (uint32_t i = 0; i < points_.size();) {
    uint32_t first = i;
    while (i < points_.size() && points_[i].lo == points_[first].lo && points_[i].hi == points_[first].hi) ++i;
    const Point& p = points_[first];
    current_.push_back(
        {p.lo, p.hi, p.a, p.b, p.a->collider.isTrigger() || p.b->collider.isTrigger(), first, i - first});
  }

  events_.clear();
  auto queue = [&](Kind kind, Pair pair) {
    if (kind == Kind::Stay && !pair.trigger) return;
    // An exiting pair comes from previous_, and its range indexes the earlier scan's points, which
    // are already overwritten.
    if (kind == Kind::Exit) pair.pointCount = 0;
    events_.push_back({kind, pair, Ref<Collider>(&pair.a->collider), Ref<Collider>(&pair.b->collider), pair.a->serial,
                       pair.b->serial, VelocityOf(*pair.a), VelocityOf(*pair.b)});
  };
  auto before = [](const Pair& x, const Pair& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; };
  // One merge of the sorted lists per kind, so that exits come first, then enters, then stays.
  for (Kind wanted : {Kind::Exit, Kind::Enter, Kind::Stay}) {
    // With previous 1-2, 3-4 and current 3-4, 5-6, the merge finds 1-2 exiting, 3-4 staying and
    // 5-6 entering.
    size_t p = 0, c = 0;
    while (p < previous_.size() || c < current_.size()) {
      if (c == current_.size() || (p < previous_.size() && before(previous_[p], current_[c]))) {
        if (wanted == Kind::Exit) queue(Kind::Exit, previous_[p]);
        ++p;
      } else if (p == previous_.size() || before(current_[c], previous_[p])) {
        if (wanted == Kind::Enter) queue(Kind::Enter, current_[c]);
        ++c;
      } else {
        if (wanted == Kind::Stay) queue(Kind::Stay, current_[c]);
        ++c;
        ++p;
      }
    }
  }
  previous_.swap(current_);
}

// Scan dereferences the proxies of exiting pairs, so a proxy has to be forgotten here before it is
// freed.
void ContactTracker::Forget(const ColliderProxy& c) {
  std::erase_if(previous_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
}

// The references are tested before the raw proxy pointers are followed. A serial that differs from
// the queued one means the event no longer applies.
bool ContactTracker::Current(const Event& e) const {
  return e.a && e.b && e.pair.a->world && e.pair.b->world && e.pair.a->serial == e.serialA &&
         e.pair.b->serial == e.serialB;
}

void ContactTracker::Deliver() {
  for (const Event& e : events_) {
    // Current is asked again for the second side because the first side's hooks may have ended the
    // contact.
    if (Current(e)) DeliverSide(e, true);
    if (Current(e)) DeliverSide(e, false);
  }
  events_.clear();
}

void ContactTracker::DeliverSide(const Event& e, bool sideA) {
  ColliderProxy& self = sideA ? *e.pair.a : *e.pair.b;
  ColliderProxy& other = sideA ? *e.pair.b : *e.pair.a;
  const int kind = static_cast<int>(e.kind);
  const uint32_t hook = HookFor(e.pair.trigger, kind);

  Collision collision;
  if (!e.pair.trigger) {
    scratch_.clear();
    for (uint32_t i = e.pair.firstPoint; i < e.pair.firstPoint + e.pair.pointCount; ++i) {
      const Point& p = points_[i];
      // Stored normals point towards a, so negating them for b makes each side see normals
      // pointing towards itself.
      scratch_.push_back({p.point, sideA ? p.normal : -p.normal, p.separation, &self.collider, &other.collider});
    }
    collision.collider = &other.collider;
    collision.rigidbody = other.body ? &other.body->rb : nullptr;
    // Other minus self: if a moves at 3 along x and b rests, a is told -3 and b is told 3.
    collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.contacts = scratch_;
  }

  // The collider's own object, then the object of the body that carries it.
  Ref<SceneObject> targets[2] = {Ref<SceneObject>(&self.collider.object()),
                                 self.body && &self.body->rb.object() != &self.collider.object()
                                     ? Ref<SceneObject>(&self.body->rb.object())
                                     : Ref<SceneObject>()};
  // The second target is empty when the collider sits on the body's own object, which keeps its
  // components from being called twice.
  for (const Ref<SceneObject>& target : targets) {
    for (size_t k = 0;; ++k) {
      // Any hook may end the contact (deactivating or destroying either side).
      if (!target || !Current(e)) break;
      // The list and its size are read afresh on each pass, since a hook may add or remove
      // components.
      const auto& components = target->components();
      if (k >= components.size()) break;
      Component* c = components[k].get();
      if (!c->alive() || !(c->hooks() & hook) || !c->isActiveAndEnabled()) continue;
      if (e.pair.trigger) {
        if (e.kind == Kind::Enter) c->OnTriggerEnter(other.collider);
        if (e.kind == Kind::Stay) c->OnTriggerStay(other.collider);
        if (e.kind == Kind::Exit) c->OnTriggerExit(other.collider);
      } else {
        if (e.kind == Kind::Enter) c->OnCollisionEnter(collision);
        if (e.kind == Kind::Exit) c->OnCollisionExit(collision);
      }
    }
  }
}

}  // namespace engine
