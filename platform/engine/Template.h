#pragma once
// A template is a builder that creates a fresh hierarchy each time it is instantiated.
// A component setting that names a template holds one of these, never a live object.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;

class Template {
 public:
  using Builder = std::function<SceneObject&(Scene&, Transform* parent)>;
  Template() = default;
  Template(std::string name, Builder b) : impl_(std::make_shared<Impl>(Impl{std::move(name), std::move(b)})) {}
  explicit operator bool() const { return impl_ != nullptr; }
  /// The name it was made with; "" for an empty template.
  const std::string& name() const {
    static const std::string none;
    return impl_ ? impl_->name : none;
  }
  /// Builds the hierarchy in `scene`; the engine wraps this so components wake after the build.
  SceneObject& Build(Scene& scene, Transform* parent) const { return impl_->builder(scene, parent); }

 private:
  struct Impl {
    std::string name;
    Builder builder;
  };
  std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
