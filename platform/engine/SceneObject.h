#pragma once
// A scene object: name, tag, layer, active state, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  /// Layers run from 0 to 31; other values are clamped into that range.
  void setLayer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs the created/enabled hooks of components that need them;
  /// deactivating disables them, stops their routines and ends their contacts silently.
  void SetActive(bool on);

  /// Marks the object as one that never moves, so the window may draw its renderers together with
  /// others of their shape (a moved one is still drawn where it is, at the cost of a regrouping).
  void setStatic(bool on) { static_ = on; }
  bool staticSelf() const { return static_; }
  /// Marked itself or through a parent: a static building's window boxes are static too.
  bool isStatic() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c), HookMaskOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  /// Calls `f` with each component of type T, without the list GetComponents makes.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
  }
  /// Depth-first from this object; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (T* t = ch->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  /// Calls `f` with each component of type T here and below, depth-first, without a list.
  template <class T, class F>
  void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) ForEachComponent<T>(f);
    for (Transform* ch : transform_.children()) ch->object().ForEachComponentInChildren<T>(f, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>([&](T& t) { out.push_back(&t); }, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->object().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Runs the handler named `message` on every component of this object.
  void SendMessage(std::string_view message, const MessageArg& arg = {});
  /// The same on this object and all its descendants.
  void BroadcastMessage(std::string_view message, const MessageArg& arg = {});

  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  void attach(std::unique_ptr<Component> c, uint32_t hookMask);
  void onParentChanged();
  void refreshActive();
  size_t rootIndex() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool static_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;  // its destruction is running
  size_t sceneSlot_ = 0;  // index in its scene's object list
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
