/*
 * Builds the loading scene: a camera, menu-type quality settings, and a canvas whose cover shows
 * progress through a LoadingController on a separate root object.
 */
#include "flow/LoadingController.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildLoading(engine::Scene& scene) {
  MakeMainCamera(scene, {0, 1, -10});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);
  engine::SceneObject& canvas = MakeCanvas(scene, "LoadingCanvas");
  LoadingCover cover = MakeLoadingCover(scene, canvas, "LoadingPanel");

  // The cover must exist by now, since the controller takes its panel, bar and percentage text
  // from it.
  auto* controller = scene.CreateObject("LoadingController").AddComponent<flow::LoadingController>();
  controller->LoadingPanel = cover.panel;
  controller->loadingDelay = 2.f;
  controller->loadingBar = cover.bar;
  controller->loadingPercentage = cover.percent;
  controller->CurrentPlaceholder = sdk::Vantor::Placeholders::Default;
}

}  // namespace scenes
