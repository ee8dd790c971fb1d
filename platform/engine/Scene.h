#pragma once
// A scene owns its scene objects, in creation order; roots keep their hierarchy order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  /// A new active object at the origin, as a root or as a child of `parent`.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  /// Visits every object depth-first in hierarchy order; stop by returning false.
  bool Visit(const std::function<bool(SceneObject&)>& fn) const;

 private:
  friend class SceneObject;
  friend class Engine;
  friend class SceneManager;
  std::unique_ptr<SceneObject> take(SceneObject& o);
  void adopt(std::unique_ptr<SceneObject> o);
  void addRoot(SceneObject& o);
  void removeRoot(SceneObject& o);

  std::string name_;
  bool tearingDown_ = false;  // being unloaded whole: objects stay owned here until it goes
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
