/*
 * Builds vehicles from the catalogue and from the builder of each kind, then checks their parts,
 * names, dimensions, driving and surfaces. A vehicle is made, measured and in the loops destroyed
 * before the next one, so neither physics nor bounds mix two of them. The driving test adds a
 * floor, lets the vehicle settle on its wheels and only then opens the throttle. The remaining
 * tests read the built hierarchy or the catalogue's rows without running frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/packages/CarController.h"
#include "platform/packages/DashboardDisplay.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/VehicleCatalogue.h"
#include "tests/platform/engine/EngineFixture.h"

namespace scenes {
namespace {

using engine::Vector3;

class VehicleCatalogueTest : public engine::test::EngineTest {
 protected:
  VehicleCatalogueTest() {
    engine.time().fixedDeltaTime = 0.0334f;
    engine.system<engine::PhysicsWorld>();
  }
  // A frame here is as long as the fixed step, so n frames come to about n physics steps: 60 are 2
  // s and 90 are 3 s.
  void Steps(int n) { Frames(n, 0.0334); }
  // The box is 2 thick and centred at y -1, so the driving surface is at 0. Its 1000 m to either
  // side leave room for the vehicles, which start 40 m apart.
  void Ground() {
    engine::SceneObject& g = scene().CreateObject("ground");
    g.transform().setPosition({0, -1, 0});
    g.AddComponent<engine::BoxCollider>()->setSize({2000, 2, 2000});
  }
  // A vehicle without a rigidbody weighs 0, which fails the minimum mass checks with a readable
  // number instead of dereferencing null.
  static float MassOf(const engine::SceneObject& root) {
    auto* rb = root.GetComponent<engine::Rigidbody>();
    return rb ? rb->mass() : 0.f;
  }
};

TEST_F(VehicleCatalogueTest, EveryEntryBuildsADrivableVehicleWithItsAnchors) {
  struct Category {
    VehicleCategory category;
    int count;
  } const categories[] = {{VehicleCategory::Car, 29}, {VehicleCategory::MonsterTruck, 6}, {VehicleCategory::Bike, 6}};
  for (const Category& c : categories) {
    // The count is asserted, not just expected, because the loop below uses it to index the
    // catalogue. The three counts add up to 41, the number the row test starts from.
    ASSERT_EQ(CatalogueCount(c.category), c.count);
    for (int i = 0; i < c.count; ++i) {
      const std::string name = std::string(CatalogueName(c.category, i));
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.empty());
      // Clearing the log first ties the records to this vehicle. After the build, a record of
      // whatever level counts as a failure, so builders have to stay silent.
      engine::Log::ClearRecords();
      engine::SceneObject* v = BuildCatalogueVehicle(scene(), nullptr, name, c.category, i);
      ASSERT_NE(v, nullptr);
      for (const auto& r : engine::Log::Records()) ADD_FAILURE() << engine::Log::Format(r);
      EXPECT_EQ(v->tag(), "Vehicle");
      EXPECT_EQ(v->layer(), engine::Layers::Vehicle);
      for (auto* col : v->GetComponentsInChildren<engine::Collider>())
        EXPECT_EQ(col->object().layer(), engine::Layers::Vehicle) << col->object().name();
      const bool bike = c.category == VehicleCategory::Bike;
      // The two checks together demand exactly the matching controller: a bike carrying a car's
      // controller as well would fail.
      EXPECT_EQ(v->GetComponent<packages::MotorbikeController>() != nullptr, bike);
      EXPECT_EQ(v->GetComponent<packages::CarController>() != nullptr, !bike);
      auto* wheels = v->GetComponent<engine::VehicleWheels>();
      ASSERT_NE(wheels, nullptr);
      // A minimum rather than an exact number, since a long vehicle may have more than two axles.
      EXPECT_GE(wheels->wheelCount(), bike ? 2 : 4);
      for (const char* anchor : {VehicleAnchors::DriverSeat, VehicleAnchors::CameraPivot, VehicleAnchors::OutsidePivot,
                                 VehicleAnchors::DoorLeft, VehicleAnchors::DoorRight, VehicleAnchors::ExitLeft,
                                 VehicleAnchors::ExitRight})
        EXPECT_NE(v->transform().Find(anchor), nullptr) << anchor;
      for (const char* exit : {VehicleAnchors::ExitLeft, VehicleAnchors::ExitRight}) {
        const engine::Transform* e = v->transform().Find(exit);
        // A missing exit was already reported by the anchor loop; the guard keeps that failure
        // from turning into a crash.
        if (e) {
          EXPECT_FLOAT_EQ(e->position().y, 0) << exit << " is on the ground";
        }
      }
      EXPECT_NE(v->GetComponentInChildren<packages::DashboardDisplay>(), nullptr);
      engine.DestroyImmediate(*v);
    }
  }
  engine::Log::ClearRecords();
  // Valid indices for the 6 bikes are 0 to 5, so 6 is the first one past the end. It must give
  // null and a log message, and a negative index an empty name.
  EXPECT_EQ(BuildCatalogueVehicle(scene(), nullptr, "none", VehicleCategory::Bike, 6), nullptr);
  EXPECT_TRUE(engine::Log::Contains("No vehicle 6 in a catalogue of 6"));
  EXPECT_EQ(CatalogueName(VehicleCategory::Car, -1), "");
}

// Every row is found by its name, and no two rows would build the same vehicle: a person tells
// each delivery from the others.
TEST_F(VehicleCatalogueTest, EveryRowIsFoundByItsNameAndNoTwoLookAlike) {
  const auto rows = CatalogueRows();
  ASSERT_GT(rows.size(), 41u) << "the deliveries' rows follow the selection's";
  // Two rows look alike when kind, variant modulo 3, size and colour all agree, so differing in
  // one is enough. Variants 1 and 4 count as the same. Colour differences are summed over red,
  // green and blue: 0.05 + 0.03 + 0.01 = 0.09 is still too close, while 0.1 is far enough.
  auto same = [](const CatalogueEntry& a, const CatalogueEntry& b) {
    const engine::Color x = a.look.colour, y = b.look.colour;
    return a.kind == b.kind && (a.look.variant % 3) == (b.look.variant % 3) && std::fabs(a.look.size - b.look.size) < 0.02f &&
           std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b) < 0.1f;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    // Addresses are compared, so the lookup must return the row itself and CatalogueRows must
    // refer to the same storage. A repeated name fails too, because one name cannot lead to two
    // rows.
    EXPECT_EQ(CatalogueFind(rows[i].name), &rows[i]) << rows[i].name;
    for (size_t j = i + 1; j < rows.size(); ++j) EXPECT_FALSE(same(rows[i], rows[j])) << rows[i].name << " and " << rows[j].name;
  }
  // A delivery's own name for one of the selection's vehicles finds that vehicle.
  EXPECT_EQ(CatalogueFind("ferrari"), CatalogueFind(VehicleCategory::Car, 4));
  EXPECT_EQ(CatalogueFind("monsterTruck"), CatalogueFind(VehicleCategory::MonsterTruck, 0));
  EXPECT_EQ(CatalogueFind("no such vehicle"), nullptr);
}

TEST_F(VehicleCatalogueTest, KindsDifferInSizeAndMassAsIntended) {
  struct Row {
    VehicleKind kind;
    // Lengths are in metres and masses in kilograms, and both ends of a range are allowed.
    float minLength, maxLength, minHeight, maxHeight, minMass, maxMass;
  } const rows[] = {
      {VehicleKind::SmallCar, 3.5f, 4.0f, 1.3f, 1.6f, 900, 1100},
      {VehicleKind::SportsCar, 4.4f, 5.0f, 1.0f, 1.25f, 1200, 1500},
      {VehicleKind::Suv, 4.6f, 5.3f, 1.9f, 2.4f, 1900, 2300},
      {VehicleKind::PoliceCar, 4.8f, 5.2f, 1.5f, 1.9f, 1500, 1800},
      {VehicleKind::Bus, 10.5f, 11.5f, 3.0f, 3.5f, 10000, 12000},
      {VehicleKind::FireTruck, 8.0f, 8.6f, 3.0f, 3.4f, 8500, 9500},
      {VehicleKind::GarbageTruck, 8.0f, 8.6f, 3.2f, 3.6f, 9000, 10000},
      {VehicleKind::IceCreamTruck, 5.6f, 6.0f, 3.5f, 4.6f, 3000, 3600},
      {VehicleKind::Ambulance, 6.0f, 6.3f, 3.2f, 3.8f, 3300, 3900},
      {VehicleKind::MonsterTruck, 4.8f, 5.4f, 2.7f, 3.5f, 2900, 3500},
      {VehicleKind::Motorbike, 1.9f, 2.4f, 1.1f, 1.5f, 150, 260},
  };
  // Two heights are kept from the loop because the vehicles are gone by the time they are
  // compared.
  float smallCarHeight = 0, sportsHeight = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(VehicleKindName(r.kind)));
    engine::SceneObject& v = BuilderOf(r.kind)(scene(), nullptr, "v", VehicleLook{}, VehicleBuild::Drivable);
    // The bounds enclose the whole hierarchy, so whatever sticks out counts. The vehicle is not
    // turned after building, which makes z its length, y its height and x its width.
    const Vector3 size = engine::HierarchyBounds(v.transform()).size();
    EXPECT_GE(size.z, r.minLength);
    EXPECT_LE(size.z, r.maxLength);
    EXPECT_GE(size.y, r.minHeight);
    EXPECT_LE(size.y, r.maxHeight);
    EXPECT_GE(MassOf(v), r.minMass);
    EXPECT_LE(MassOf(v), r.maxMass);
    if (r.kind == VehicleKind::SmallCar) smallCarHeight = size.y;
    if (r.kind == VehicleKind::SportsCar) sportsHeight = size.y;
    if (r.kind == VehicleKind::Motorbike) EXPECT_LT(size.x, 1.f) << "narrow";
    engine.DestroyImmediate(v);
  }
  EXPECT_LT(sportsHeight, smallCarHeight) << "sports cars are low";

  // Size scales every length and the mass with its cube; the monster truck stands on the biggest wheels.
  engine::SceneObject& mini = BuildSuv(scene(), nullptr, "mini", {0.5f, {}, 0});
  engine::SceneObject& full = BuildSuv(scene(), nullptr, "full", {1.f, {}, 0});
  EXPECT_NEAR(engine::HierarchyBounds(mini.transform()).size().z * 2, engine::HierarchyBounds(full.transform()).size().z, 0.01f);
  // Half the size means an eighth of the mass: a 2000 kg vehicle would shrink to 250. The
  // tolerance applies after multiplying by 8, so the small one may be off by 0.125 kg.
  EXPECT_NEAR(MassOf(mini) * 8, MassOf(full), 1.f);
  engine::SceneObject& monster = BuildMonsterTruck(scene(), nullptr, "monster", {});
  const engine::WheelSettings& big = monster.GetComponent<engine::VehicleWheels>()->settings(0);
  const engine::WheelSettings& suv = full.GetComponent<engine::VehicleWheels>()->settings(0);
  EXPECT_GT(big.radius, 1.8f * suv.radius);
  EXPECT_GT(big.suspensionTravel, 1.8f * suv.suspensionTravel);
}

TEST_F(VehicleCatalogueTest, EveryKindStandsOnItsWheelsAndDrivesOffAtItsOwnPace) {
  Ground();
  // Indexed by the enum's value, so the kinds must run from 0 to kVehicleKindCount - 1 without
  // gaps.
  float travelled[kVehicleKindCount] = {};
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    SCOPED_TRACE(std::string(VehicleKindName(kind)));
    engine::SceneObject& v = BuilderOf(kind)(scene(), nullptr, "v", VehicleLook{}, VehicleBuild::Drivable);
    // Starting 0.2 above the ground makes the vehicle drop onto its wheels instead of starting
    // inside the floor. Two seconds then let the springs settle before the grounded wheels are
    // counted.
    v.transform().setPosition({40.f * static_cast<float>(k), 0.2f, 0});
    Steps(60);
    auto* wheels = v.GetComponent<engine::VehicleWheels>();
    EXPECT_EQ(wheels->groundedCount(), wheels->wheelCount());
    EXPECT_GT(v.transform().up().y, 0.99f) << "upright";
    // The start is read after settling, so a shift during the drop is not credited to the engine.
    const float start = v.transform().position().z;
    if (auto* car = v.GetComponent<packages::CarController>()) car->throttleInput = 1;
    if (auto* bike = v.GetComponent<packages::MotorbikeController>()) bike->throttleInput = 1;
    Steps(90);
    travelled[k] = v.transform().position().z - start;
    EXPECT_GT(travelled[k], 8.f) << "drives off";
    // The limit is looser than at rest, about 18 degrees instead of 8, because a vehicle under
    // full throttle may pitch on its springs.
    EXPECT_GT(v.transform().up().y, 0.95f);
    engine.DestroyImmediate(v);
  }
  // Three seconds of full throttle: the handling sets put the kinds in this order.
  const auto of = [&](VehicleKind k) { return travelled[static_cast<int>(k)]; };
  // These are separate pairs, not a full ranking: a retuned kind may pass others as long as the
  // named pairs hold.
  EXPECT_GT(of(VehicleKind::SportsCar), of(VehicleKind::SmallCar));
  EXPECT_GT(of(VehicleKind::SmallCar), of(VehicleKind::Bus));
  EXPECT_GT(of(VehicleKind::PoliceCar), of(VehicleKind::Ambulance));
  EXPECT_GT(of(VehicleKind::Ambulance), of(VehicleKind::GarbageTruck));
  EXPECT_GT(of(VehicleKind::MonsterTruck), of(VehicleKind::Suv));
  EXPECT_GT(of(VehicleKind::Motorbike), of(VehicleKind::Bus));
}

// Two faces of a vehicle's boxes in one plane, overlapping, flicker in stripes: where they face
// the same way, or where one of the two is see-through glass over the other.
TEST_F(VehicleCatalogueTest, NoTwoPartsShowFacesInOnePlane) {
  struct Face {
    engine::Bounds box;
    // True when the material's alpha is below 1, which is how glass is recognised here.
    bool clear;
    std::string name;
  };
  // Planes closer than a millimetre count as one, and overlaps up to a millimetre count as mere
  // contact.
  constexpr float eps = 1e-3f;
  auto at = [](Vector3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
  // Length shared by two intervals: 0 to 2 and 1.5 to 3 share 0.5. The result is negative when
  // there is a gap between them.
  auto overlap = [](float lo1, float hi1, float lo2, float hi2) { return std::min(hi1, hi2) - std::max(lo1, lo2); };
  for (int k = 0; k < kVehicleKindCount; ++k)
    for (int variant = 0; variant < 3; ++variant) {
      const auto kind = static_cast<VehicleKind>(k);
      SCOPED_TRACE(std::string(VehicleKindName(kind)) + " variant " + std::to_string(variant));
      engine::SceneObject& v = BuilderOf(kind)(scene(), nullptr, "v", {1, {0.8f, 0.1f, 0.1f, 1}, variant}, VehicleBuild::ModelOnly);
      std::vector<Face> boxes;
      // Bounds are aligned with the world's axes, so they match a box's faces only if the box is
      // not turned. The w part is the cosine of half the angle, and this limit keeps boxes turned
      // by less than about half a degree. The absolute value is needed because a quaternion and
      // its negative are the same rotation.
      for (auto* r : v.GetComponentsInChildren<engine::MeshRenderer>())
        if (r->shape == engine::PrimitiveShape::Box && std::fabs(r->transform().rotation().w) > 0.99999f)
          boxes.push_back({r->bounds(), r->sharedMaterial()->color().a < 1, r->object().name()});
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const Vector3 alo = boxes[i].box.min(), ahi = boxes[i].box.max(), blo = boxes[j].box.min(), bhi = boxes[j].box.max();
          for (int a = 0; a < 3; ++a) {
            // The two axes spanning the face: for a = 1 they are 2 and 0. Faces square to axis a
            // can cover each other only if the boxes overlap along both, so pairs that meet at an
            // edge or lie apart are skipped.
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            if (overlap(at(alo, b), at(ahi, b), at(blo, b), at(bhi, b)) <= eps || overlap(at(alo, c), at(ahi, c), at(blo, c), at(bhi, c)) <= eps) continue;
            const bool sameWay = std::fabs(at(ahi, a) - at(bhi, a)) < eps || std::fabs(at(alo, a) - at(blo, a)) < eps;
            // Upper face against lower face is how two stacked parts touch. Between opaque parts
            // this is hidden and allowed; it counts only when one of the two is clear and the
            // shared plane can be seen through it.
            const bool backToBack = std::fabs(at(ahi, a) - at(blo, a)) < eps || std::fabs(at(alo, a) - at(bhi, a)) < eps;
            EXPECT_FALSE(sameWay || (backToBack && (boxes[i].clear || boxes[j].clear)))
                << boxes[i].name << " and " << boxes[j].name << " along axis " << a;
          }
        }
      engine.DestroyImmediate(v);
    }
}

}  // namespace
}  // namespace scenes
