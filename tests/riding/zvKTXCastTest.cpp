/*
 * Checks how box, sphere and capsule casts turn raw physics hits into one detected flag, one
 * closest hit and one distance. The choice of the closest hit is tested first on hand-made hits,
 * then whole casts run against static boxes placed at computed heights. A cast starts behind its
 * origin by backOff, drops filtered and zero-distance hits, takes the back-off out of the result
 * again and rounds to two decimals. Box casts report the travel of the box, while spheres and
 * capsules add their radius.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "riding/zvKTXBoxCast.h"
#include "riding/zvKTXCapsuleCast.h"
#include "riding/zvKTXSphereCast.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace com::brennix::games {
namespace {

using engine::Collider;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Returning true means the cast must skip that collider, so the own list holds what is to be
// ignored and an empty list ignores nothing.
class OwnColliders : public IKTXColliderFilter {
 public:
  std::vector<Collider*> own;
  bool FilterCollider(Collider* c) override { return std::find(own.begin(), own.end(), c) != own.end(); }
};

class CastTest : public engine::test::PhysicsTest {
 protected:
  Collider& Plate(const std::string& name, float top, float thickness = 0.2f) {
    // A box is placed by its centre, so half the thickness is taken off to put the upper face at
    // top: a top of 3.2 with thickness 0.2 gives a centre at 3.1.
    return *StaticBox(name, {0, top - thickness / 2, 0}, {4, thickness, 4}).GetComponent<Collider>();
  }
  static constexpr Vector3 kDown{0, -1, 0};
};

TEST_F(CastTest, ClosestHitSkipsZeroDistancesAndFilteredCollidersAndKeepsTheEarlierOfTies) {
  Collider& own = Plate("own", 0);
  Collider& a = Plate("a", 1);
  Collider& b = Plate("b", 2);
  OwnColliders filter;
  filter.own = {&own};
  auto hitAt = [](Collider& c, float d) {
    RaycastHit h;
    h.collider = &c;
    h.distance = d;
    return h;
  };
  // hitCount is held to the range 0 to hits.size(), so 5 with one hit reads one and -2 reads none.
  // The expected count is the number of hits left once filtered ones and distances of 0 or less
  // are dropped: own at 1.5 and a at 1.7 leave 1 with the filter and 2 without it.
  struct Case {
    const char* name;
    std::vector<RaycastHit> hits;
    int hitCount;
    bool filtered;
    int count;
    Collider* chosen;
    float distance;
  } cases[] = {
      {"nothing", {}, 0, true, 0, nullptr, 0},
      {"only a start inside", {hitAt(a, 0)}, 1, true, 0, nullptr, 0},
      {"own collider first", {hitAt(own, 1.5f), hitAt(a, 1.7f)}, 2, true, 1, &a, 1.7f},
      {"own collider without a filter", {hitAt(a, 1.7f), hitAt(own, 1.5f)}, 2, false, 2, &own, 1.5f},
      {"a tie keeps the earlier", {hitAt(b, 1.2f), hitAt(a, 1.2f)}, 2, true, 2, &b, 1.2f},
      {"negative distance", {hitAt(a, -0.5f), hitAt(b, 0.4f)}, 2, true, 1, &b, 0.4f},
      {"count beyond the hits", {hitAt(a, 0.3f)}, 5, true, 1, &a, 0.3f},
      {"negative count", {hitAt(a, 0.3f)}, -2, true, 0, nullptr, 0},
      {"only the first n count", {hitAt(a, 0.9f), hitAt(b, 0.3f)}, 1, true, 1, &a, 0.9f},
  };
  zvKTXSphereCast cast;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as a leftover hit at 9, so the rows without a usable hit prove that the output is
    // cleared rather than left alone.
    RaycastHit out = hitAt(own, 9);
    EXPECT_EQ(cast.GetClosestHit(c.hitCount, c.filtered ? &filter : nullptr, c.hits, out), c.count);
    EXPECT_EQ(out.collider.get(), c.chosen);
    EXPECT_EQ(out.distance, c.distance);
  }
}

TEST_F(CastTest, BoxCastReportsTheBoxTravelLessBackOffRounded) {
  // The caster's box bottom starts at 4.9: its own plate 1.5 below, the ground 1.7 below.
  engine::SceneObject& vehicle = Object("vehicle", {0, 5, 0});
  Collider& own = Plate("own", 3.4f);
  Plate("ground", 3.2f);
  Plate("rough", 5 - 0.1f - 2.737f);  // past the default reach
  OwnColliders filter;
  filter.own = {&own};
  // With a back-off of 0.5 the box starts with its bottom at 5.4 and travels 2.2 to the ground at
  // 3.2; less 0.5 that is 1.7 again. The reach is measured from the moved start, so a maxDistance
  // of 2 no longer covers those 2.2. A half height of 0.5 puts the bottom at 4.5, hence 1.3.
  struct Case {
    const char* name;
    float backOff, maxDistance, halfHeight;
    bool useFilter, useCast;
    bool detected;
    float distance;
  } cases[] = {
      {"own plate filtered", 0, 2, 0.1f, true, true, true, 1.7f},
      {"own plate seen without the filter", 0, 2, 0.1f, false, true, true, 1.5f},
      {"back-off is taken off again", 0.5f, 5, 0.1f, true, true, true, 1.7f},
      {"back-off eats into the reach", 0.5f, 2, 0.1f, true, true, false, 0},
      {"half extents are not added", 0, 2, 0.5f, true, true, true, 1.3f},
      {"switched off", 0, 2, 0.1f, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zvKTXBoxCast cast;
    cast.backOff = c.backOff;
    cast.maxDistance = c.maxDistance;
    cast.halfExtents.y = c.halfHeight;
    cast.useCast = c.useCast;
    cast.distance = 7;  // stale values must be replaced
    cast.isDetected = true;
    cast.Cast(vehicle.transform(), engine::Physics::AllLayers, QueryTriggerInteraction::Ignore,
              c.useFilter ? &filter : nullptr, true, kDown, engine::Quaternion::identity());
    EXPECT_EQ(cast.isDetected, c.detected);
    EXPECT_FLOAT_EQ(cast.distance, c.distance);
  }
  // The third plate alone, reached with a longer box cast: 2.737 rounds to 2.74.
  filter.own.push_back(engine::Engine::Get().Find("ground")->GetComponent<Collider>());
  zvKTXBoxCast far;
  far.maxDistance = 5;
  far.Cast(vehicle.transform(), engine::Physics::AllLayers, QueryTriggerInteraction::Ignore, &filter, false, kDown,
           engine::Quaternion::identity());
  EXPECT_FLOAT_EQ(far.distance, 2.74f);
}

TEST_F(CastTest, ABoxCastStartingInsideItsOnlyColliderDetectsNothing) {
  StaticBox("block", {0, 0, 0}, {4, 4, 4});
  engine::SceneObject& probe = Object("probe", {0, 0, 0});
  zvKTXBoxCast cast;
  // The overlap at the start comes back from the world as a hit at distance 0, which the
  // closest-hit choice drops. The hit buffer is therefore filled although nothing counts as
  // detected.
  cast.Cast(probe.transform(), engine::Physics::AllLayers, QueryTriggerInteraction::Ignore, nullptr, false, kDown,
            engine::Quaternion::identity());
  EXPECT_FALSE(cast.isDetected);
  EXPECT_EQ(cast.distance, 0.f);
  EXPECT_EQ(cast.hits[0].distance, 0.f) << "the world did report it, at distance 0";
}

TEST_F(CastTest, RoundShapesAddTheirRadius) {
  Plate("ground", 1 - 0.1f - 0.333f);  // 0.333 below a sphere of radius 0.1 at height 1
  // The distance runs from the sphere's centre to the surface at 0.567, whatever the radius: 1 -
  // 0.567 = 0.433 gives 0.43, and 2 - 0.567 = 1.433 gives 1.43. A back-off of 0.25 lengthens the
  // travel to 0.583, and taking it off and adding the radius 0.1 gives 0.433 again.
  struct Case {
    float radius, height, backOff, maxDistance;
    bool detected;
    float distance;
  } cases[] = {
      {0.1f, 1, 0, 2, true, 0.43f}, {0.1f, 1, 0.25f, 2, true, 0.43f},
      {0.5f, 2, 0, 2, true, 1.43f}, {0.1f, 40, 0, engine::Physics::Infinity, true, 39.43f},
      {0.1f, 40, 0, 2, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.radius << " from " << c.height << " back " << c.backOff);
    zvKTXSphereCast sphere({0, c.height, 0}, c.radius, c.maxDistance);
    sphere.backOff = c.backOff;
    sphere.Cast(kDown, engine::Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr, false);
    EXPECT_EQ(sphere.isDetected, c.detected);
    EXPECT_FLOAT_EQ(sphere.distance, c.distance);

    // A capsule standing on the same point, its lower cap centre where the sphere's centre is.
    engine::SceneObject& holder = Object("holder", {0, c.height, 0});
    zvKTXCapsuleCast capsule;
    // Only the upper cap centre is raised, so a downward cast meets the plate with the lower cap
    // and must give the sphere's figures.
    capsule.origin2 = {0, 1, 0};
    capsule.radius = c.radius;
    capsule.maxDistance = c.maxDistance;
    capsule.backOff = c.backOff;
    capsule.Cast(holder.transform(), kDown, engine::Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr,
                 false);
    EXPECT_EQ(capsule.isDetected, c.detected);
    EXPECT_FLOAT_EQ(capsule.distance, c.distance);
    // No frame runs inside this loop, so the holder is removed at once instead of waiting for the
    // end of a frame.
    engine::Engine::Get().DestroyImmediate(holder);
  }
  // Giving only the radius leaves the reach at its default of 2.
  zvKTXSphereCast byRadius(0.3f);
  EXPECT_EQ(byRadius.radius, 0.3f);
  EXPECT_EQ(byRadius.maxDistance, 2.f);
}

TEST_F(CastTest, CapsuleDoorProbeFollowsItsTransformLayersAndTriggerMode) {
  // A door 1.8 in front of the rider's capsule (its front face at z 11.9, the capsule's at 10.1).
  engine::SceneObject& door = StaticBox("door", {10, 1, 12}, {1, 2, 0.2f});
  door.setLayer(engine::Layers::Door);
  engine::SceneObject& rider = Object("rider", {10, 0, 10});
  zvKTXCapsuleCast probe;
  probe.origin1 = {0, 0.5f, 0};
  probe.origin2 = {0, 1.5f, 0};
  // Layer masks hold one bit per layer number, so the inverted mask covers each layer except the
  // door's.
  const uint32_t doorMask = 1u << engine::Layers::Door;
  struct Case {
    const char* name;
    uint32_t mask;
    bool trigger;
    QueryTriggerInteraction mode;
    bool detected;
  } cases[] = {
      {"door layer", doorMask, false, QueryTriggerInteraction::UseGlobal, true},
      {"other layers", ~doorMask, false, QueryTriggerInteraction::UseGlobal, false},
      {"trigger door ignored", doorMask, true, QueryTriggerInteraction::Ignore, false},
      {"trigger door collided", doorMask, true, QueryTriggerInteraction::Collide, true},
  };
  // One probe serves all rows, so a miss after a detection also shows that the earlier distance
  // and collider are cleared. A detected door reads 1.9: the 1.8 travelled plus the radius 0.1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    door.GetComponent<Collider>()->setIsTrigger(c.trigger);
    probe.Cast(rider.transform(), {0, 0, 1}, c.mask, c.mode, nullptr, false);
    EXPECT_EQ(probe.isDetected, c.detected);
    EXPECT_FLOAT_EQ(probe.distance, c.detected ? 1.9f : 0.f);
    EXPECT_EQ(probe.hit.collider.get(), c.detected ? door.GetComponent<Collider>() : nullptr);
  }
}

}  // namespace
}  // namespace com::brennix::games
