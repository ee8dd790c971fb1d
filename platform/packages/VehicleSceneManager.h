#pragma once
// Stand-in for the vehicle physics package's scene manager: the active player vehicle and
// camera, the behaviour preset every car uses, the speed unit, and the auto-reset that
// uprights a car when it has lain overturned for a while.
#include <cstdint>

#include "platform/engine/Component.h"

namespace packages {

class CarController;

class VehicleSceneManager final : public engine::Component {
 public:
  enum class SpeedUnit : int32_t { KilometresPerHour = 0, MilesPerHour = 1 };

  /// The scene's manager, made on an object of its own when the scene has none.
  static VehicleSceneManager& Instance();
  /// The scene's manager (the first created; another one when it goes), or nullptr; never
  /// makes one.
  static VehicleSceneManager* Find();

  engine::Ref<CarController> activePlayerVehicle;
  /// The camera that follows the player's vehicle (the package's chase camera).
  engine::Ref<engine::Component> activePlayerCamera;
  /// Makes the car the active player vehicle.
  void RegisterPlayerVehicle(CarController* car) { activePlayerVehicle = car; }

  /// Uprights any car after `autoResetTime` seconds overturned and slow (not while kinematic).
  bool autoReset = true;
  float autoResetTime = 3.f;
  SpeedUnit units = SpeedUnit::KilometresPerHour;

  /// Every car in the scene, and each car that starts later, uses preset `index` (0..6;
  /// other numbers are refused and logged).
  void SetBehavior(int index);
  /// The preset in use, or -1 while none was chosen.
  int behaviorIndex() const { return behavior_; }

  /// Stands the car upright 1 m above where it lies, heading kept, at rest.
  static void Upright(CarController& car);
  /// Each physics step of a car: counts the time it lies overturned and slow, and uprights it
  /// when auto-reset is on and the time is up.
  void WatchOverturned(CarController& car, float& overturnedFor) const;

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  int behavior_ = -1;
};

}  // namespace packages
