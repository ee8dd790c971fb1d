#include "scenes/SceneBuilders.h"

namespace scenes {

void BuildGame(engine::Scene& scene) { BuildShell(scene, "Open world"); }

}  // namespace scenes
