#pragma once
// One parameterised builder per kind of vehicle. Each builds the body from boxes and
// cylinders, and for a drivable build the rigid body (layer "Vehicle", tag "Vehicle"),
// the raycast wheels, the car or motorbike controller, the dashboard and the named anchor
// points (seat, doors, exits at ground level, camera pivots) that getting in and out uses.
// A vehicle's origin is on the ground under its middle, facing +z.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

enum class VehicleKind {
  SmallCar, SportsCar, Suv, PoliceCar, Bus, FireTruck, GarbageTruck, IceCreamTruck, Ambulance, MonsterTruck, Motorbike
};
inline constexpr int kVehicleKindCount = 11;

/// What varies within a kind.
struct VehicleLook {
  /// Scale of every length; the mass follows its cube.
  float size = 1;
  engine::Color colour{0.8f, 0.1f, 0.1f, 1};
  /// A body style of the kind (0..2; others wrap), such as a roadster or a pickup bed.
  int variant = 0;
};

/// A drivable vehicle, or only its model (a stage or a picture shows it).
enum class VehicleBuild { Drivable, ModelOnly };

/// Names of the anchor points every drivable vehicle carries (children of its root).
namespace VehicleAnchors {
inline constexpr const char* DriverSeat = "DriverSeat";
/// The seat's camera pivot, at the driver's eyes (the vehicle camera's inside view).
inline constexpr const char* CameraPivot = "CameraPivot";
/// Behind and above the vehicle (the vehicle camera's outside view).
inline constexpr const char* OutsidePivot = "OutsidePivot";
inline constexpr const char* DoorLeft = "DoorLeft";
inline constexpr const char* DoorRight = "DoorRight";
/// On the ground beside the doors (beside the seat on a bike).
inline constexpr const char* ExitLeft = "ExitLeft";
inline constexpr const char* ExitRight = "ExitRight";
/// The steering wheel before the driver of a kind with a glass house; its rim is where the hands go.
inline constexpr const char* SteeringWheel = "SteeringWheel";
}  // namespace VehicleAnchors

using VehicleBuilder = engine::SceneObject& (*)(engine::Scene&, engine::Transform*, const std::string&,
                                                const VehicleLook&, VehicleBuild);

engine::SceneObject& BuildSmallCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                   const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// Low and long, with a spoiler (variant 1: roadster, 2: hypercar).
engine::SceneObject& BuildSportsCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                    const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// Tall, four-wheel drive (variant 1: open with a roll bar, 2: pickup bed).
engine::SceneObject& BuildSuv(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A two-tone saloon with a red and blue light bar (variant 1: on an SUV body, 2: interceptor).
engine::SceneObject& BuildPoliceCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                    const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// Long, with a row of windows down each side.
engine::SceneObject& BuildBus(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A cab, a locker body and a ladder on top.
engine::SceneObject& BuildFireTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                    const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A cab and a tall container with its loading hopper at the back.
engine::SceneObject& BuildGarbageTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                       const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A van with a serving hatch and a cone on the roof.
engine::SceneObject& BuildIceCreamTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A van with a white box, a red stripe and cross, and a light bar.
engine::SceneObject& BuildAmbulance(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                    const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// A pickup body high on big wheels with long suspension travel.
engine::SceneObject& BuildMonsterTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                       const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);
/// Frame, tank, rider seat, fork and bars on two wheels (variant 1: dirt bike, 2: cruiser).
engine::SceneObject& BuildMotorbike(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                    const VehicleLook& look, VehicleBuild build = VehicleBuild::Drivable);

/// The builder of a kind.
VehicleBuilder BuilderOf(VehicleKind kind);
/// "SmallCar", "SportsCar", ...
std::string_view VehicleKindName(VehicleKind kind);

}  // namespace scenes
