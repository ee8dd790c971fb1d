#pragma once
// Pictures of models for the UI: an image that names a model gets a small offscreen render
// of it, made once when the image is first on screen and kept while the model lives.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/UiLayout.h"

namespace engine {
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

  /// Renders every picture the UI shows and has not got yet, all in this frame so a list
  /// shows whole; drops those of models that are gone. Needs the OpenGL context.
  void Prepare(SceneRenderer& renderer, const std::vector<engine::UiElement>& elements);
  /// The OpenGL texture of the model's picture, or 0 while there is none.
  unsigned Texture(const engine::SceneObject& model) const;

 private:
  struct Entry {
    engine::Ref<engine::SceneObject> model;
    unsigned texture;
  };
  std::vector<Entry> entries_;
  unsigned fbo_ = 0, depth_ = 0;
};

}  // namespace window
