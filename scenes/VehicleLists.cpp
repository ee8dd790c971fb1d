/*
 * Turns catalogue rows into the vehicle templates of the selection, the game manager and the
 * phone. Lists are made either from a fixed table of names or from a whole catalogue category, and
 * both ways end in VehicleTemplate, where the row's kind picks a finished car or a parked bike.
 * Nothing is built until a template is instantiated; then its callback runs the kind's builder and
 * adds what the world needs. A parked bike carries a second template, the ridable one, in its
 * trigger. Position in a list carries meaning, so the code keeps order, length and duplicates.
 */
#include "scenes/VehicleLists.h"

#include <span>
#include <string_view>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/packages/CarController.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/VehicleEntries.h"
#include "world/DriftDetector.h"
#include "world/ObjectToEnable.h"

namespace scenes {
namespace {

// The deliveries' names in their lists' order; each names a catalogue row.
constexpr std::string_view kManagerProducts[] = {
    "ferrari",    "ferrari1",  "ferrari2",     "jeep",          "jeep1",       "jeep2",     "policecar",
    "policecar1", "policecar2", "porche",      "porche1",       "porche2",     "thar",      "thar1",
    "thar2",      "bikeblue",  "bikeblue1",    "bikeblue2",     "bikefixi",    "bikefixi1", "bikefixi2",
    "bikektm",    "bikektm1",  "bikektm2",     "newRaceCar",    "bigbus",      "firetruck", "garbagetruck",
    "icecreamtruck", "ambulance", "monsterTruck", "hypercar",   "bikeblue1",   "bikefixi1", "bikefixi2",
    "bikektm",    "bikektm1",  "bikektm2",
};

// The phone's codes name 13 thar2 and 14 thar1, the other way round from the manager's list.
constexpr std::string_view kPhoneProducts[] = {
    "ferrari",      "ferrari1",     "ferrari2",     "jeep",          "jeep1",         "jeep2",       "policecar",
    "policecar1",   "policecar2",   "porche",       "porche1",       "porche2",       "thar",        "thar2",
    "thar1",        "bikeblue",     "bikeblue1",    "bikeblue2",     "bikefixi",      "bikefixi1",   "bikefixi2",
    "bikektm",      "bikektm1",     "bikektm2",     "newRaceCar",    "bigbus",        "firetruck",   "garbagetruck",
    "icecreamtruck", "ambulance",   "monsterTruck", "hypercar",      "ArmySuv",       "JeepToon",    "fortuner",
    "toyota",       "sira",         "kopic",        "MiniAmbulance", "Cubara",        "Mumati",      "Pakas",
    "wrangler",     "PoliceNew",    "MT_ArmySuv",   "MT_JeepToon",   "MT_fortuner",   "MT_toyota",   "MT_sira",
    "MT_kopic",     "MT_Cubara",    "MT_Mumati",    "MT_wrangler",   "MT_PoliceNew",  "bikektm2",    "bikektm2",
    "bikektm2",     "bikektm2",     "bikektm2",     "bikektm2",      "bikektm1",      "bikeblue2",   "bikefixi2",
    "bikektm2",     "bikektm1",     "bikeblue2",    "bikefixi2",     "bikektm2",
};

// The arrays take their size from their names, so without these checks a dropped or extra name
// would compile and shift every later delivery. Swapped or misspelt names still pass; a name
// without a row shows up only in RowNamed's log.
static_assert(std::size(kManagerProducts) == 38);
static_assert(std::size(kPhoneProducts) == 68);

// A hit pedestrian (the untagged characters) takes this; the player and other vehicles do not.
packages::vDamage RunOverDamage() {
  packages::vDamage d;
  d.damageValue = 25;
  d.damageType = "Vehicle";
  return d;
}

// Serves the kinds entered by door; VehicleTemplate keeps motorbikes away from it, since
// AddVehicleEntries has nothing for them.
engine::SceneObject& BuildCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const CatalogueEntry& row) {
  // The build must be Drivable: a model-only car returns before its controller and anchors are
  // made, and the entries and drift detector below need them.
  engine::SceneObject& car = BuilderOf(row.kind)(scene, parent, name, row.look, VehicleBuild::Drivable);
  AddVehicleEntries(car, row.kind);
  auto* drift = car.AddComponent<world::DriftDetector>();
  drift->carController = car.GetComponent<packages::CarController>();
  drift->carRigidbody = car.GetComponent<engine::Rigidbody>();
  auto* damage = car.AddComponent<packages::vObjectDamage>();
  damage->collisionMethod = packages::vObjectDamage::CollisionMethod::OnCollisionEnter;
  damage->damage = RunOverDamage();
  damage->tags = {std::string(engine::Tags::Untagged)};
  return car;
}

// The parked model with the trigger that offers the ride; the trigger's parent is the parked bike.
engine::SceneObject& BuildParkedBike(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                     const CatalogueEntry& row) {
  // A model-only motorbike returns before its hull, controller, anchors, Vehicle tag and minimap
  // item are added, so the parked bike is scenery plus the trigger made here.
  engine::SceneObject& bike = BuilderOf(row.kind)(scene, parent, name, row.look, VehicleBuild::ModelOnly);
  engine::SceneObject& trigger = scene.CreateObject("BikeTrigger", &bike.transform());
  trigger.setTag(std::string(engine::Tags::Bike));
  trigger.setLayer(engine::Layers::IgnoreRaycast);
  auto* box = trigger.AddComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  const engine::Bounds model = engine::HierarchyBounds(bike.transform());
  // The size set below is spread about this centre, so its padding is halved per side: 0.8 to the
  // left and right, 0.2 above and below, 0.6 in front and behind.
  box->setCenter(bike.transform().InverseTransformPoint(model.center));
  // Reach a step round the bike, so standing beside it offers the ride.
  box->setSize(model.size() + engine::Vector3{1.6f, 0.4f, 1.2f});
  // Only a template is stored, so the ridable bike does not exist until something instantiates it.
  trigger.AddComponent<world::ObjectToEnable>()->tempObj = RidableBikeTemplate(name, row);
  return bike;
}

// An unknown name still yields a row, so the list keeps its length and later entries keep their
// indices. The fallback requires a catalogue with at least one row.
const CatalogueEntry& RowNamed(std::string_view name) {
  if (const CatalogueEntry* row = CatalogueFind(name)) return *row;
  engine::Log::Error("No catalogue row named " + std::string(name) + "; the list takes the first row");
  return CatalogueRows().front();
}

// Entry i of the result belongs to name i. Repeated names each get their own template: the phone's
// 54 to 59 are six separate ones of bikektm2.
std::vector<engine::Template> ListOf(std::span<const std::string_view> names) {
  std::vector<engine::Template> list;
  list.reserve(names.size());
  for (std::string_view name : names) list.push_back(VehicleTemplate(std::string(name), RowNamed(name)));
  return list;
}

// Appends in catalogue order and relies on the catalogue having a row for every index below its
// count, as the result is dereferenced directly.
void AppendCategory(std::vector<engine::Template>& list, VehicleCategory category) {
  for (int i = 0; i < CatalogueCount(category); ++i) {
    const CatalogueEntry& row = *CatalogueFind(category, i);
    list.push_back(VehicleTemplate(row.name, row));
  }
}

}  // namespace

// The callbacks hold their own copy of the name, because ListOf passes a temporary, but only a
// pointer to the row, which is read at each instantiation.
engine::Template VehicleTemplate(const std::string& name, const CatalogueEntry& row) {
  const CatalogueEntry* r = &row;
  if (row.kind == VehicleKind::Motorbike)
    return engine::Template(name, [name, r](engine::Scene& scene, engine::Transform* parent) -> engine::SceneObject& {
      return BuildParkedBike(scene, parent, name, *r);
    });
  return engine::Template(name, [name, r](engine::Scene& scene, engine::Transform* parent) -> engine::SceneObject& {
    return BuildCar(scene, parent, name, *r);
  });
}

// Runs the builder alone, without BuildCar's entries, drift detector or collision damage. The kind
// is not checked here, so callers must pass a motorbike row.
engine::Template RidableBikeTemplate(const std::string& name, const CatalogueEntry& row) {
  const CatalogueEntry* r = &row;
  return engine::Template(name, [name, r](engine::Scene& scene, engine::Transform* parent) -> engine::SceneObject& {
    return BuilderOf(r->kind)(scene, parent, name, r->look, VehicleBuild::Drivable);
  });
}

world::CarsData VehiclesData() {
  world::CarsData data;
  std::vector<engine::Template>& list = data.spawnableCars;
  list.reserve(static_cast<size_t>(CatalogueCount(VehicleCategory::Car) + CatalogueCount(VehicleCategory::MonsterTruck)));
  // The order of these two calls fixes the indices: after 29 cars, the first monster truck lands
  // at 29.
  AppendCategory(list, VehicleCategory::Car);
  AppendCategory(list, VehicleCategory::MonsterTruck);
  return data;
}

world::CarsData BikesData() {
  world::CarsData data;
  // The bikes come out parked because of each row's kind, not its category; VehicleTemplate looks
  // only at the kind.
  AppendCategory(data.spawnableCars, VehicleCategory::Bike);
  return data;
}

std::vector<engine::Template> ManagerProducts() { return ListOf(kManagerProducts); }

std::vector<engine::Template> PhoneProducts() { return ListOf(kPhoneProducts); }

}  // namespace scenes
