#pragma once
// A list of vehicle templates that the game manager creates from: the chosen car or monster
// truck (by its selection number) or the chosen bike.
#include <string_view>
#include <vector>

#include "platform/engine/Template.h"

namespace world {

struct CarsData {
  std::vector<engine::Template> spawnableCars;

  /// Entry `index`; outside the list (a stored number from elsewhere), the first entry with a
  /// warning naming `what`; nullptr for an empty list.
  const engine::Template* EntryOrFirst(int index, std::string_view what) const;
};

}  // namespace world
