#pragma once
// The 3D view: the main camera draws every enabled renderer's primitive shape in its
// material's colour, flat-shaded by the main directional light and the ambient colour,
// with the light's shadows (a shadow map; soft ones filtered), distance fog, a sky of
// the sky material's "_Tint", particle systems as small quads and, for debugging, the
// physics colliders as lines.
#include <memory>

namespace engine {
class Engine;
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

  struct Gl;

 private:
  std::unique_ptr<Gl> gl_;
};

}  // namespace window
