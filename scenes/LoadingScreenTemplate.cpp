#include "scenes/LoadingScreenTemplate.h"

#include "flow/LoadingController.h"
#include "scenes/UiBuilder.h"

namespace scenes {

engine::Template LoadingScreenTemplate() {
  return engine::Template("loadingScreen", [](engine::Scene& scene, engine::Transform*) -> engine::SceneObject& {
    engine::SceneObject& canvas = MakeCanvas(scene, "LoadingScreen", 100);
    engine::SceneObject& panel = MakeElement(scene, canvas, "LoadingScreenPanel", FullScreen());
    panel.AddComponent<engine::Image>()->color = {0.05f, 0.07f, 0.12f, 1};
    MakeText(scene, panel, "LoadingScreenTitle", Centered(0, 60, 600, 80), "Loading...", 40);
    MakeImage(scene, panel, "LoadingScreenBarBack", Centered(0, -40, 800, 30), {0.2f, 0.2f, 0.2f, 1});
    engine::Image& bar = MakeImage(scene, panel, "LoadingScreenBar", Centered(0, -40, 800, 30), {0.2f, 0.8f, 0.3f, 1});
    bar.type = engine::Image::Type::Filled;
    bar.setFillAmount(0);
    engine::Text& percent = MakeText(scene, panel, "LoadingScreenPercentage", Centered(0, -90, 200, 50), "0%", 28);
    auto* controller = canvas.AddComponent<flow::LoadingController>();
    controller->LoadingPanel = panel;
    controller->loadingDelay = 2.f;
    controller->loadingBar = bar;
    controller->loadingPercentage = percent;
    controller->CurrentPlaceholder = sdk::Vantor::Placeholders::Default;
    return canvas;
  });
}

}  // namespace scenes
