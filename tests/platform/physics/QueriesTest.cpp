/*
 * Checks ray, sphere, box and capsule casts and the overlap queries against small scenes whose
 * answers can be worked out by hand. Cast turns a start and end point into the matching physics
 * call, so several tests loop over the four cast kinds with one expectation. Results land in the
 * fixture's shared hits buffer, and the tests read it up to the returned count before the next
 * query overwrites it. New colliders are found at once, but a transform changed after its collider
 * was added needs a step or a sync first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

enum class Query { Ray, Sphere, Box, Capsule };
// The order matters: the enumerator's value indexes the forward and reversed arrays of Segment,
// whose columns are box, sphere, capsule.
enum class Target { Box, Sphere, Capsule };
// A real distance is zero or more, so -1 cannot be mistaken for one. It is stored and compared
// unchanged, which makes the exact float comparison in the test reliable.
constexpr float kMiss = -1;

// The targets at the origin: a box 2 across, a sphere of radius 1 and a capsule of
// radius 1 and height 4 along y. The moving shapes: a sphere of radius 0.5, a cube 1
// across, a capsule of radius 0.5 with its caps 0.5 above and below the moving point.
int Cast(Query q, Vector3 from, Vector3 to, std::span<RaycastHit> out,
         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, uint32_t mask = Physics::AllLayers) {
  // The direction is passed unnormalised and its length serves as the range, so the cast ends
  // exactly at `to`. Distances still come back in world units: the ray from x = -5 to 5 has a
  // direction of length 10 and is expected to hit the box at 4, not 0.4.
  Vector3 d = to - from;
  float length = d.magnitude();
  switch (q) {
    case Query::Ray:
      return Physics::RaycastAll(from, d, out, length, mask, triggers);
    case Query::Sphere:
      return Physics::SphereCastAll(from, 0.5f, d, out, length, mask, triggers);
    case Query::Box:
      return Physics::BoxCastAll(from, {0.5f, 0.5f, 0.5f}, d, out, Quaternion::identity(), length, mask, triggers);
    case Query::Capsule:
      // The end points are the centres of the caps, so with the radius the shape reaches 1 above
      // and below the moving point. Rising from y = -6, it meets the box's underside at -1 after 5
      // - 1 = 4.
      return Physics::CapsuleCastAll(from - Vector3{0, 0.5f, 0}, from + Vector3{0, 0.5f, 0}, 0.5f, d, out, length, mask,
                                     triggers);
  }
  return 0;
}

struct Segment {
  Query query;
  Vector3 from, to;
  std::array<float, 3> forward;   // box, sphere, capsule; kMiss for no hit
  std::array<float, 3> reversed;  // the same segment run from `to` to `from`
};

// The uneven distances follow from Pythagoras. At height 1.25 the ray is 0.25 above the capsule's
// cap centre at y = 1, so it enters at x = -sqrt(1 - 0.0625) = -0.968246, which is 4.031754 from
// the start. The sphere meets the box's top edge, also 0.25 below its centre, sqrt(0.25 - 0.0625)
// = 0.433013 before x = -1, which gives 3.566987.
const Segment kSegments[] = {
    // Head-on along x.
    {Query::Ray, {-5, 0, 0}, {5, 0, 0}, {4, 4, 4}, {4, 4, 4}},
    {Query::Sphere, {-5, 0, 0}, {5, 0, 0}, {3.5f, 3.5f, 3.5f}, {3.5f, 3.5f, 3.5f}},
    {Query::Box, {-5, 0, 0}, {5, 0, 0}, {3.5f, 3.5f, 3.5f}, {3.5f, 3.5f, 3.5f}},
    {Query::Capsule, {-5, 0, 0}, {5, 0, 0}, {3.5f, 3.5f, 3.5f}, {3.5f, 3.5f, 3.5f}},
    // Along the capsule's axis.
    {Query::Ray, {0, -6, 0}, {0, 6, 0}, {5, 5, 4}, {5, 5, 4}},
    {Query::Sphere, {0, -6, 0}, {0, 6, 0}, {4.5f, 4.5f, 3.5f}, {4.5f, 4.5f, 3.5f}},
    {Query::Box, {0, -6, 0}, {0, 6, 0}, {4.5f, 4.5f, 3.5f}, {4.5f, 4.5f, 3.5f}},
    {Query::Capsule, {0, -6, 0}, {0, 6, 0}, {4, 4, 3}, {4, 4, 3}},
    // Passing 1.25 above the centre: over the box and the sphere, through the capsule's cap.
    {Query::Ray, {-5, 1.25f, 0}, {5, 1.25f, 0}, {kMiss, kMiss, 4.031754f}, {kMiss, kMiss, 4.031754f}},
    {Query::Sphere,
     {-5, 1.25f, 0},
     {5, 1.25f, 0},
     {3.566987f, 4.170844f, 3.520980f},
     {3.566987f, 4.170844f, 3.520980f}},
    {Query::Box, {-5, 1.25f, 0}, {5, 1.25f, 0}, {3.5f, 3.838562f, 3.5f}, {3.5f, 3.838562f, 3.5f}},
    {Query::Capsule, {-5, 1.25f, 0}, {5, 1.25f, 0}, {3.5f, 3.700962f, 3.5f}, {3.5f, 3.700962f, 3.5f}},
    // Too short to arrive; reversed it moves away.
    {Query::Ray, {-5, 0, 0}, {-2, 0, 0}, {kMiss, kMiss, kMiss}, {kMiss, kMiss, kMiss}},
    {Query::Sphere, {-5, 0, 0}, {-2, 0, 0}, {kMiss, kMiss, kMiss}, {kMiss, kMiss, kMiss}},
    {Query::Box, {-5, 0, 0}, {-2, 0, 0}, {kMiss, kMiss, kMiss}, {kMiss, kMiss, kMiss}},
    {Query::Capsule, {-5, 0, 0}, {-2, 0, 0}, {kMiss, kMiss, kMiss}, {kMiss, kMiss, kMiss}},
    // Starting inside: reported at distance 0; reversed it comes in from outside.
    {Query::Ray, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {4, 4, 4}},
    {Query::Sphere, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {3.5f, 3.5f, 3.5f}},
    {Query::Box, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {3.5f, 3.5f, 3.5f}},
    {Query::Capsule, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {3.5f, 3.5f, 3.5f}},
};

class QueriesTest : public PhysicsTest {
 protected:
  /// The target, static or as the child collider of a kinematic body.
  SceneObject& MakeTarget(Target t, bool onBody) {
    SceneObject& o = Object("target", {0, 0, 0});
    if (onBody) o.AddComponent<Rigidbody>()->setIsKinematic(true);
    // On a body the collider goes on a child, so the queries must report the child's collider and
    // not depend on it sharing an object with the Rigidbody.
    SceneObject& shape = onBody ? Object("part", {0, 0, 0}, &o.transform()) : o;
    if (t == Target::Box) AddBox(shape, {2, 2, 2});
    if (t == Target::Sphere) shape.AddComponent<SphereCollider>()->setRadius(1);
    if (t == Target::Capsule) {
      auto* c = shape.AddComponent<CapsuleCollider>();
      c->setRadius(1);
      // The height includes both caps: the tips are at y = -2 and 2, and the cap centres at -1 and
      // 1.
      c->setHeight(4);
    }
    // This is the root, not the object holding the shape, so destroying it removes the body and
    // its child together. Callers look for the collider with GetComponentInChildren, which covers
    // both layouts.
    return o;
  }
  RaycastHit hits[8];
};

// Runs the whole table against the three shapes, first static and then as part of a body. No step
// runs between building a target and casting at it, so new colliders must be visible to queries
// straight away.
TEST_F(QueriesTest, EverySegmentRunsForwardAndReversedAgainstEveryShape) {
  for (bool onBody : {false, true})
    for (Target t : {Target::Box, Target::Sphere, Target::Capsule}) {
      SceneObject& target = MakeTarget(t, onBody);
      Collider* collider = target.GetComponentInChildren<Collider>();
      for (const Segment& s : kSegments)
        for (bool reverse : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "query " << static_cast<int>(s.query) << " target "
                                            << static_cast<int>(t) << (onBody ? " on a body" : "") << " from "
                                            << s.from.x << "," << s.from.y << (reverse ? " reversed" : ""));
          Vector3 from = reverse ? s.to : s.from, to = reverse ? s.from : s.to;
          float expected = (reverse ? s.reversed : s.forward)[static_cast<size_t>(t)];
          int n = Cast(s.query, from, to, hits);
          if (expected == kMiss) {
            EXPECT_EQ(n, 0);
            continue;
          }
          // Stops the test on a wrong count, because the checks below read hits[0], which would
          // otherwise hold a result from an earlier cast.
          ASSERT_EQ(n, 1);
          EXPECT_EQ(hits[0].collider.get(), collider);
          EXPECT_NEAR(hits[0].distance, expected, s.query == Query::Ray ? 1e-5f : 3e-4f);
          Vector3 dir = (to - from).normalized();
          // A cast that starts inside crosses no surface on the way in, so there is no contact to
          // report: the normal is the reversed direction and the point is the start itself.
          if (expected == 0) {
            EXPECT_EQ(hits[0].normal, -dir) << "started inside: the normal faces back";
            EXPECT_EQ(hits[0].point, from);
          } else {
            EXPECT_LT(Vector3::Dot(hits[0].normal, dir), 0.f) << "the normal faces the caster";
            EXPECT_NEAR(hits[0].normal.magnitude(), 1.f, 1e-4f);
          }
          // A ray's hit point follows from the distance alone. A swept shape touches with its
          // surface, away from its moving centre, so the same formula does not hold for it.
          if (s.query == Query::Ray && expected > 0) {
            Vector3 p = from + dir * expected;
            EXPECT_NEAR(Vector3::Distance(hits[0].point, p), 0.f, 1e-4f);
          }
        }
      // The target has to be gone before the next one is built at the origin, or the next cast
      // would find two colliders instead of one.
      engine.DestroyImmediate(target);
    }
}

// "far" is created first, so the expected order cannot come from creation order alone; the tied
// boxes are told apart by id. With room for 3 "far" is dropped, with room for 2 the second tied
// box goes too, and with room for 1 "near" remains.
TEST_F(QueriesTest, HitsComeNearestFirstWithTiesByIdAndTheBufferKeepsTheNearest) {
  // Along +x: "far" at 6, "near" at 2, and two identical boxes at 4 (a tie).
  Collider& far = *StaticBox("far", {6, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  Collider& near = *StaticBox("near", {2, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  Collider& tieFirst = *StaticBox("tie 1", {4, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  Collider& tieSecond = *StaticBox("tie 2", {4, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  const std::vector<Collider*> all = {&near, &tieFirst, &tieSecond, &far};
  for (Query q : {Query::Ray, Query::Sphere, Query::Box, Query::Capsule})
    for (size_t capacity : {8u, 3u, 2u, 1u}) {
      SCOPED_TRACE(::testing::Message() << "query " << static_cast<int>(q) << " buffer " << capacity);
      int n = Cast(q, {0, 0, 0}, {10, 0, 0}, std::span<RaycastHit>(hits, capacity));
      ASSERT_EQ(n, static_cast<int>(std::min(capacity, all.size())));
      for (int i = 0; i < n; ++i) EXPECT_EQ(hits[i].collider.get(), all[static_cast<size_t>(i)]) << i;
      RaycastHit single;
      ASSERT_TRUE(q != Query::Ray || Physics::Raycast({0, 0, 0}, {1, 0, 0}, single, 10));
    }
  RaycastHit single;
  EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, single, 10));
  EXPECT_EQ(single.collider.get(), &near);
  // The cast passes at y = 5, well above boxes that end at 0.5. `single` still holds "near" from
  // the sphere cast, so the next check shows that the miss really emptied it.
  EXPECT_FALSE(Physics::BoxCast({0, 5, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, single));
  EXPECT_FALSE(single.collider) << "a miss clears the hit";
}

// Ignore and Collide decide for themselves whatever the global setting is; UseGlobal is the one
// mode whose result changes with it.
TEST_F(QueriesTest, TriggerModesFollowTheCallOrTheGlobalSetting) {
  StaticBox("zone", {3, 0, 0}, {1, 1, 1}, true);
  struct Case {
    bool global;
    QueryTriggerInteraction mode;
    bool hits;
  } cases[] = {
      {true, QueryTriggerInteraction::UseGlobal, true}, {false, QueryTriggerInteraction::UseGlobal, false},
      {true, QueryTriggerInteraction::Ignore, false},   {false, QueryTriggerInteraction::Ignore, false},
      {true, QueryTriggerInteraction::Collide, true},   {false, QueryTriggerInteraction::Collide, true},
  };
  // This has to be read before the loop, which overwrites the global setting.
  EXPECT_TRUE(Physics::queriesHitTriggers()) << "the default";
  for (const Case& c : cases) {
    Physics::setQueriesHitTriggers(c.global);
    for (Query q : {Query::Ray, Query::Sphere, Query::Box, Query::Capsule}) {
      SCOPED_TRACE(::testing::Message() << c.global << " " << static_cast<int>(c.mode) << " " << static_cast<int>(q));
      EXPECT_EQ(Cast(q, {0, 0, 0}, {10, 0, 0}, hits, c.mode), c.hits ? 1 : 0);
    }
  }
}

// Both parts belong to one body but sit on different layers, so the mask must be applied per
// collider. Filtering by the body as a whole would return both parts or neither.
TEST_F(QueriesTest, LayerMasksPickCollidersEvenWithinOneBody) {
  SceneObject& body = Object("body", {3, 0, 0});
  body.AddComponent<Rigidbody>()->setIsKinematic(true);
  SceneObject& water = Object("water part", {3, 0, 0}, &body.transform());
  water.setLayer(Layers::Water);
  AddBox(water, {1, 1, 1});
  SceneObject& hidden = Object("hidden part", {5, 0, 0}, &body.transform());
  hidden.setLayer(Layers::IgnoreRaycast);
  AddBox(hidden, {1, 1, 1});
  Steps(1);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits), 1) << "the default mask skips Ignore Raycast";
  EXPECT_EQ(hits[0].collider.get(), water.GetComponent<Collider>());
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits, 10, Physics::AllLayers), 2);
  for (Query q : {Query::Ray, Query::Sphere, Query::Box, Query::Capsule}) {
    // A mask has one bit per layer. Clearing the Water bit leaves the others set, including Ignore
    // Raycast, so the hidden part at x = 5 is now the single hit.
    EXPECT_EQ(Cast(q, {0, 0, 0}, {10, 0, 0}, hits, QueryTriggerInteraction::UseGlobal, ~(1u << Layers::Water)), 1);
    EXPECT_EQ(hits[0].collider.get(), hidden.GetComponent<Collider>());
  }
}

TEST_F(QueriesTest, TurnedBoxesMeetWhereTheirLeadingFaceEdgeOrCornerArrives) {
  // A cube 1 across moving along +x onto a box 2 across at the origin, either turned.
  struct Case {
    const char* what;
    Quaternion cast, target;
    Vector3 from;
    float distance;
    Vector3 point;
  };
  const float r2 = std::sqrt(2.f);
  // A target turned about all three axes meets the cube's face with its lowest corner: the cube
  // starts level with that corner, so the corner lands on the middle of the face.
  const Quaternion tumbled = Quaternion::Euler(30, 20, 45);
  // The huge x is a starting value that the first corner replaces.
  Vector3 lowest{1e9f, 0, 0};
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the signs of x, y and z, so 0 to 7 covers the eight corners:
    // i = 5 gives (1, -1, 1).
    Vector3 corner = tumbled * Vector3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
    if (corner.x < lowest.x) lowest = corner;
  }
  // Each distance is 5 minus how far both boxes reach along x. Turned by 45 degrees, the 2 m box
  // reaches r2 instead of 1 and the cube 0.5 * r2 instead of 0.5. Edge against edge that leaves 5
  // - 1.414 - 0.707 = 2.879. For the corner, the cube's face starts at x = -4.5 and travels to
  // lowest.x.
  const Case cases[] = {
      {"the caster's vertical edge onto the face", Quaternion::Euler(0, 45, 0), Quaternion::identity(), {-5, 0, 0},
       4 - 0.5f * r2, {-1, 0, 0}},
      {"the face onto the target's vertical edge", Quaternion::identity(), Quaternion::Euler(0, 45, 0), {-5, 0, 0},
       4.5f - r2, {-r2, 0, 0}},
      {"a vertical edge across a level edge", Quaternion::Euler(0, 45, 0), Quaternion::Euler(0, 0, 45), {-5, 0, 0},
       5 - r2 - 0.5f * r2, {-r2, 0, 0}},
      {"the face onto a corner", Quaternion::identity(), tumbled, {-5, lowest.y, lowest.z}, lowest.x + 4.5f, lowest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& target = StaticBox("target", {0, 0, 0}, {2, 2, 2});
    target.transform().setRotation(c.target);
    // The rotation is set after the collider was added, so queries would still see the unturned
    // box without this step.
    Steps(1);
    ASSERT_EQ(Physics::BoxCastAll(c.from, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hits, c.cast, 10), 1);
    EXPECT_NEAR(hits[0].distance, c.distance, 3e-4f);
    // The normal stays along x even when edges meet: the vertical edge and the level edge along z
    // are both perpendicular to x.
    EXPECT_NEAR(Vector3::Distance(hits[0].normal, {-1, 0, 0}), 0.f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hits[0].point, c.point), 0.f, 1e-3f) << "the contact lies where the two meet";
    // The range is cut by 0.01, far more than the 3e-4 tolerance above, so a hit here would mean
    // the maximum distance is not kept.
    EXPECT_EQ(Physics::BoxCastAll(c.from, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hits, c.cast, c.distance - 0.01f), 0)
        << "a cast stopping short finds nothing";
    engine.DestroyImmediate(target);
  }
}

TEST_F(QueriesTest, ABoxCastPassesOverTheCollidersOfTheBodyItSkips) {
  // A probe starting inside a car of three parts, a wall ahead and another body's part beyond it.
  SceneObject& car = Object("car", {0, 0, 0});
  Rigidbody& carBody = *car.AddComponent<Rigidbody>();
  carBody.setIsKinematic(true);
  for (float z : {-1.f, 0.f, 1.f}) AddBox(Object("car part", {0, 0, z}, &car.transform()), {2, 1, 1});
  Collider& wall = *StaticBox("wall", {0, 0, 4}, {4, 4, 1}).GetComponent<Collider>();
  SceneObject& other = Object("other", {0, 0, 6});
  Rigidbody& otherBody = *other.AddComponent<Rigidbody>();
  otherBody.setIsKinematic(true);
  // Positions are in world space even with a parent: this part is at z = 6, within the cast's
  // range of 10, not at 12.
  AddBox(Object("other part", {0, 0, 6}, &other.transform()), {1, 1, 1});
  Steps(1);
  auto cast = [&](const Rigidbody* skip, std::span<RaycastHit> out) {
    return Physics::BoxCastAll({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, out, Quaternion::identity(), 10,
                               Physics::AllLayers, QueryTriggerInteraction::UseGlobal, skip);
  };
  // The probe starts inside the middle part and reaches the front one after 0.5 - 0.25 = 0.25. The
  // rear part ends at z = -0.5, behind the probe's back face at -0.25, so it is not hit. The wall
  // and the other part make four.
  EXPECT_EQ(cast(nullptr, hits), 4) << "without a skip two of the car's parts come first";
  EXPECT_EQ(hits[0].distance, 0.f);
  // With a single slot, the skipped body must be left out before the buffer is filled. Dropping
  // its parts afterwards would lose the wall, since they are nearer. The wall's face at 3.5 less
  // the probe's 0.25 gives 3.25.
  ASSERT_EQ(cast(&carBody, std::span<RaycastHit>(hits, 1)), 1) << "its parts no longer crowd out the wall";
  EXPECT_EQ(hits[0].collider.get(), &wall);
  EXPECT_NEAR(hits[0].distance, 3.25f, 3e-4f);
  EXPECT_EQ(cast(&otherBody, hits), 3) << "skipping another body leaves the car's parts in";
  // The inactive body's own part is gone from the world too, so the count stays at three: two car
  // parts and the wall.
  other.SetActive(false);
  Steps(1);
  EXPECT_EQ(cast(&otherBody, hits), 3) << "a skipped body out of the world changes nothing";
}

TEST_F(QueriesTest, UnusableInputFindsNothingAndAnEndlessCastCrossesTheWorld) {
  StaticBox("far", {0, -1000, 0}, {1, 1, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = Physics::Infinity;
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, -1, 0}, hits, inf), 1);
  EXPECT_NEAR(hits[0].distance, 999.5f, 1e-3f);
  EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.1f, {0, -1, 0}, hits, inf), 1);
  EXPECT_NEAR(hits[0].distance, 999.4f, 1e-2f);
  struct Case {
    const char* name;
    Vector3 origin, direction;
    float distance, radius;
  } cases[] = {
      {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, 0.1f}, {"NaN direction", {0, 0, 0}, {nan, -1, 0}, inf, 0.1f},
      {"NaN origin", {nan, 0, 0}, {0, -1, 0}, inf, 0.1f},  {"negative distance", {0, 0, 0}, {0, -1, 0}, -1, 0.1f},
      {"NaN distance", {0, 0, 0}, {0, -1, 0}, nan, 0.1f},  {"negative radius", {0, 0, 0}, {0, -1, 0}, inf, -1},
      {"NaN radius", {0, 0, 0}, {0, -1, 0}, inf, nan},     {"infinite origin", {inf, 0, 0}, {0, -1, 0}, inf, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Physics::SphereCastAll(c.origin, c.radius, c.direction, hits, c.distance), 0);
    EXPECT_EQ(Physics::CapsuleCastAll(c.origin, c.origin, c.radius, c.direction, hits, c.distance), 0);
    // Comparing exactly works because the ordinary rows hold the same literal. A NaN radius also
    // compares unequal, so both bad-radius rows stop here.
    if (c.radius != 0.1f) continue;  // the rest take no radius
    EXPECT_EQ(Physics::RaycastAll(c.origin, c.direction, hits, c.distance), 0);
    EXPECT_EQ(Physics::BoxCastAll(c.origin, {1, 1, 1}, c.direction, hits, Quaternion::identity(), c.distance), 0);
  }
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, -1, 0}, std::span<RaycastHit>()), 0) << "an empty buffer";
  // The centre lies in the middle of the box, so the NaN radius is what makes this find nothing.
  EXPECT_EQ(Physics::OverlapSphere({0, -1000, 0}, nan, hits), 0);
}

// Along x the boxes cover -0.5 to 0.5, 1.5 to 2.5 and 3.5 to 4.5, which leaves gaps 1 wide. A
// sphere of radius 0.6 at x = 1 spans 0.4 to 1.6 and touches both neighbours; with radius 0.4 it
// spans 0.6 to 1.4 and touches neither.
TEST_F(QueriesTest, OverlapsListTouchingCollidersByIdAndKeepTheLowest) {
  Collider& a = *StaticBox("a", {0, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  Collider& b = *StaticBox("b", {2, 0, 0}, {1, 1, 1}).GetComponent<Collider>();
  Collider& c = *StaticBox("c", {4, 0, 0}, {1, 1, 1}, true).GetComponent<Collider>();
  auto found = [&](int n) {
    std::vector<Collider*> v;
    for (int i = 0; i < n; ++i) v.push_back(hits[i].collider.get());
    return v;
  };
  // A sphere over a and b, a box over b and c, a capsule over all three, shapes in the gap.
  struct Case {
    const char* name;
    // Kept as a function so that the query runs inside the loop, just before `found` reads the
    // shared buffer. Running the queries while the table is built would leave the results of the
    // last one.
    std::function<int()> run;
    std::vector<Collider*> expected;
  } cases[] = {
      {"sphere",
       [&] {
         return Physics::OverlapSphere({1, 0, 0}, 0.6f, hits);
       },
       {&a, &b}},
      {"box",
       [&] {
         return Physics::OverlapBox({3, 0, 0}, {0.6f, 0.1f, 0.1f}, hits);
       },
       {&b, &c}},
      {"box without triggers",
       [&] {
         return Physics::OverlapBox({3, 0, 0}, {0.6f, 0.1f, 0.1f}, hits, Quaternion::identity(), Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore);
       },
       {&b}},
      {"capsule",
       [&] {
         return Physics::OverlapCapsule({0, 0, 0}, {4, 0, 0}, 0.1f, hits);
       },
       {&a, &b, &c}},
      {"capsule, room for two",
       [&] {
         return Physics::OverlapCapsule({0, 0, 0}, {4, 0, 0}, 0.1f, std::span(hits, 2));
       },
       {&a, &b}},
      {"sphere in the gap",
       [&] {
         return Physics::OverlapSphere({1, 0, 0}, 0.4f, hits);
       },
       {}},
      {"box turned into the gap",
       [&] {
         // Unturned, the box would span 0.2 to 1.8 and touch a and b. The quarter turn about z
         // puts its 0.1 half-width along x, so a result here would mean the rotation is ignored.
         return Physics::OverlapBox({1, 0, 0}, {0.8f, 0.1f, 0.1f}, hits, Quaternion::Euler(0, 0, 90));
       },
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(found(k.run()), k.expected);
  }
}

TEST_F(QueriesTest, QueriesSeeMovedTransformsAfterTheNextStepOrASync) {
  SceneObject& box = StaticBox("box", {3, 0, 0}, {1, 1, 1});
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits), 1);
  // The move alone does not reach the queries: the ray along x still hits the box at its old place
  // until the sync.
  box.transform().setPosition({0, 5, 0});
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits), 1) << "not yet picked up";
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, hits), 0);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 1, 0}, hits), 1);
  box.transform().setPosition({0, -5, 0});
  // This time no sync is called, so the step itself must pick up the move. The box's top is then
  // at -4.5.
  Steps(1);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, -1, 0}, hits), 1);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
