#pragma once
// What an animator layer is playing: the state's identity, progress and length.
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  /// Animator::StringToHash of the state's name; 0 when the layer plays nothing.
  int shortNameHash = 0;
  /// Hash of "Layer.State" (the layer's name, a dot, the state's name).
  int fullPathHash = 0;
  int tagHash = 0;
  /// Cycles played: 0.5 halfway through the first, 1 at its end, above 1 after (also when not looping).
  float normalizedTime = 0;
  /// Seconds one cycle lasts at speed 1.
  float length = 0;
  float speed = 0;
  bool loop = false;

  /// True for the state's own name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

}  // namespace engine
