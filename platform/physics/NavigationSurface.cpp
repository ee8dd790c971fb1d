/*
 * Clears the navigation grid when the surface goes, if one exists.
 */
#include "platform/physics/NavigationSurface.h"

namespace engine {

void NavigationSurface::OnDestroyed() {
  if (auto* grid = Engine::Get().findSystem<NavigationGrid>()) grid->Clear();
}

}  // namespace engine
