/*
 * Finds buttons by object name or by the operation their click is bound to. FindTapTarget walks
 * the active objects and stops at the first interactable button that IsTapTarget accepts.
 */
#include "platform/ui/UiQueries.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"

namespace engine {

bool IsTapTarget(const Button& b, std::string_view name, const std::optional<std::string>& arg) {
  const bool named = b.object().name() == name;
  if (named && !arg) return true;
  // With an argument, the object's name alone is not enough: one listener must carry that
  // argument, though its method may then be anything.
  for (const ListenerInfo& l : b.onClick.listenerInfo())
    if ((l.method == name || named) && (!arg || l.argument == *arg)) return true;
  return false;
}

Button* FindTapTarget(Engine& engine, std::string_view name, const std::optional<std::string>& arg) {
  Button* found = nullptr;
  engine.visitObjects([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (Button* b : o.GetComponents<Button>())
      if (b->IsInteractable() && IsTapTarget(*b, name, arg)) {
        found = b;
        return false;
      }
    return true;
  });
  // Still null when no button matched.
  return found;
}

SceneObject* FindActiveByName(Engine& engine, std::string_view name) { return engine.Find(name); }

}  // namespace engine
