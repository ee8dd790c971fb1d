#include "platform/window/PictureCache.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/window/SceneRenderer.h"

namespace window {
namespace {

constexpr int kWidth = 320, kHeight = static_cast<int>(kWidth / PictureCache::kAspect);
// Pictures made ahead each frame, so a long list held for later does not stall one.
constexpr int kAheadPerFrame = 4;

}  // namespace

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

void PictureCache::Render(SceneRenderer& renderer, engine::SceneObject& model) {
  if (!bound_) {
    bound_ = true;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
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
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  renderer.DrawModel(model, kWidth, kHeight);
  entries_.push_back({&model, texture});
}

void PictureCache::Prepare(SceneRenderer& renderer, engine::Engine& engine,
                           const std::vector<engine::UiElement>& elements) {
  std::erase_if(entries_, [](const Entry& e) {
    if (e.model) return false;
    glDeleteTextures(1, &e.texture);
    return true;
  });
  const auto wanted = [this](const engine::Image* img) -> engine::SceneObject* {
    engine::SceneObject* model = img && img->enabled() ? img->picture.get() : nullptr;
    return model && !Texture(*model) ? model : nullptr;
  };
  // A list on screen shows whole: every picture it lacks is made now.
  for (const engine::UiElement& el : elements)
    if (engine::SceneObject* model = wanted(el.object->GetComponent<engine::Image>())) Render(renderer, *model);
  if (aheadOf_ != &engine.scenes().activeScene()) {
    aheadOf_ = &engine.scenes().activeScene();
    ahead_.clear();
    for (const engine::Image* img : engine.FindObjectsOfType<engine::Image>(true))
      if (engine::SceneObject* model = wanted(img)) ahead_.push_back(model);
    std::ranges::reverse(ahead_);  // taken from the back: in hierarchy order
  }
  for (int made = 0; made < kAheadPerFrame && !ahead_.empty(); ahead_.pop_back())
    if (engine::SceneObject* model = ahead_.back().get(); model && !Texture(*model)) {
      Render(renderer, *model);
      ++made;
    }
  if (!bound_) return;
  bound_ = false;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace window
