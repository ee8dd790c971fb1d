#pragma once
// Builds the engine's navigation grid from the scene's static colliders when it starts, and clears
// it when it goes, so the grid lives as long as the scene that placed it.
#include "platform/engine/Component.h"
#include "platform/physics/NavigationGrid.h"

namespace engine {

class NavigationSurface : public Component {
 public:
  /// The area, clearance and obstacle layers of the grid.
  NavigationGridSettings settings;

  void OnStarted() override { NavigationGrid::Get().Build(settings); }
  void OnDestroyed() override;
};

}  // namespace engine
