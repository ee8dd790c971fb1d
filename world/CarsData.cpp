/*
 * Turns a requested vehicle number into one that is valid for the list, so a caller has only the
 * -1 of an empty list to handle.
 */
#include "world/CarsData.h"

#include <string>

#include "platform/engine/Log.h"

namespace world {

int CarsData::CheckedIndex(int index, std::string_view what) const {
  const int size = static_cast<int>(spawnableCars.size());
  // With 3 vehicles, 2 is returned as it is, while 3 and -1 both end as 0.
  if (index >= 0 && index < size) return index;
  if (size == 0) {
    engine::Log::Warning("No vehicle for " + std::string(what) + " " + std::to_string(index) + ": the list is empty");
    return -1;
  }
  engine::Log::Warning(std::string(what) + " " + std::to_string(index) + " is not one of the " + std::to_string(size) +
                       " vehicles; the first is used");
  return 0;
}

}  // namespace world
