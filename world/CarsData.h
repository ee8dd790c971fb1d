#pragma once
// A list of vehicle templates that the game manager creates from: the chosen car or monster
// truck (by its selection number) or the chosen bike.
#include <string_view>
#include <vector>

#include "platform/engine/Template.h"

namespace world {

struct CarsData {
  std::vector<engine::Template> spawnableCars;

  /// `index` when it names an entry; outside the list (a stored number from elsewhere) 0, the
  /// first, with a warning naming `what`; -1 with a warning for an empty list.
  int CheckedIndex(int index, std::string_view what) const;
};

}  // namespace world
