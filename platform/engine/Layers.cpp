/*
 * Maps layer names to indices and back through a table built at compile time, and checks tags
 * against a fixed list. GetMask builds on NameToLayer, and all name comparisons are exact, case
 * included.
 */
#include "platform/engine/Layers.h"

#include <array>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, Layers::Count> kLayerNames = [] {
  std::array<std::string_view, Layers::Count> n{};
  n[Layers::Default] = "Default";
  n[Layers::TransparentFX] = "TransparentFX";
  n[Layers::IgnoreRaycast] = "Ignore Raycast";
  n[Layers::Water] = "Water";
  n[Layers::UI] = "UI";
  n[Layers::Player] = "Player";
  n[Layers::Vehicle] = "Vehicle";
  n[Layers::Obstacle] = "Obstacle";
  n[Layers::Building] = "Building";
  n[Layers::CharacterInVehicle] = "CharacterInVehicle";
  n[Layers::Door] = "Door";
  return n;
}();

constexpr std::array<std::string_view, 8> kTags = {Tags::Untagged, Tags::Player,  Tags::Home,  Tags::Bike,
                                                   Tags::Fall,     Tags::Vehicle, Tags::Water, Tags::MainCamera};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // A slot given no name holds an empty view, which an empty name would otherwise match.
  if (name.empty()) return -1;
  for (int i = 0; i < Layers::Count; ++i)
    if (kLayerNames[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Layers::Count) return {};
  return kLayerNames[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // An unknown name comes back as -1, which must not reach the shift; it is logged and the other
    // names still count.
    if (layer < 0) {
      Log::Warning("LayerMask.GetMask: no layer is named \"" + std::string(n) + "\"");
      continue;
    }
    // A layer at index 4 adds 1u << 4, which is 16; a repeated name changes nothing.
    mask |= 1u << layer;
  }
  return mask;
}

bool Tags::IsKnownTag(std::string_view tag) {
  for (std::string_view t : kTags)
    if (t == tag) return true;
  return false;
}

}  // namespace engine
