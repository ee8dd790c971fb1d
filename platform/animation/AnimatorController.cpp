/*
 * Appends states, layers and parameters to a controller's vectors in call order; a repeated name
 * becomes a separate entry.
 */
#include "platform/animation/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, std::string tag) {
  AnimatorState& s = states.emplace_back();
  s.name = std::move(stateName);
  s.length = length;
  s.tag = std::move(tag);
  // Points into `states`: the next AddState may reallocate and leave it dangling, so finish this
  // state first.
  return s;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float weight) {
  AnimatorControllerLayer& l = layers.emplace_back();
  l.name = std::move(layerName);
  l.defaultWeight = weight;
  // Likewise valid only until `layers` grows.
  return l;
}

AnimatorController& AnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type,
                                                     float defaultValue) {
  parameters.push_back({std::move(paramName), type, defaultValue});
  return *this;
}

}  // namespace engine
