#pragma once
// The open world as the world benchmarks start it: "Game" loading headless, the ad overlays
// closing themselves as a player would close them.
#include "platform/engine/Engine.h"
#include "platform/engine/Overlays.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

namespace bench {

inline void StartOpenWorld(engine::Engine& e) {
  e.overlays().setAutoClose(true);
  scenes::RegisterScenes(e.scenes());
  e.scenes().StartWith(scenes::kGameScene);
}

}  // namespace bench
