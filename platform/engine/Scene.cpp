/*
 * Keeps objects in two lists: objects_ owns them, while roots_ points to the parentless ones in
 * hierarchy order. Each object stores its index in objects_, so take can remove it without a
 * search. Moving an object between scenes pairs take on the old scene with adopt on the new one.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& o = *obj;
  o.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(obj));
  roots_.push_back(&o);
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

bool Scene::Visit(const std::function<bool(SceneObject&)>& fn) const {
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    if (!fn(o)) return false;
    for (Transform* c : o.transform().children())
      if (!walk(c->object())) return false;
    return true;
  };
  // Indexing stays valid if the callback adds roots, and those are visited too.
  for (size_t i = 0; i < roots_.size(); ++i)
    if (!walk(*roots_[i])) return false;
  return true;
}

std::unique_ptr<SceneObject> Scene::take(SceneObject& o) {
  // The list only owns; hierarchy order lives in roots_ and the transforms, so swap-remove.
  size_t slot = o.sceneSlot_;
  std::unique_ptr<SceneObject> out = std::move(objects_[slot]);
  // With four objects, taking slot 1 moves the one from slot 3 into it and updates its index; the
  // last object needs no move.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  if (!o.transform().parent()) removeRoot(o);
  return out;
}

void Scene::adopt(std::unique_ptr<SceneObject> o) {
  SceneObject& obj = *o;
  obj.scene_ = this;
  obj.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(o));
  if (!obj.transform().parent()) roots_.push_back(&obj);
  // Children are owned by their scene, not their parent, so each one still elsewhere is brought
  // over, recursively. A child already here is skipped along with its subtree.
  for (Transform* c : std::vector<Transform*>(obj.transform().children())) {
    Scene& from = c->object().scene();
    if (&from != this) adopt(from.take(c->object()));
  }
}

void Scene::addRoot(SceneObject& o) {
  // A root listed twice would be visited twice.
  if (std::find(roots_.begin(), roots_.end(), &o) == roots_.end()) roots_.push_back(&o);
}

void Scene::removeRoot(SceneObject& o) { std::erase(roots_, &o); }

}  // namespace engine
