/*
 * Holds the handling presets in a constant table and looks them up by number.
 */
#include "platform/packages/CarBehavior.h"

#include <array>

namespace packages {

namespace {

// The row's position is the preset's number, so reordering rows changes what a number selects.
constexpr std::array<CarBehavior, CarBehaviorCount> kPresets{{
    {"Balanced", 1.00f, 1.00f, 1.00f, 1.00f, 0.35f},
    {"Sport", 1.15f, 1.30f, 0.90f, 1.20f, 0.45f},
    {"Drift", 0.85f, 1.20f, 1.20f, 0.90f, 0.15f},
    {"Race", 1.35f, 1.50f, 0.80f, 1.40f, 0.60f},
    {"Heavy", 0.90f, 0.80f, 0.85f, 0.75f, 0.40f},
    {"Arcade", 1.25f, 1.15f, 1.25f, 1.30f, 0.25f},
    {"Street", 1.10f, 1.10f, 1.05f, 1.10f, 0.30f},
}};

}  // namespace

// The reference stays valid for the whole run, which CarController relies on when it keeps a
// pointer to it.
const CarBehavior& CarBehaviorPreset(int index) {
  return kPresets[index >= 0 && index < CarBehaviorCount ? index : 0];
}

}  // namespace packages
