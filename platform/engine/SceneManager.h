#pragma once
// The scene registry and asynchronous loading. A load advances over a fixed number
// of frames per scene, stops at 0.9 while its activation is held, and activates at
// the end of a frame: the old scene goes (objects marked to survive stay), the new
// one is built and woken, and the scene-loaded event is raised.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class Scene;
class SceneObject;

class AsyncOperation {
 public:
  explicit AsyncOperation(std::string scene) : scene_(std::move(scene)) {}
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return scene_; }
  /// When false, the load stops at 0.9 until it is set again.
  bool allowSceneActivation = true;

  /// Tests drive a load by hand: the value is kept until the next call (at most 0.9 before activation).
  void DriveProgress(float p);
  /// Tests mark a load done at once, without activating anything.
  void MarkDoneForTest() {
    done_ = true;
    progress_ = 1.f;
  }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool manual_ = false;
  int framesElapsed_ = 0;
  bool abandoned_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  /// `loadFrames`: frames a headless load takes before it may activate.
  void Register(const std::string& name, Builder builder, int loadFrames = 3);
  bool Has(const std::string& name) const;
  std::vector<std::string> Names() const;

  /// Starts a background load; an unknown name logs an error and returns nullptr.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Replaces the active scene at the end of this frame, without a loading screen.
  void LoadScene(const std::string& name);
  void ReloadActiveScene();

  Scene& activeScene() const { return *active_; }
  const std::string& activeSceneName() const;
  /// Holds the objects marked to survive loads.
  Scene& persistentScene() const { return *persistent_; }
  void DontDestroyOnLoad(SceneObject& o);

  /// Raised after a scene has been activated, with its name.
  Event<const std::string&> sceneLoaded;

  /// Called by a test when a load starts, to drive it by hand.
  std::function<void(AsyncOperation&)> onLoadStarted;

  /// Engine: advances loads and activates the one that is ready (end of frame).
  void Update();
  /// Engine: builds the first scene at once.
  void StartWith(const std::string& name);

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder builder;
    int loadFrames;
  };
  const Entry* find(const std::string& name) const;
  void activate(const Entry& entry);

  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::string pendingImmediate_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
};

}  // namespace engine
