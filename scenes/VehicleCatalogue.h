#pragma once
// The game's vehicles, one table of rows with a name and builder parameters, so the selection
// stage, the open world and the deliveries build the same models. It opens with the selection's
// categories in its order: 29 cars (0..28), 6 monster trucks (chosen as 29 onwards) and 6 bikes;
// the vehicles only the deliveries hand out follow, under the names the deliveries give them.
#include <span>
#include <string>
#include <string_view>

#include "scenes/VehicleTemplates.h"

namespace scenes {

enum class VehicleCategory { Car, MonsterTruck, Bike };

struct CatalogueEntry {
  const char* name;
  VehicleKind kind;
  VehicleLook look;
};

/// Entries in the category: 29, 6 and 6.
int CatalogueCount(VehicleCategory category);
/// Entry `index` of the category, or nullptr when there is none.
const CatalogueEntry* CatalogueFind(VehicleCategory category, int index);
/// Every row of the table, the categories' entries first.
std::span<const CatalogueEntry> CatalogueRows();
/// The row named `name`, by its own name ("Coupe GT", "thar1") or a delivery's name for it ("ferrari"); or nullptr.
const CatalogueEntry* CatalogueFind(std::string_view name);
/// Its display name, or "" when there is no such entry.
std::string_view CatalogueName(VehicleCategory category, int index);

/// Builds entry `index` named `name`; an index out of range logs an error and builds nothing.
engine::SceneObject* BuildCatalogueVehicle(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                           VehicleCategory category, int index,
                                           VehicleBuild build = VehicleBuild::Drivable);
/// The model alone of entry `index`, for a stage; an empty object when there is no such entry.
engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleCategory category, int index);

}  // namespace scenes
