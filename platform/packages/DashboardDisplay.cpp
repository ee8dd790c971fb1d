#include "platform/packages/DashboardDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/packages/CarController.h"
#include "platform/packages/VehicleSceneManager.h"

namespace packages {

namespace {

constexpr float kKmhToMph = 0.621371f;

}  // namespace

std::string DashboardDisplay::GearLabel(int gear, bool engineRunning) {
  if (gear < 0) return "R";
  if (!engineRunning) return "N";
  return std::to_string(gear + 1);
}

void DashboardDisplay::OnFrame() {
  VehicleSceneManager* manager = VehicleSceneManager::Find();
  CarController* car = manager ? manager->activePlayerVehicle.get() : nullptr;
  if (!car) return;
  float speed = car->speed();
  if (manager->units == VehicleSceneManager::SpeedUnit::MilesPerHour) speed *= kKmhToMph;
  if (engine::Text* t = speedText.get()) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(std::lround(speed)));
    t->text = buffer;
  }
  if (engine::Text* t = gearText.get()) t->text = GearLabel(car->currentGear(), car->engineRunning);
}

}  // namespace packages
