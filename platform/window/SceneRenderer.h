#pragma once
// The 3D view: the main camera draws every enabled renderer's primitive shape in its
// material's colour, flat-shaded by the main directional light and the ambient colour,
// with the light's shadows (a shadow map; soft ones filtered), distance fog, a sky of
// the sky material's "_Tint", particle systems as small quads and, for debugging, the
// physics colliders as lines.
#include <memory>

namespace engine {
class Engine;
class SceneObject;
}

namespace window {

class SceneRenderer {
 public:
  /// Needs the window's OpenGL 3.3 context to be current.
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Into the bound framebuffer, `width` x `height` pixels.
  void Draw(engine::Engine& engine, int width, int height, bool showColliders);
  /// Only the renderers of `root` and below (shown or not), seen from the front left and above so
  /// they fill the picture, lit by a fixed light, on a clear background: a picture of a model.
  void DrawModel(engine::SceneObject& root, int width, int height);

  struct Gl;

 private:
  std::unique_ptr<Gl> gl_;
};

}  // namespace window
