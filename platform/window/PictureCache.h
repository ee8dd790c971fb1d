#pragma once
// Pictures of models for the UI: an image that names a model gets a small offscreen render
// of it, kept while the model lives. Those on screen are made at once; those a scene holds
// for later (a list behind a tab, the next panel) a few a frame from its first frame, so
// they are ready when shown.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/UiLayout.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}

namespace window {

class SceneRenderer;

class PictureCache {
 public:
  /// Width over height of every picture.
  static constexpr float kAspect = 2.5f;

  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// Renders every picture the UI shows and has not got yet, then a few of those the scenes
  /// hold for later; drops those of models that are gone. Needs the OpenGL context.
  void Prepare(SceneRenderer& renderer, engine::Engine& engine, const std::vector<engine::UiElement>& elements);
  /// The OpenGL texture of the model's picture, or 0 while there is none.
  unsigned Texture(const engine::SceneObject& model) const;

 private:
  struct Entry {
    engine::Ref<engine::SceneObject> model;
    unsigned texture;
  };
  void Render(SceneRenderer& renderer, engine::SceneObject& model);

  std::vector<Entry> entries_;
  // The models of the pictures the active scene holds, not yet made; gathered when it becomes active.
  std::vector<engine::Ref<engine::SceneObject>> ahead_;
  const engine::Scene* aheadOf_ = nullptr;
  unsigned fbo_ = 0, depth_ = 0;
  int target_ = 0, viewport_[4] = {};
  bool bound_ = false;
};

}  // namespace window
