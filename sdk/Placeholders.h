#pragma once
// The SDK's named ad positions.
#include <cstdint>
#include <string_view>

namespace sdk {

/// Nested in the SDK object as Vantor::Placeholders.
enum class Placeholders : int32_t {
  Default = 0,
  Menu = 1,
  Selection = 2,
  Selection1 = 3,
  Selection2 = 4,
  LevelComplete = 5,
  LevelFailed = 6,
  GamePlay = 7,
  GamePlay1 = 8,
  AdBreak = 9,
  Revive = 10,
  Reward = 11,
  SkipLevel = 12,
  Shop = 13
};

/// The value's name; "Unknown" outside the enum.
std::string_view PlaceholderName(Placeholders p);

}  // namespace sdk
