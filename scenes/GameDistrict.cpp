#include "scenes/GameDistrict.h"

#include "scenes/AICharacterTemplates.h"
#include "scenes/VehicleLists.h"

namespace scenes {

using engine::Vector3;

namespace {
struct ParkedRow {
  VehicleKind kind;
  Vector3 position;
  float yaw;
  VehicleLook look;
};
// Round the yard's origin: in a row to the right of the playground, facing north, the bus on its left.
const ParkedRow kParked[] = {
    {VehicleKind::SmallCar, {6, 0, 2}, 0, {1, {0.15f, 0.35f, 0.8f, 1}, 0}},
    {VehicleKind::SportsCar, {11, 0, 2}, 0, {1, {0.9f, 0.75f, 0.1f, 1}, 0}},
    {VehicleKind::MonsterTruck, {17, 0, 2}, 0, {}},
    {VehicleKind::Bus, {-14, 0, 4}, 0, {}},
};
// The navigation surface covers the yard's block to the middle of its roads.
constexpr Vector3 kNavigationCentre{1, 0, 6};
constexpr engine::Vector2 kNavigationSize{60, 60};
constexpr Vector3 kPedestrian{-6, 0, -8}, kShooter{-18, 0, 26};
}  // namespace

void BuildGameDistrict(engine::Scene& scene, Vector3 origin) {
  // The world's driving camera follows these cars: no vehicle camera of the framework here.
  for (const ParkedRow& p : kParked) ParkWorldCar(scene, p.kind, origin + p.position, p.yaw, p.look);

  // The pedestrian strolls at the yard's south side and fights only whoever hurts it; the shooter
  // stands in the far corner and sees no farther than 10 m, so the player finds it, not the reverse.
  AddNavigationSurface(scene, origin + kNavigationCentre, kNavigationSize);
  MakeMeleePedestrian(scene, origin + kPedestrian);
  auto& shooter = MakeShooterAI(scene, origin + kShooter);
  shooter.detection.maxDetectDistance = 10.f;
  shooter.combatRange = 8.f;
}

}  // namespace scenes
