/*
 * Keeps the vehicles as constant rows and turns a category and index, or a name, into a row and
 * then into a scene object. Entries cuts the table into the three selectable ranges, and the index
 * lookups go through it, so they cannot reach the delivery rows behind them. The name lookup scans
 * the whole table after translating delivery names. Building passes the row's look to the builder
 * for its kind. The data is fixed at compile time, so returned pointers and views stay valid for
 * the whole run.
 */
#include "scenes/VehicleCatalogue.h"

#include <span>
#include <utility>

#include "platform/engine/Log.h"

namespace scenes {
namespace {

using K = VehicleKind;

// Paints shared by the rows below; changing one repaints every row that uses it, across all kinds.
constexpr engine::Color kRed{0.8f, 0.08f, 0.08f, 1}, kBlue{0.1f, 0.3f, 0.85f, 1}, kSky{0.45f, 0.7f, 0.95f, 1},
    kYellow{0.95f, 0.8f, 0.1f, 1}, kGreen{0.1f, 0.55f, 0.2f, 1}, kOrange{0.95f, 0.45f, 0.08f, 1},
    kBlack{0.08f, 0.08f, 0.09f, 1}, kSilver{0.7f, 0.72f, 0.75f, 1}, kWhite{0.92f, 0.92f, 0.92f, 1},
    kSand{0.8f, 0.7f, 0.5f, 1}, kOlive{0.4f, 0.45f, 0.2f, 1}, kLime{0.55f, 0.9f, 0.1f, 1},
    kPurple{0.5f, 0.15f, 0.6f, 1}, kNavy{0.08f, 0.12f, 0.35f, 1}, kPink{0.98f, 0.6f, 0.75f, 1},
    kGrey{0.36f, 0.37f, 0.4f, 1}, kMaroon{0.45f, 0.05f, 0.12f, 1}, kBrown{0.42f, 0.26f, 0.12f, 1},
    kGold{0.85f, 0.66f, 0.2f, 1}, kTeal{0.05f, 0.5f, 0.52f, 1};

// One table: the selection's 29 cars, 6 monster trucks and 6 bikes in its order, then the
// vehicles only the deliveries hand out, named as the deliveries name them. No two rows look alike.
constexpr CatalogueEntry kRows[] = {
    // The selection's cars.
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
    // The selection's monster trucks.
    {"Monster Pickup", K::MonsterTruck, {1, kRed, 0}},
    {"Monster Pickup Blue", K::MonsterTruck, {1, kBlue, 0}},
    {"Monster SUV", K::MonsterTruck, {1, kBlack, 1}},
    {"Monster SUV Green", K::MonsterTruck, {1, kGreen, 1}},
    {"Monster Jeep", K::MonsterTruck, {1, kYellow, 2}},
    {"Monster Jeep Orange", K::MonsterTruck, {1, kOrange, 2}},
    // The selection's bikes.
    {"Street Bike", K::Motorbike, {1, kBlue, 0}},
    {"Street Bike Red", K::Motorbike, {1, kRed, 0}},
    {"Dirt Bike", K::Motorbike, {1, kOrange, 1}},
    {"Dirt Bike Green", K::Motorbike, {1, kGreen, 1}},
    {"Cruiser", K::Motorbike, {1, kBlack, 2}},
    {"Cruiser Chrome", K::Motorbike, {1, kSilver, 2}},
    // Delivered cars; each family keeps its body and changes its paint.
    {"ferrari2", K::SportsCar, {1, kBlack, 0}},
    {"jeep2", K::Suv, {1, kSand, 1}},
    {"porche", K::SportsCar, {1, kSilver, 1}},
    {"porche1", K::SportsCar, {1, kRed, 1}},
    {"porche2", K::SportsCar, {1, kWhite, 1}},
    {"thar", K::Suv, {1, kBlack, 0}},
    {"thar1", K::Suv, {1, kRed, 0}},
    {"thar2", K::Suv, {1, kWhite, 0}},
    {"JeepToon", K::Suv, {0.85f, kLime, 1}},
    {"fortuner", K::Suv, {1, kGrey, 0}},
    {"toyota", K::Suv, {1, kSilver, 2}},
    {"sira", K::SmallCar, {1, kMaroon, 1}},
    {"kopic", K::SmallCar, {1, kBrown, 2}},
    {"Cubara", K::SportsCar, {1, kPurple, 1}},
    {"Mumati", K::SmallCar, {1, kGold, 0}},
    {"Pakas", K::SportsCar, {1, kTeal, 2}},
    {"wrangler", K::Suv, {1, kBlack, 1}},
    {"PoliceNew", K::PoliceCar, {1, kWhite, 0}},
    // Delivered monster trucks: the cars above on big wheels, in their paint.
    {"MT_ArmySuv", K::MonsterTruck, {1, kOlive, 1}},
    {"MT_JeepToon", K::MonsterTruck, {0.9f, kLime, 2}},
    {"MT_fortuner", K::MonsterTruck, {1, kGrey, 1}},
    {"MT_toyota", K::MonsterTruck, {1, kSilver, 0}},
    {"MT_sira", K::MonsterTruck, {1, kMaroon, 0}},
    {"MT_kopic", K::MonsterTruck, {1, kBrown, 1}},
    {"MT_Cubara", K::MonsterTruck, {1, kPurple, 2}},
    {"MT_Mumati", K::MonsterTruck, {1, kGold, 0}},
    {"MT_wrangler", K::MonsterTruck, {1, kBlack, 2}},
    {"MT_PoliceNew", K::MonsterTruck, {1, kWhite, 1}},
    // Delivered bikes: blue street bikes, cruisers and dirt bikes.
    {"bikeblue1", K::Motorbike, {1, kSky, 0}},
    {"bikeblue2", K::Motorbike, {1, kNavy, 0}},
    {"bikefixi", K::Motorbike, {1, kYellow, 2}},
    {"bikefixi1", K::Motorbike, {1, kRed, 2}},
    {"bikefixi2", K::Motorbike, {1, kPurple, 2}},
    {"bikektm1", K::Motorbike, {1, kWhite, 1}},
    {"bikektm2", K::Motorbike, {1, kBlack, 1}},
};

// Delivery names that hand out one of the rows above under a name of their own.
constexpr std::pair<std::string_view, std::string_view> kDeliveryNames[] = {
    {"ferrari", "Coupe GT"},          {"ferrari1", "Coupe GT Yellow"},     {"jeep", "Open Jeep"},
    {"jeep1", "Open Jeep Red"},       {"policecar", "Police Cruiser"},     {"policecar1", "Police SUV"},
    {"policecar2", "Police Interceptor"}, {"newRaceCar", "Race Car"},      {"bigbus", "Double-Decker"},
    {"firetruck", "Fire Truck"},      {"garbagetruck", "Garbage Truck"},   {"icecreamtruck", "Ice-Cream Truck"},
    {"ambulance", "Ambulance"},       {"MiniAmbulance", "Mini Ambulance"}, {"monsterTruck", "Monster Pickup"},
    {"hypercar", "Hypercar"},         {"ArmySuv", "Army SUV"},             {"bikeblue", "Street Bike"},
    {"bikektm", "Dirt Bike"},
};

// These counts are the only link between the categories and the row order, and nothing checks them
// against the table. Cars take rows 0 to 28, monster trucks 29 to 34, bikes 35 to 40, and delivery
// rows start at 41. Adding a car means inserting it before the trucks and raising kCarCount, or
// each later range starts one row off.
constexpr size_t kCarCount = 29, kMonsterTruckCount = 6, kBikeCount = 6;

// Returns a view into kRows without copying, so position 0 of the result is the category's first
// row, not the table's.
std::span<const CatalogueEntry> Entries(VehicleCategory category) {
  const std::span<const CatalogueEntry> all = kRows;
  switch (category) {
    case VehicleCategory::MonsterTruck: return all.subspan(kCarCount, kMonsterTruckCount);
    case VehicleCategory::Bike: return all.subspan(kCarCount + kMonsterTruckCount, kBikeCount);
    // Car leaves the switch to share the final return, which also gives a value outside the enum a
    // valid range. With no default label, compilers can warn when a new category is not handled.
    case VehicleCategory::Car: break;
  }
  return all.first(kCarCount);
}

}  // namespace

// Signed, to match the int indices callers pass; valid ones run from 0 to one less than this.
int CatalogueCount(VehicleCategory category) { return static_cast<int>(Entries(category).size()); }

// The index counts within the category: MonsterTruck 0 is table row 29, "Monster Pickup", and
// MonsterTruck 6 is nullptr rather than the first bike.
const CatalogueEntry* CatalogueFind(VehicleCategory category, int index) {
  const auto all = Entries(category);
  // The test for negatives must come before the cast, since -1 as a size_t would become a huge
  // offset.
  return index >= 0 && index < static_cast<int>(all.size()) ? &all[static_cast<size_t>(index)] : nullptr;
}

// Includes the delivery-only rows, so its size is larger than the three category counts added
// together, and a position here is not a category index.
std::span<const CatalogueEntry> CatalogueRows() { return kRows; }

// Matching is exact and case-sensitive. For example, "bigbus" is first replaced by
// "Double-Decker", which the second loop then finds; a name that is no delivery name goes to that
// loop as it is.
const CatalogueEntry* CatalogueFind(std::string_view name) {
  // The scan goes on after a replacement, so a row name used as a target must not also appear as a
  // delivery name further down, or it would be translated twice.
  for (const auto& [delivery, row] : kDeliveryNames)
    if (delivery == name) name = row;
  // The first match wins, so row names have to stay unique; a later duplicate could be reached by
  // index but not by name.
  for (const CatalogueEntry& e : kRows)
    if (e.name == name) return &e;
  return nullptr;
}

std::string_view CatalogueName(VehicleCategory category, int index) {
  const CatalogueEntry* e = CatalogueFind(category, index);
  // A string_view must not be built from a null pointer, hence the empty literal for a missing
  // entry.
  return e ? e->name : "";
}

// `name` becomes the scene object's name and need not be the row's display name. The kind selects
// the builder, while the row's look carries the size, paint and variant.
engine::SceneObject* BuildCatalogueVehicle(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                           VehicleCategory category, int index, VehicleBuild build) {
  const CatalogueEntry* e = CatalogueFind(category, index);
  if (!e) {
    // Indices start at 0, so asking for bike 6 logs "No vehicle 6 in a catalogue of 6".
    engine::Log::Error("No vehicle " + std::to_string(index) + " in a catalogue of " +
                       std::to_string(CatalogueCount(category)));
    // Nothing has been created by this point, so a failed call leaves the scene as it was.
    return nullptr;
  }
  return &BuilderOf(e->kind)(scene, parent, name, e->look, build);
}

// Gives callers a reference in every case, so they need no null check. A bad index still logs the
// error through BuildCatalogueVehicle.
engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleCategory category, int index) {
  if (engine::SceneObject* o = BuildCatalogueVehicle(scene, parent, name, category, index, VehicleBuild::ModelOnly))
    return *o;
  return scene.CreateObject(name, parent);
}

}  // namespace scenes
