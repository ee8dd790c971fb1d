#include "scenes/Scenes.h"

#include "platform/engine/Scene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kSplashScene, [](engine::Scene& s) { s.CreateObject("Main Camera"); }, 1);
}

}  // namespace scenes
