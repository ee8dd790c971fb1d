/*
 * Loads a scene over many frames and turns its progress into a bar fill and a percentage. The
 * scene name and widget references are copied into the routine, but operation is a reference, so
 * the caller's pointer must outlive it.
 */
#include "flow/SceneLoadRoutine.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace flow {

// A progress of 0.45 gives 0.5, and 0.9 or more gives a full bar.
float ProgressFill(float progress) { return engine::Mathf::Clamp01(progress / 0.9f); }

std::string ProgressText(float progress) {
  // Truncated toward zero; the fill is clamped, so the number never passes 100.
  return std::to_string(static_cast<int>(ProgressFill(progress) * 100.f)) + "%";
}

engine::Routine LoadSceneRoutine(std::string scene, std::shared_ptr<engine::AsyncOperation>& operation,
                                 engine::Ref<engine::Image> bar, engine::Ref<engine::Text> text,
                                 bool setAllowActivation) {
  operation = engine::Scenes().LoadSceneAsync(scene);
  // Without an operation there is nothing to follow, and the widgets are left untouched.
  if (!operation) co_return;
  if (setAllowActivation) operation->allowSceneActivation = true;
  while (!operation->isDone()) {
    float p = operation->progress();
    if (engine::Image* b = bar.get()) b->setFillAmount(ProgressFill(p));
    if (engine::Text* t = text.get()) t->text = ProgressText(p);
    co_await engine::NextFrame{};
  }
}

}  // namespace flow
