#include "scenes/Scenes.h"

#include "scenes/SceneBuilders.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) {
  // The frame counts are how long a headless load takes.
  scenes.Register(kSplashScene, BuildSplash, 1);
  scenes.Register(kLoadingScene, BuildLoading, 3);
  scenes.Register(kMenuScene, BuildMenu, 6);
  scenes.Register(kSelectionScene, BuildSelection, 6);
  scenes.Register(kGameScene, BuildGame, 10);
  scenes.Register(kVehicleTestTrackScene, BuildVehicleTestTrack, 6);
  scenes.Register("SampleSceneForAds", BuildSampleSceneForAds);
}

}  // namespace scenes
