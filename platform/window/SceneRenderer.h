#pragma once
// The 3D view: the main camera draws every enabled renderer's primitive shape in its
// material's colour, flat-shaded by the main directional light and the ambient colour,
// with the light's shadows (a shadow map; soft ones filtered), distance fog, a sky of
// the sky material's "_Tint", particle systems as small quads and, for debugging, the
// physics colliders as lines.
//
// Renderers of static objects (SceneObject::isStatic), and others once unchanged for half a second, are
// drawn together: one instanced draw call per shape, 64 m cell and pass, from an instance buffer made
// again only when what they show changes. Moving ones get one draw call each, in the scene's order.
// Batched, what lies wholly outside a view (the camera's, or the sun's for its shadows) is left out.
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

  /// Draw calls of the last Draw (and of the model pictures drawn since).
  struct DrawCalls {
    int scene = 0;   // the camera's view: renderers, particles, colliders, and model pictures
    int shadow = 0;  // the shadow map
  };
  const DrawCalls& drawCalls() const { return calls_; }
  /// Renderers drawn as static in the last Draw, and how many times their instances were gathered again.
  int staticRenderers() const;
  int staticRebuilds() const;
  /// Off, every renderer gets its own draw call, in the scene's order: the picture to compare with.
  void setBatching(bool on) { batching_ = on; }
  bool batching() const { return batching_; }

  struct Gl;

 private:
  std::unique_ptr<Gl> gl_;
  DrawCalls calls_;
  bool batching_ = true;
};

}  // namespace window
