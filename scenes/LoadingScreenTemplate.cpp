/*
 * Describes a loading screen that is made only when the template is built, on a canvas of its own
 * that ignores the parent passed in.
 */
#include "scenes/LoadingScreenTemplate.h"

#include "flow/LoadingController.h"
#include "scenes/UiBuilder.h"

namespace scenes {

engine::Template LoadingScreenTemplate() {
  return engine::Template("loadingScreen", [](engine::Scene& scene, engine::Transform*) -> engine::SceneObject& {
    engine::SceneObject& canvas = MakeCanvas(scene, "LoadingScreen", 100);
    LoadingCover cover = MakeLoadingCover(scene, canvas, "LoadingScreenPanel");
    // The controller sits on the returned canvas itself, so destroying that object removes the
    // controller too.
    auto* controller = canvas.AddComponent<flow::LoadingController>();
    controller->LoadingPanel = cover.panel;
    controller->loadingDelay = 2.f;
    controller->loadingBar = cover.bar;
    controller->loadingPercentage = cover.percent;
    controller->CurrentPlaceholder = sdk::Vantor::Placeholders::Default;
    return canvas;
  });
}

}  // namespace scenes
