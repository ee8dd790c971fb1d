#include "scenes/SceneBuilders.h"

namespace scenes {

void BuildMenu(engine::Scene& scene) { BuildShell(scene, "City Drive"); }

}  // namespace scenes
