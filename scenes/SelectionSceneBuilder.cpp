#include "scenes/SceneBuilders.h"

namespace scenes {

void BuildSelection(engine::Scene& scene) { BuildShell(scene, "Choose your ride"); }

}  // namespace scenes
