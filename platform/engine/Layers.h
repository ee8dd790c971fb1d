#pragma once
// The one table of layer and tag names the game uses. Layer masks are 32-bit sets
// with bit n for layer n (the riding framework's "value 536870912" is layer 29).
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// Layer numbers, for SceneObject::setLayer and masks (`1u << Layers::Door`).
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
/// Vehicle bodies; an inventory camera adds it to its culling mask while seated.
inline constexpr int Vehicle = 10;
/// Props that block a rider's exit point (exit obstacle mask: 0, 12, 17).
inline constexpr int Obstacle = 12;
/// City buildings and walls, also probed at a rider's exit point.
inline constexpr int Building = 17;
/// A seated character's mesh, kept out of on-foot probes.
inline constexpr int CharacterInVehicle = 25;
/// Door colliders that a rider's door check probes.
inline constexpr int Door = 29;
inline constexpr int Count = 32;
}  // namespace Layers

class LayerMask {
 public:
  /// The layer named `name` ("Door" gives 29), or -1 if no layer has that name.
  static int NameToLayer(std::string_view name);
  /// The name of layer `layer`, or "" for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
  /// The mask of the named layers (`GetMask({"Default", "Water"})` is 17); an unknown
  /// name adds nothing and logs a warning.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

/// Tags the game compares against (SceneObject::CompareTag).
namespace Tags {
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Bike = "Bike";
inline constexpr std::string_view Fall = "Fall";
inline constexpr std::string_view Vehicle = "Vehicle";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view MainCamera = "MainCamera";
/// True for one of the tags above; scene builders check the tags they set.
bool IsKnownTag(std::string_view tag);
}  // namespace Tags

}  // namespace engine
