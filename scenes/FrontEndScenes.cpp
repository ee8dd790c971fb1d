/*
 * Builds the menu, selection and game scenes from one shell that differs only in its title. The
 * title is shown as text and also names the canvas, so "City Drive" gives "City DriveCanvas".
 */
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {
// A scene with its camera and canvas, whose content is built elsewhere.
void BuildShell(engine::Scene& scene, const std::string& title) {
  MakeMainCamera(scene, {0, 2, -10});
  engine::SceneObject& canvas = MakeCanvas(scene, title + "Canvas");
  MakeText(scene, canvas, "Title", Centered(0, 200, 800, 100), title, 48);
}
}  // namespace

// Sets only the tag and position; the rotation stays as CreateObject leaves it.
engine::SceneObject& MakeMainCamera(engine::Scene& scene, engine::Vector3 position) {
  engine::SceneObject& cam = scene.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(position);
  return cam;
}

void BuildMenu(engine::Scene& scene) { BuildShell(scene, "City Drive"); }
void BuildSelection(engine::Scene& scene) { BuildShell(scene, "Choose your ride"); }
void BuildGame(engine::Scene& scene) { BuildShell(scene, "Open world"); }

}  // namespace scenes
