#pragma once
// What an AI sees: live targets on its detection layers whose root carries one of its tags, within
// range and in the line of sight (no collider of the obstacle layers between the eyes and the
// target's chest).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace packages {

class vAISenses {
 public:
  uint32_t detectionLayerMask = 1u << engine::Layers::Player;
  /// Tags of the roots the AI takes as targets ("Player").
  std::vector<std::string> detectionTags{"Player"};
  /// Layers that hide a target.
  uint32_t obstacleLayerMask = (1u << engine::Layers::Default) | (1u << engine::Layers::Obstacle) |
                               (1u << engine::Layers::Building) | (1u << engine::Layers::Vehicle);
  /// Metres within which targets are seen.
  float maxDetectDistance = 25.f;
  /// Height of the eyes and of a target's chest above their origins.
  float eyeHeight = 1.6f;
  float targetHeight = 1.2f;

  /// The nearest target in range and in sight of `self`, or null.
  engine::Transform* FindTarget(engine::Transform& self);
  /// `target` is in range, alive and nothing of the obstacle layers stands between.
  bool CanSee(const engine::Transform& self, const engine::Transform& target);
  /// Whether `root` carries a detection tag.
  bool HasTag(const engine::Transform& root) const;

 private:
  std::array<engine::RaycastHit, 32> hits_{};
};

}  // namespace packages
