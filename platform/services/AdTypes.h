#pragma once
// Value types of the ad clients that the game and the SDK pass around.
#include <cstdint>
#include <string>

namespace services {

/// Where an AdMob banner sits on the screen.
enum class AdPosition : int32_t { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

/// Where an AppLovin MAX banner or medium rectangle sits on the screen.
enum class BannerPosition : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8
};

/// An AdMob banner size in density-independent pixels; the game passes the standard banner.
struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize Banner() { return {320, 50}; }
  constexpr bool operator==(const AdSize&) const = default;
};

}  // namespace services

namespace services {

/// An AdMob paid event: the value in micros of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

/// An AppLovin MAX impression.
struct AdInfo {
  std::string networkName, adUnitIdentifier, adFormat;
  double revenue = 0;
};

}  // namespace services
