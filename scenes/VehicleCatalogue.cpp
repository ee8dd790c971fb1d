#include "scenes/VehicleCatalogue.h"

#include <span>

#include "platform/engine/Log.h"

namespace scenes {
namespace {

using K = VehicleKind;

constexpr engine::Color kRed{0.8f, 0.08f, 0.08f, 1}, kBlue{0.1f, 0.3f, 0.85f, 1}, kSky{0.45f, 0.7f, 0.95f, 1},
    kYellow{0.95f, 0.8f, 0.1f, 1}, kGreen{0.1f, 0.55f, 0.2f, 1}, kOrange{0.95f, 0.45f, 0.08f, 1},
    kBlack{0.08f, 0.08f, 0.09f, 1}, kSilver{0.7f, 0.72f, 0.75f, 1}, kWhite{0.92f, 0.92f, 0.92f, 1},
    kSand{0.8f, 0.7f, 0.5f, 1}, kOlive{0.4f, 0.45f, 0.2f, 1}, kLime{0.55f, 0.9f, 0.1f, 1},
    kPurple{0.5f, 0.15f, 0.6f, 1}, kNavy{0.08f, 0.12f, 0.35f, 1}, kPink{0.98f, 0.6f, 0.75f, 1};

constexpr CatalogueEntry kCars[] = {
    {"Hatch", K::SmallCar, {1, kRed, 0}},
    {"Hatch Sky", K::SmallCar, {1, kSky, 0}},
    {"Saloon", K::SmallCar, {1, kSilver, 1}},
    {"Estate", K::SmallCar, {1, kGreen, 2}},
    {"Coupe GT", K::SportsCar, {1, kRed, 0}},
    {"Coupe GT Yellow", K::SportsCar, {1, kYellow, 0}},
    {"Roadster", K::SportsCar, {1, kBlue, 1}},
    {"Roadster Black", K::SportsCar, {1, kBlack, 1}},
    {"Hypercar", K::SportsCar, {1, kOrange, 2}},
    {"Hypercar Lime", K::SportsCar, {1, kLime, 2}},
    {"Race Car", K::SportsCar, {1.05f, kWhite, 0}},
    {"Trail SUV", K::Suv, {1, kGreen, 0}},
    {"Trail SUV Sand", K::Suv, {1, kSand, 0}},
    {"Open Jeep", K::Suv, {1, kOlive, 1}},
    {"Open Jeep Red", K::Suv, {1, kRed, 1}},
    {"Pickup", K::Suv, {1, kBlue, 2}},
    {"Army SUV", K::Suv, {1.08f, kOlive, 0}},
    {"Police Cruiser", K::PoliceCar, {1, kNavy, 0}},
    {"Police SUV", K::PoliceCar, {1, kNavy, 1}},
    {"Police Interceptor", K::PoliceCar, {1, kBlack, 2}},
    {"City Bus", K::Bus, {1, kYellow, 0}},
    {"Double-Decker", K::Bus, {1, kRed, 1}},
    {"Coach", K::Bus, {1, kBlue, 2}},
    {"Fire Truck", K::FireTruck, {1, kRed, 0}},
    {"Garbage Truck", K::GarbageTruck, {1, kGreen, 0}},
    {"Ice-Cream Truck", K::IceCreamTruck, {1, kPink, 0}},
    {"Ambulance", K::Ambulance, {1, kRed, 0}},
    {"Mini Ambulance", K::Ambulance, {0.85f, kRed, 0}},
    {"Micro Car", K::SmallCar, {0.8f, kPurple, 0}},
};

constexpr CatalogueEntry kMonsterTrucks[] = {
    {"Monster Pickup", K::MonsterTruck, {1, kRed, 0}},     {"Monster Pickup Blue", K::MonsterTruck, {1, kBlue, 0}},
    {"Monster SUV", K::MonsterTruck, {1, kBlack, 1}},      {"Monster SUV Green", K::MonsterTruck, {1, kGreen, 1}},
    {"Monster Jeep", K::MonsterTruck, {1, kYellow, 2}},    {"Monster Jeep Orange", K::MonsterTruck, {1, kOrange, 2}},
};

constexpr CatalogueEntry kBikes[] = {
    {"Street Bike", K::Motorbike, {1, kBlue, 0}},    {"Street Bike Red", K::Motorbike, {1, kRed, 0}},
    {"Dirt Bike", K::Motorbike, {1, kOrange, 1}},    {"Dirt Bike Green", K::Motorbike, {1, kGreen, 1}},
    {"Cruiser", K::Motorbike, {1, kBlack, 2}},       {"Cruiser Chrome", K::Motorbike, {1, kSilver, 2}},
};

std::span<const CatalogueEntry> Entries(VehicleCategory category) {
  switch (category) {
    case VehicleCategory::MonsterTruck: return kMonsterTrucks;
    case VehicleCategory::Bike: return kBikes;
    case VehicleCategory::Car: break;
  }
  return kCars;
}

}  // namespace

int CatalogueCount(VehicleCategory category) { return static_cast<int>(Entries(category).size()); }

const CatalogueEntry* CatalogueFind(VehicleCategory category, int index) {
  const auto all = Entries(category);
  return index >= 0 && index < static_cast<int>(all.size()) ? &all[static_cast<size_t>(index)] : nullptr;
}

std::string_view CatalogueName(VehicleCategory category, int index) {
  const CatalogueEntry* e = CatalogueFind(category, index);
  return e ? e->name : "";
}

engine::SceneObject* BuildCatalogueVehicle(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                           VehicleCategory category, int index, VehicleBuild build) {
  const CatalogueEntry* e = CatalogueFind(category, index);
  if (!e) {
    engine::Log::Error("No vehicle " + std::to_string(index) + " in a catalogue of " +
                       std::to_string(CatalogueCount(category)));
    return nullptr;
  }
  return &BuilderOf(e->kind)(scene, parent, name, e->look, build);
}

engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleCategory category, int index) {
  if (engine::SceneObject* o = BuildCatalogueVehicle(scene, parent, name, category, index, VehicleBuild::ModelOnly))
    return *o;
  return scene.CreateObject(name, parent);
}

}  // namespace scenes
