#include "flow/LoadingController.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildLoading(engine::Scene& scene) {
  MakeMainCamera(scene, {0, 1, -10});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);
  engine::SceneObject& canvas = MakeCanvas(scene, "LoadingCanvas");
  engine::SceneObject& panel = MakeElement(scene, canvas, "LoadingPanel", FullScreen());
  panel.AddComponent<engine::Image>()->color = {0.05f, 0.07f, 0.12f, 1};
  MakeText(scene, panel, "LoadingTitle", Centered(0, 60, 600, 80), "Loading...", 40);
  MakeImage(scene, panel, "LoadingBarBack", Centered(0, -40, 800, 30), {0.2f, 0.2f, 0.2f, 1});
  engine::Image& bar = MakeImage(scene, panel, "LoadingBar", Centered(0, -40, 800, 30), {0.2f, 0.8f, 0.3f, 1});
  bar.type = engine::Image::Type::Filled;
  bar.setFillAmount(0);
  engine::Text& percent = MakeText(scene, panel, "LoadingPercentage", Centered(0, -90, 200, 50), "0%", 28);

  auto* controller = scene.CreateObject("LoadingController").AddComponent<flow::LoadingController>();
  controller->LoadingPanel = panel;
  controller->loadingDelay = 2.f;
  controller->loadingBar = bar;
  controller->loadingPercentage = percent;
  controller->CurrentPlaceholder = sdk::Vantor::Placeholders::Default;
}

}  // namespace scenes
