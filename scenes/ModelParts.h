#pragma once
// The one way model builders add a primitive part with its own material.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

/// A child of `parent` drawn as `shape`, placed, scaled and turned (Euler degrees) in its parent's space.
engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::PrimitiveShape shape, engine::Vector3 position, engine::Vector3 scale,
                          engine::Color color, engine::Vector3 euler = {});
/// The same with a material shared with other parts, so parts of one colour draw alike (and
/// can be drawn together).
engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::PrimitiveShape shape, engine::Vector3 position, engine::Vector3 scale,
                          std::shared_ptr<engine::Material> material, engine::Vector3 euler = {});

}  // namespace scenes
