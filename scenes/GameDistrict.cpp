#include "scenes/GameDistrict.h"

#include "scenes/AICharacterTemplates.h"
#include "scenes/CityBlock.h"
#include "scenes/VehicleCameraRig.h"
#include "scenes/VehicleEntries.h"

namespace scenes {

using engine::Vector3;

namespace {
struct ParkedRow {
  VehicleKind kind;
  Vector3 position;
  float yaw;
  VehicleLook look;
};
// In a row to the right of the player's start, facing the way it looks, the bus on its left.
const ParkedRow kParked[] = {
    {VehicleKind::SmallCar, {6, 0, 2}, 0, {1, {0.15f, 0.35f, 0.8f, 1}, 0}},
    {VehicleKind::SportsCar, {11, 0, 2}, 0, {1, {0.9f, 0.75f, 0.1f, 1}, 0}},
    {VehicleKind::MonsterTruck, {17, 0, 2}, 0, {}},
    {VehicleKind::Bus, {-14, 0, 4}, 0, {}},
};

struct BlockRow {
  Vector3 base, size;
  engine::Color facade;
  /// Turns the windowed face towards the square.
  float facing;
};
// Round a square of about 100 m, leaving the corners open to drive out.
constexpr BlockRow kBlocks[] = {
    {{55, 0, -10}, {14, 12, 24}, {0.6f, 0.55f, 0.5f, 1}, 0},
    {{55, 0, 30}, {14, 22, 20}, {0.45f, 0.47f, 0.52f, 1}, 0},
    {{-50, 0, -5}, {14, 16, 26}, {0.7f, 0.65f, 0.55f, 1}, 180},
    {{-50, 0, 35}, {14, 10, 18}, {0.5f, 0.35f, 0.3f, 1}, 180},
    {{0, 0, 70}, {14, 18, 30}, {0.55f, 0.5f, 0.45f, 1}, -90},
    {{-30, 0, 70}, {14, 12, 16}, {0.45f, 0.47f, 0.52f, 1}, -90},
    {{10, 0, -50}, {14, 14, 28}, {0.7f, 0.65f, 0.55f, 1}, 90},
};
}  // namespace

void BuildGameDistrict(engine::Scene& scene) {
  // Until the world's door checker drives the view, the player's ride takes the vehicle camera,
  // from behind the car as a desktop player expects (C goes on to the seat and the orbit).
  MakeVehicleCameraRig(scene);
  for (const ParkedRow& p : kParked)
    if (auto* car = ParkVehicle(scene, p.kind, p.position, p.yaw, p.look).GetComponent<com::brennix::games::zvCarAssistant>())
      car->defaultCameraMode = com::brennix::games::zvVehicleCamera::VehicleCameraMode::Outside;

  engine::SceneObject& blocks = scene.CreateObject("CityBlocks");
  for (const BlockRow& b : kBlocks) MakeCityBlock(scene, blocks, "Building", b.base, b.size, b.facade, b.facing);

  // The pedestrian strolls behind the start and fights only whoever hurts it; the shooter stands
  // far off across the square and sees no farther than 10 m, so the player finds it, not the reverse.
  AddNavigationSurface(scene, {0, 0, 10}, {90, 90});
  MakeMeleePedestrian(scene, {-6, 0, -8});
  auto& shooter = MakeShooterAI(scene, {-30, 0, 40});
  shooter.detection.maxDetectDistance = 10.f;
  shooter.combatRange = 8.f;
}

}  // namespace scenes
