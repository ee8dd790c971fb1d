#pragma once
// One builder per scene.
#include <string>

#include "platform/engine/Scene.h"

namespace scenes {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kSelectionScene = "Selection";
inline constexpr const char* kGameScene = "Game";
/// A track to drive every kind of vehicle on.
inline constexpr const char* kVehicleTestTrackScene = "VehicleTestTrack";

void BuildSplash(engine::Scene& scene);
/// The SDK's main-menu target: a loading screen that goes on to "Menu".
void BuildLoading(engine::Scene& scene);
void BuildMenu(engine::Scene& scene);
void BuildSelection(engine::Scene& scene);
void BuildGame(engine::Scene& scene);
void BuildVehicleTestTrack(engine::Scene& scene);
/// The SDK's test scene: a button for every facade operation and the placeholder list.
void BuildSampleSceneForAds(engine::Scene& scene);

/// A camera tagged as the main one, with the scene's directional light.
engine::SceneObject& MakeMainCamera(engine::Scene& scene, engine::Vector3 position);
/// A scene with its camera, ground and a titled canvas, for scenes whose own content comes later.
void BuildShell(engine::Scene& scene, const std::string& title);
/// The one audio manager of the run, with its four sources and every clip.
void MakeAudioManager(engine::Scene& scene);

}  // namespace scenes
