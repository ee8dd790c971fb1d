#include "platform/packages/DashboardDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/packages/VehicleSceneManager.h"

namespace packages {

namespace {


// Sets the text only when it changes, so a steady speed formats into the stack and stores nothing.
void Show(engine::Text* t, const char* text) {
  if (t && t->text != text) t->text = text;
}

}  // namespace

std::string DashboardDisplay::GearLabel(int gear, bool engineRunning) {
  if (gear < 0) return "R";
  if (!engineRunning) return "N";
  return std::to_string(gear + 1);
}

void DashboardDisplay::OnFrame() {
  VehicleSceneManager* manager = VehicleSceneManager::Find();
  CarController* car = manager ? manager->activePlayerVehicle.get() : nullptr;
  MotorbikeController* bike = car ? nullptr : MotorbikeController::Instance();
  if (bike && !bike->isRidden()) bike = nullptr;
  if (!car && !bike) return;
  const bool mph = manager && manager->units == VehicleSceneManager::SpeedUnit::MilesPerHour;
  const float speed = (car ? car->speed() : bike->speed()) * (mph ? engine::Mathf::Kmh2Mph : 1.f);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d %s", static_cast<int>(std::lround(speed)), mph ? "mph" : "km/h");
  Show(speedText.get(), buffer);
  // A bike has no gearbox: its gear reads "R" only while it backs up.
  if (car)
    Show(gearText.get(), GearLabel(car->currentGear(), car->engineRunning).c_str());
  else
    Show(gearText.get(), bike->forwardSpeed() < -1.f ? "R" : "");
}

}  // namespace packages
