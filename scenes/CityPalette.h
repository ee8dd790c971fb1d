#pragma once
// The city's materials, one per colour and made once per city, so the thousands of parts of one
// colour share a material (and draw alike, and together).
#include <memory>
#include <vector>

#include "platform/engine/Material.h"

namespace scenes {

struct CityPalette {
  using MaterialRef = std::shared_ptr<engine::Material>;
  MaterialRef grass, asphalt, laneLine, centreLine, kerb, sidewalk;
  MaterialRef courtyard, lawn, paving, darkPaving, parking, bay;
  MaterialRef glass, trim, door, roof, garageDoor;
  MaterialRef trunk, leaves, darkLeaves, pole, lamp;
  MaterialRef water, concrete, stripe, policeBlue, policeRed, bench;
  /// The buildings' facade colours, picked by the city's seed.
  std::vector<MaterialRef> facades;

  static CityPalette Make();
};

}  // namespace scenes
