#pragma once
// Registers every scene of the game with the scene manager.
#include "platform/engine/SceneManager.h"

namespace scenes {

/// The scene the engine starts in.
inline constexpr const char* kSplashScene = "Splash";

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace scenes
