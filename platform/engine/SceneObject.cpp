/*
 * Ties a scene object to its components, its parent and its scene. Changes of active state or
 * parent both end in refreshActive, which recomputes the effective state, tells the engine to wake
 * or deactivate, and then descends to the children. Messages go to this object's components first
 * and then, when broadcast, down the hierarchy. Hooks and handlers may change the object
 * meanwhile, which shapes the loops here.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() { markDead(); }

void SceneObject::attach(std::unique_ptr<Component> c, uint32_t hookMask) {
  Component& comp = *c;
  // Set only after the component was constructed, so its constructor can't reach the owner; it
  // must precede the engine calls.
  comp.object_ = this;
  comp.hookMask_ = hookMask;
  components_.push_back(std::move(c));
  Engine& e = Engine::Get();
  e.registerComponent(comp);
  e.wake(comp);
}

void SceneObject::SetActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  activeSelf_ = on;
  refreshActive();
}

bool SceneObject::isStatic() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (t->object().static_) return true;
  return false;
}

void SceneObject::onParentChanged() {
  Transform* p = transform_.parent();
  // A root in the scene's list iff it has no parent.
  if (p) {
    scene_->removeRoot(*this);
    if (&p->object().scene() != scene_) {
      // Children live in their root's scene.
      std::unique_ptr<SceneObject> self = scene_->take(*this);
      p->object().scene().adopt(std::move(self));
    }
  } else {
    scene_->addRoot(*this);
  }
  refreshActive();
}

void SceneObject::refreshActive() {
  Transform* p = transform_.parent();
  // An object switched on under an inactive parent stays inactive here. When the result is
  // unchanged, the children's can't change either, so the walk stops.
  bool now = activeSelf_ && (!p || p->object().activeInHierarchy_) && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& e = Engine::Get();
  if (now) {
    // Indexed with the size read anew each time, because a hook may add components and reallocate
    // the vector.
    for (size_t i = 0; i < components_.size(); ++i) e.wake(*components_[i]);
  } else {
    e.onDeactivated(*this);
  }
  // Children copied: a hook above may reparent them.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* ch : kids) ch->object().refreshActive();
}

size_t SceneObject::rootIndex() const {
  const auto& roots = scene_->roots();
  // Yields roots().size() when the object is not a root.
  return static_cast<size_t>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SendMessage(std::string_view message, const MessageArg& arg) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.destroyed_) c.DeliverMessage(message, arg);
  }
}

void SceneObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
  // A handler may destroy this object, so the weak reference is tested before the children are
  // touched.
  Ref<SceneObject> self(this);
  SendMessage(message, arg);
  if (!self) return;
  std::vector<Transform*> kids = transform_.children();
  for (Transform* ch : kids) ch->object().BroadcastMessage(message, arg);
}

}  // namespace engine
