/*
 * Renders each model shown by an enabled UI image into a texture of its own and hands that texture
 * out by model. Prepare first drops entries whose model is gone, then makes the missing pictures
 * through SceneRenderer::DrawModel, so it has to run before Texture can find them. Framebuffer and
 * depth buffer are made once and shared.
 */
#include "platform/window/PictureCache.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/window/SceneRenderer.h"

namespace window {
namespace {

// 320 / 2.5 gives a height of 128.
constexpr int kWidth = 320, kHeight = static_cast<int>(kWidth / PictureCache::kAspect);

}  // namespace

// Needs the OpenGL context to be current still.
PictureCache::~PictureCache() {
  for (const Entry& e : entries_) glDeleteTextures(1, &e.texture);
  if (fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depth_);
  }
}

unsigned PictureCache::Texture(const engine::SceneObject& model) const {
  for (const Entry& e : entries_)
    if (e.model.get() == &model) return e.texture;
  return 0;
}

void PictureCache::Prepare(SceneRenderer& renderer, const std::vector<engine::UiElement>& elements) {
  // An Entry does not free its texture itself, so the predicate deletes it before the entry goes.
  std::erase_if(entries_, [](const Entry& e) {
    if (e.model) return false;
    glDeleteTextures(1, &e.texture);
    return true;
  });
  int made = 0;
  GLint target = 0, viewport[4] = {};
  // A list on screen shows whole: every picture it lacks is made now, not a few a frame.
  for (const engine::UiElement& el : elements) {
    const auto* img = el.object->GetComponent<engine::Image>();
    engine::SceneObject* model = img && img->enabled() ? img->picture.get() : nullptr;
    // Two images naming the same model share one picture: the second finds the entry pushed for
    // the first.
    if (!model || Texture(*model)) continue;
    // The caller's framebuffer and viewport are saved once, before the first picture replaces
    // them.
    if (!made++) {
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
      glGetIntegerv(GL_VIEWPORT, viewport);
    }
    if (!fbo_) {
      glGenFramebuffers(1, &fbo_);
      glGenRenderbuffers(1, &depth_);
      glBindRenderbuffer(GL_RENDERBUFFER, depth_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and the default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    renderer.DrawModel(*model, kWidth, kHeight);
    entries_.push_back({model, texture});
  }
  if (!made) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace window
