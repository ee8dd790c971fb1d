/*
 * Holds a registry of named scene builders and replaces the active scene with a freshly built one.
 * Load requests only record work: an immediate one stores a name, an asynchronous one queues an
 * operation, and Update later performs at most one activation per call. An immediate request beats
 * every queued load and abandons them. Both routes, and the direct start of the first scene, end
 * in activate, which also creates the persistent scene on first use.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {

void AsyncOperation::DriveProgress(float p) {
  manual_ = true;
  // A value of 1 is held as 0.9, which still meets the ready test in Update; Update itself sets 1
  // once the scene is active.
  progress_ = std::clamp(p, 0.f, 0.9f);
}

void SceneManager::Register(const std::string& name, Builder builder, int loadFrames) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  Entry e{name, std::move(builder), std::max(0, loadFrames)};
  if (it != entries_.end())
    *it = std::move(e);
  else
    entries_.push_back(std::move(e));
}

// The pointer leads into entries_, so it is good only until the next Register, which may
// reallocate the vector.
const SceneManager::Entry* SceneManager::find(const std::string& name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

bool SceneManager::Has(const std::string& name) const { return find(name) != nullptr; }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

const std::string& SceneManager::activeSceneName() const {
  static const std::string none;
  return active_ ? active_->name() : none;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!find(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene registry");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>(name);
  loads_.push_back(op);
  if (onLoadStarted) onLoadStarted(*op);
  return op;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!find(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene registry");
    return;
  }
  pendingImmediate_ = name;
}

void SceneManager::ReloadActiveScene() {
  if (active_) LoadScene(active_->name());
}

void SceneManager::DontDestroyOnLoad(SceneObject& o) {
  // The whole hierarchy moves, since children live in their root's scene. persistent_ exists only
  // after the first activate.
  SceneObject& root = o.transform().root().object();
  if (&root.scene() == persistent_.get()) return;
  persistent_->adopt(root.scene().take(root));
}

void SceneManager::StartWith(const std::string& name) {
  if (const Entry* e = find(name)) activate(*e);
}

void SceneManager::Update() {
  if (!pendingImmediate_.empty()) {
    std::string name = std::move(pendingImmediate_);
    // Cleared before activating, so a LoadScene call made by the builder or a listener stays
    // pending for the next Update.
    pendingImmediate_.clear();
    for (auto& op : loads_) op->abandoned_ = true;
    loads_.clear();
    activate(*find(name));
    return;
  }
  std::shared_ptr<AsyncOperation> ready;
  for (auto& op : loads_) {
    if (op->done_) continue;
    if (!op->manual_) {
      const Entry* e = find(op->scene_);
      ++op->framesElapsed_;
      // With loadFrames 3, successive updates give about 0.3, 0.6 and 0.9; zero frames gives 0.9
      // on the first update.
      op->progress_ = e->loadFrames == 0 ? 0.9f
                                         : std::min(0.9f, 0.9f * static_cast<float>(op->framesElapsed_) /
                                                              static_cast<float>(e->loadFrames));
    }
    if (!ready && op->progress_ >= 0.9f && op->allowSceneActivation) ready = op;
  }
  std::erase_if(loads_, [](auto& op) { return op->done_; });
  if (!ready) return;
  // One scene activates; the other loads in flight belonged to the scene it replaces.
  for (auto& op : loads_)
    if (op != ready) op->abandoned_ = true;
  // Emptied before activating, so loads started while the new scene is built stay queued; `ready`
  // keeps its own operation alive.
  loads_.clear();
  activate(*find(ready->scene_));
  // Set after activate, so sceneLoaded listeners still see this operation as not done.
  ready->progress_ = 1.f;
  ready->done_ = true;
}

void SceneManager::activate(const Entry& entry) {
  Engine& e = Engine::Get();
  if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  if (active_) e.destroyScene(*active_);
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::make_unique<Scene>(entry.name);
  e.BeginBuild();
  entry.builder(*active_);
  e.EndBuild();
  e.retire(std::move(old));
  // Copied so that a listener that registers scenes, and so moves entries_, can't invalidate the
  // name being delivered.
  std::string name = entry.name;
  sceneLoaded.Invoke(name);
}

}  // namespace engine
