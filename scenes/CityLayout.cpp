#include "scenes/CityLayout.h"

namespace scenes::CityLayout {

std::vector<engine::Rect> CityStreetRects() {
  constexpr float kHalf = kRoadWidth / 2, kLength = 2 * kCityHalf;
  std::vector<engine::Rect> streets;
  streets.reserve(2 * kRoadLines.size());
  for (float line : kRoadLines) {
    streets.push_back({-kCityHalf, line - kHalf, kLength, kRoadWidth});  // along x
    streets.push_back({line - kHalf, -kCityHalf, kRoadWidth, kLength});  // along z
  }
  return streets;
}

}  // namespace scenes::CityLayout
