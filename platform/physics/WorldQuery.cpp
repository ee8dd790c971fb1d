#include "platform/physics/WorldQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Surfaces closer than this touch; a sweep stops advancing there.
constexpr float kTouch = 1e-4f;
constexpr int kMaxAdvances = 64;

struct Contact {
  float distance;
  btVector3 point;
  btVector3 normal;
};

/// Calls `fn` with the Bullet entry behind each broadphase leaf the traversal reaches.
template <class Fn>
struct Leaves : btDbvt::ICollide {
  explicit Leaves(Fn& f) : fn(f) {}
  Fn& fn;
  void Process(const btDbvtNode* leaf) override {
    fn(*static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject));
  }
};

/// Calls `fn` for every collider of the entry the filter lets through.
template <class Fn>
void EachCollider(const btCollisionObject& o, WorldQuery::Filter f, Fn&& fn) {
  if (&o == f.skip) return;
  auto visit = [&](const ColliderProxy& c) {
    if (!((f.layerMask >> c.layer()) & 1u)) return;
    if (c.collider.isTrigger() && !f.hitTriggers) return;
    fn(c);
  };
  if (o.getUserIndex() == ColliderTag) {
    visit(*static_cast<const ColliderProxy*>(o.getUserPointer()));
    return;
  }
  for (const ColliderProxy* c : static_cast<const BodyProxy*>(o.getUserPointer())->children) visit(*c);
}

/// Keeps `out[0, n)` sorted by distance, then collider id; returns the new count.
int Insert(std::span<RaycastHit> out, int n, const ColliderProxy& c, float distance, const btVector3& point,
           const btVector3& normal) {
  const uint64_t id = c.id();
  auto before = [&](const RaycastHit& h) {
    return distance < h.distance || (distance == h.distance && id < h.collider->id());
  };
  const int capacity = static_cast<int>(out.size());
  if (n == capacity) {
    if (!before(out[static_cast<size_t>(n - 1)])) return n;
    --n;
  }
  int i = n;
  for (; i > 0 && before(out[static_cast<size_t>(i - 1)]); --i)
    out[static_cast<size_t>(i)] = std::move(out[static_cast<size_t>(i - 1)]);
  RaycastHit& h = out[static_cast<size_t>(i)];
  h.point = FromBt(point);
  h.normal = FromBt(normal);
  h.distance = distance;
  h.collider = Ref<Collider>(&c.collider);
  return n + 1;
}

// A ray in the shape's own frame, with a unit direction; false when it misses within `length`.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, float length, Contact& hit) {
  float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    leave = std::min(leave, t2);
  }
  if (axis < 0 || enter > leave || enter < 0 || enter > length) return false;
  hit.distance = enter;
  hit.point = o + d * enter;
  hit.normal.setZero();
  hit.normal[axis] = d[axis] > 0 ? -1.f : 1.f;
  return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& center, float r, float length, Contact& hit) {
  btVector3 m = o - center;
  float b = m.dot(d), c = m.length2() - r * r;
  float disc = b * b - c;
  if (b > 0 || disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0 || t > length) return false;
  hit.distance = t;
  hit.point = o + d * t;
  hit.normal = r > 0 ? (hit.point - center) / r : -d;
  return true;
}

bool RayCapsule(const btVector3& o, const btVector3& d, int axis, float halfHeight, float r, float length,
                Contact& hit) {
  bool found = false;
  // The side: an infinite cylinder, kept between the cap centres.
  btVector3 op = o, dp = d;
  op[axis] = 0;
  dp[axis] = 0;
  float a = dp.length2();
  if (a > 1e-12f) {
    float b = op.dot(dp), c = op.length2() - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float t = (-b - std::sqrt(disc)) / a;
      float along = o[axis] + d[axis] * t;
      if (t >= 0 && t <= length && std::fabs(along) <= halfHeight) {
        hit.distance = t;
        hit.point = o + d * t;
        hit.normal = (op + dp * t) / r;
        found = true;
      }
    }
  }
  for (float side : {-1.f, 1.f}) {
    btVector3 center(0, 0, 0);
    center[axis] = side * halfHeight;
    Contact cap;
    if (RaySphere(o, d, center, r, length, cap) && (!found || cap.distance < hit.distance)) {
      hit = cap;
      found = true;
    }
  }
  return found;
}

bool Inside(const btConvexShape& s, const btVector3& p) {
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
      return std::fabs(p.x()) <= h.x() && std::fabs(p.y()) <= h.y() && std::fabs(p.z()) <= h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      float r = static_cast<const btSphereShape&>(s).getRadius();
      return p.length2() <= r * r;
    }
    default: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      btVector3 q = p;
      int axis = c.getUpAxis();
      q[axis] -= std::clamp(q[axis], -c.getHalfHeight(), c.getHalfHeight());
      return q.length2() <= c.getRadius() * c.getRadius();
    }
  }
}

bool RayShape(const btConvexShape& s, const btVector3& o, const btVector3& d, float length, Contact& hit) {
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return RayBox(o, d, static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin(), length, hit);
    case SPHERE_SHAPE_PROXYTYPE:
      return RaySphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(s).getRadius(), length, hit);
    default: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      return RayCapsule(o, d, c.getUpAxis(), c.getHalfHeight(), c.getRadius(), length, hit);
    }
  }
}

/// Gap between the two shapes' surfaces (negative or absent when they overlap) with the
/// target's surface point and the unit direction from the caster towards the target.
bool Gap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb, btVector3& guess,
         float& gap, btVector3& pointOnB, btVector3& towardsB) {
  btGjkEpaSolver2::sResults r;
  // Distance measures the cores without margins; spheres and capsules are all margin.
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r) || r.distance <= 0) return false;
  towardsB = (r.witnesses[1] - r.witnesses[0]) / r.distance;
  gap = r.distance - a.getMarginNonVirtual() - b.getMarginNonVirtual();
  pointOnB = r.witnesses[1] - towardsB * b.getMarginNonVirtual();
  guess = -towardsB;
  return true;
}

/// A box swept along the unit `dir` against a box, exactly, by the separating axes of the two (the
/// faces of each and the cross products of their edges): each axis bounds the travel in which the
/// two overlap along it, and the contact is where the last of them starts to overlap.
bool SweepBoxes(const btBoxShape& cast, const btTransform& start, const btVector3& dir, float length,
                const btBoxShape& target, const btTransform& tt, Contact& hit) {
  const btMatrix3x3& a = start.getBasis();
  const btMatrix3x3& b = tt.getBasis();
  const btVector3 ha = cast.getHalfExtentsWithMargin(), hb = target.getHalfExtentsWithMargin();
  const btVector3 between = tt.getOrigin() - start.getOrigin();
  btVector3 axes[15];
  int count = 0;
  for (int i = 0; i < 3; ++i) axes[count++] = a.getColumn(i);
  for (int i = 0; i < 3; ++i) axes[count++] = b.getColumn(i);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      btVector3 l = a.getColumn(i).cross(b.getColumn(j));
      if (l.length2() > 1e-6f) axes[count++] = l.normalized();  // parallel edges add no axis of their own
    }
  float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT, gapAtStart = -BT_LARGE_FLOAT;
  btVector3 normal = -dir;
  for (int k = 0; k < count; ++k) {
    const btVector3& l = axes[k];
    const float reach = ha.x() * std::fabs(a.getColumn(0).dot(l)) + ha.y() * std::fabs(a.getColumn(1).dot(l)) +
                        ha.z() * std::fabs(a.getColumn(2).dot(l)) + hb.x() * std::fabs(b.getColumn(0).dot(l)) +
                        hb.y() * std::fabs(b.getColumn(1).dot(l)) + hb.z() * std::fabs(b.getColumn(2).dot(l));
    const float c = between.dot(l), v = dir.dot(l);
    gapAtStart = std::max(gapAtStart, std::fabs(c) - reach);
    if (std::fabs(v) < 1e-7f) {
      if (std::fabs(c) - reach > kTouch) return false;  // apart along an axis the motion never crosses
      continue;
    }
    float t0 = (c - reach) / v, t1 = (c + reach) / v;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      normal = c > 0 ? -l : l;  // from the target towards the caster
    }
    leave = std::min(leave, t1);
  }
  if (gapAtStart <= kTouch) {  // started inside or touching
    hit = {0, start.getOrigin(), -dir};
    return true;
  }
  if (enter > leave || enter > length || leave < 0) return false;
  // Stop where the gap is the touching distance, as the general sweep does.
  const float t = std::max(0.f, enter - kTouch / std::max(1e-6f, -dir.dot(normal)));
  // The middle of the caster's leading face, edge or corner at the contact, brought onto the
  // target's surface (its closest point there lies on the touching feature).
  const btVector3 towards = -normal;
  btVector3 support = start.getOrigin() + dir * t;
  for (int i = 0; i < 3; ++i) {
    const float along = a.getColumn(i).dot(towards);
    if (std::fabs(along) > 1e-4f) support += a.getColumn(i) * (along > 0 ? ha[i] : -ha[i]);
  }
  btVector3 local = tt.invXform(support);
  for (int i = 0; i < 3; ++i) local[i] = std::clamp(local[i], -hb[i], hb[i]);
  hit = {t, tt * local, normal};
  return true;
}

/// Conservative advancement of `cast` from `start` along the unit `dir` towards `target`.
bool Sweep(const btConvexShape& cast, const btTransform& start, const btVector3& dir, float length,
           const btConvexShape& target, const btTransform& tt, Contact& hit) {
  if (cast.getShapeType() == BOX_SHAPE_PROXYTYPE && target.getShapeType() == BOX_SHAPE_PROXYTYPE)
    return SweepBoxes(static_cast<const btBoxShape&>(cast), start, dir, length, static_cast<const btBoxShape&>(target),
                      tt, hit);
  btVector3 guess = start.getOrigin() - tt.getOrigin();
  if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
  btTransform at = start;
  float t = 0;
  Contact last{0, start.getOrigin(), -dir};
  for (int i = 0; i < kMaxAdvances; ++i) {
    at.setOrigin(start.getOrigin() + dir * t);
    float gap;
    btVector3 point, towards;
    bool separated = Gap(cast, at, target, tt, guess, gap, point, towards);
    if (separated) last = {t, point, -towards};
    if (!separated || gap <= kTouch) {
      if (i == 0) last = {0, start.getOrigin(), -dir};  // started inside or touching
      break;
    }
    float approach = dir.dot(towards);
    if (approach <= 1e-6f) return false;  // moving away or alongside
    t += gap / approach;
    if (t > length) return false;
  }
  hit = last;
  hit.distance = t;
  return true;
}

void Roots(const btDbvtBroadphase& bp, const btDbvtNode* roots[2]) {
  roots[0] = bp.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root;
  roots[1] = bp.m_sets[btDbvtBroadphase::FIXED_SET].m_root;
}

/// How far from `from` anything in the world can be, so an infinite cast stays finite.
float Reach(const btDbvtBroadphase& bp, const btVector3& from) {
  const btDbvtNode* roots[2];
  Roots(bp, roots);
  float reach = 0;
  for (const btDbvtNode* r : roots) {
    if (!r) continue;
    btVector3 lo = r->volume.Mins() - from, hi = r->volume.Maxs() - from;
    btVector3 far(std::max(std::fabs(lo.x()), std::fabs(hi.x())), std::max(std::fabs(lo.y()), std::fabs(hi.y())),
                  std::max(std::fabs(lo.z()), std::fabs(hi.z())));
    reach = std::max(reach, far.length());
  }
  return reach;
}

template <class Fn>
void AlongRay(const btDbvtBroadphase& bp, btAlignedObjectArray<const btDbvtNode*>& stack, const btVector3& from,
              const btVector3& dir, float length, const btVector3& lo, const btVector3& hi, Fn&& fn) {
  btVector3 inverse;
  for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.f / dir[i];
  unsigned signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
  Leaves<Fn> leaves(fn);
  const btDbvtNode* roots[2];
  Roots(bp, roots);
  for (int s = 0; s < 2; ++s)
    if (roots[s])
      bp.m_sets[s].rayTestInternal(roots[s], from, from + dir * length, inverse, signs, length, lo, hi, stack, leaves);
}

bool Usable(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The unit direction and the length to search, or false for input that finds nothing.
bool Prepare(const PhysicsWorld::Impl& w, const btVector3& from, Vector3 direction, float maxDistance, float extent,
             btVector3& dir, float& length) {
  if (!Usable(direction) || std::isnan(maxDistance) || maxDistance < 0) return false;
  float m = direction.magnitude();
  if (!(m > 1e-12f)) return false;
  dir = ToBt(direction / m);
  length = std::min(maxDistance, Reach(w.broadphase, from) + extent);
  return true;
}

}  // namespace

WorldQuery::WorldQuery() { stack_.resize(2 * btDbvt::SIMPLE_STACKSIZE); }

int WorldQuery::Ray(const PhysicsWorld::Impl& w, Vector3 origin, Vector3 direction, float maxDistance, Filter filter,
                    std::span<RaycastHit> out) {
  btVector3 from = ToBt(origin), dir;
  float length;
  if (out.empty() || !Usable(origin) || !Prepare(w, from, direction, maxDistance, 0, dir, length)) return 0;
  int n = 0;
  auto test = [&](const btCollisionObject& o) {
    EachCollider(o, filter, [&](const ColliderProxy& c) {
      btTransform toLocal = c.worldTransform().inverse();
      btVector3 lo = toLocal * from, ld = toLocal.getBasis() * dir;
      btTransform back = c.worldTransform();
      Contact hit;
      if (Inside(*c.shape, lo))
        n = Insert(out, n, c, 0, from, -dir);
      else if (RayShape(*c.shape, lo, ld, length, hit))
        n = Insert(out, n, c, hit.distance, back * hit.point, back.getBasis() * hit.normal);
    });
  };
  btVector3 zero(0, 0, 0);
  AlongRay(w.broadphase, stack_, from, dir, length, zero, zero, test);
  return n;
}

int WorldQuery::Sweep(const PhysicsWorld::Impl& w, const btConvexShape& shape, const btTransform& start,
                      Vector3 direction, float maxDistance, Filter filter, std::span<RaycastHit> out) {
  btVector3 lo, hi, dir;
  shape.getAabb(btTransform(start.getBasis()), lo, hi);
  float length;
  if (out.empty() || !Prepare(w, start.getOrigin(), direction, maxDistance, (hi - lo).length(), dir, length)) return 0;
  int n = 0;
  auto test = [&](const btCollisionObject& o) {
    EachCollider(o, filter, [&](const ColliderProxy& c) {
      Contact hit;
      if (engine::Sweep(shape, start, dir, length, *c.shape, c.worldTransform(), hit))
        n = Insert(out, n, c, hit.distance, hit.point, hit.normal);
    });
  };
  AlongRay(w.broadphase, stack_, start.getOrigin(), dir, length, lo, hi, test);
  return n;
}

int WorldQuery::Overlap(const PhysicsWorld::Impl& w, const btConvexShape& shape, const btTransform& pose, Filter filter,
                        std::span<RaycastHit> out) {
  if (out.empty()) return 0;
  btVector3 lo, hi;
  shape.getAabb(pose, lo, hi);
  int n = 0;
  auto test = [&](const btCollisionObject& o) {
    EachCollider(o, filter, [&](const ColliderProxy& c) {
      btVector3 guess = pose.getOrigin() - c.worldTransform().getOrigin(), point, towards;
      if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
      float gap;
      if (!Gap(shape, pose, *c.shape, c.worldTransform(), guess, gap, point, towards) || gap <= kTouch)
        n = Insert(out, n, c, 0, pose.getOrigin(), btVector3(0, 0, 0));
    });
  };
  Leaves<decltype(test)> leaves(test);
  const btDbvtNode* roots[2];
  Roots(w.broadphase, roots);
  btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
  for (int s = 0; s < 2; ++s)
    if (roots[s]) w.broadphase.m_sets[s].collideTVNoStackAlloc(roots[s], volume, stack_, leaves);
  return n;
}

}  // namespace engine
