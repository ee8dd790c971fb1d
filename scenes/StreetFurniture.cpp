#include "scenes/StreetFurniture.h"

#include "scenes/CityLayout.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::Vector3;
using namespace CityLayout;

namespace {

constexpr float kLightHeight = 7, kArm = 2;
// Trees keep the middle of the sidewalk; lights stand by the kerb.
constexpr float kTreeLine = kBlockInterior / 2 + kSidewalkWidth / 2 - 0.1f, kLightLine = kBlockInterior / 2 + 1.5f;
// Along each side of a block (from its middle): trees before the buildings, a light in the gap between them.
constexpr float kTreesAlong[] = {-12, 12};
constexpr float kLightAlong = 0;
// Nothing stands this close to a spot where a car is put or parked.
constexpr float kSpotClearance = 5;

bool NearASpot(Vector3 p) {
  const auto near = [&](Vector3 s) { return Vector3::Distance({p.x, 0, p.z}, {s.x, 0, s.z}) < kSpotClearance; };
  for (const Spot& s : {kCarSpawn, kMTSpawn, kBikeSpawn, kInitialPosition, kResetPosition, kResetPosBike,
                        kMissionResetPosition, kPoliceCarSpot, kDestroyCarsZone})
    if (near(s.position)) return true;
  for (const LockedVehicleSpot& s : kLockedVehicleSpots)
    if (near(s.spot.position)) return true;
  return false;
}

}  // namespace

engine::SceneObject& MakeTree(engine::Scene& scene, engine::SceneObject& parent, const CityPalette& p, Vector3 foot,
                              float scale, bool dark) {
  engine::SceneObject& tree = scene.CreateObject("Tree", &parent.transform());
  tree.transform().setLocalPosition(foot);
  // A cylinder is 2 m high and 1 m across.
  Part(scene, tree, "Trunk", PrimitiveShape::Cylinder, {0, 1.5f * scale, 0}, {0.35f * scale, 1.5f * scale, 0.35f * scale},
       p.trunk);
  Part(scene, tree, "Crown", PrimitiveShape::Sphere, {0, 4.f * scale, 0}, {3.4f * scale, 3.8f * scale, 3.4f * scale},
       dark ? p.darkLeaves : p.leaves);
  return tree;
}

engine::SceneObject& MakeStreetLight(engine::Scene& scene, engine::SceneObject& parent, const CityPalette& p,
                                     Vector3 foot, float yaw) {
  engine::SceneObject& light = scene.CreateObject("StreetLight", &parent.transform());
  light.transform().setLocalPosition(foot);
  light.transform().setLocalEulerAngles({0, yaw, 0});
  Part(scene, light, "Pole", PrimitiveShape::Cylinder, {0, kLightHeight / 2, 0}, {0.22f, kLightHeight / 2, 0.22f}, p.pole);
  Part(scene, light, "Arm", PrimitiveShape::Box, {0, kLightHeight, kArm / 2}, {0.14f, 0.14f, kArm + 0.1f}, p.pole);
  Part(scene, light, "Lamp", PrimitiveShape::Box, {0, kLightHeight - 0.12f, kArm - 0.2f}, {0.42f, 0.16f, 0.8f}, p.lamp);
  return light;
}

void BuildStreetFurniture(engine::Scene& scene, engine::SceneObject& city, const CityPalette& p,
                          engine::RandomGenerator& random) {
  engine::SceneObject& furniture = scene.CreateObject("StreetFurniture", &city.transform());
  // Each side as its outward direction and the way along it, and the heading that faces the road.
  struct Side {
    Vector3 out, along;
    float yaw;
  };
  constexpr Side kSides[] = {{{0, 0, 1}, {1, 0, 0}, kNorth},
                             {{1, 0, 0}, {0, 0, -1}, kEast},
                             {{0, 0, -1}, {-1, 0, 0}, kSouth},
                             {{-1, 0, 0}, {0, 0, 1}, kWest}};
  int n = 0;
  for (int col = 0; col < kBlocksPerSide; ++col)
    for (int row = 0; row < kBlocksPerSide; ++row) {
      const Vector3 c = BlockCentre({col, row});
      for (const Side& s : kSides) {
        for (float along : kTreesAlong) {
          const Vector3 at = c + s.out * kTreeLine + s.along * along;
          const float scale = random.Range(0.8f, 1.2f);
          if (!NearASpot(at)) MakeTree(scene, furniture, p, at, scale, ++n % 3 == 0);
        }
        const Vector3 at = c + s.out * kLightLine + s.along * kLightAlong;
        if (!NearASpot(at)) MakeStreetLight(scene, furniture, p, at, s.yaw);
      }
    }
}

}  // namespace scenes
