#pragma once
// The open world's vehicle lists, as templates over the catalogue's rows. A template builds its
// vehicle only when it is instantiated, so making and holding a list costs no vehicle.
//
// A car builds ready to be entered: its riding content and car assistant, a drift detector and
// the object damage of a collision. A bike builds parked: its model and a "Bike" trigger whose
// ObjectToEnable holds the ridable bike on the motorbike controller.
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "scenes/VehicleCatalogue.h"
#include "world/CarsData.h"

namespace scenes {

/// The selection's vehicles in its order: its 29 cars at 0..28, then its 6 monster trucks at 29..34.
world::CarsData VehiclesData();
/// The selection's 6 bikes, parked.
world::CarsData BikesData();
/// The game manager's 38 deliveries: cars at 0..14 and 24..31, bikes at 15..23 and 32..37.
std::vector<engine::Template> ManagerProducts();
/// The phone's 68 deliveries under the names its codes give them: bikes at 15..23 and 54..67.
std::vector<engine::Template> PhoneProducts();

/// The template of one row named `name`: a parked bike for a motorbike, a car ready to be entered
/// for every other kind. `row` is one of the catalogue's, which outlive every template.
engine::Template VehicleTemplate(const std::string& name, const CatalogueEntry& row);
/// The ridable bike of a motorbike row, which a parked bike's ObjectToEnable holds.
engine::Template RidableBikeTemplate(const std::string& name, const CatalogueEntry& row);

}  // namespace scenes
