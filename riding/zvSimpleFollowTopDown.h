#pragma once
// A top-down camera (the minimap's) that hovers above its target at a height the zoom input sets.
#include "platform/engine/GenericInput.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vMonoBehaviour.h"

namespace com::brennix::games {

class zvSimpleFollowTopDown : public packages::vMonoBehaviour {
 public:
  struct HeightRange {
    float min = 10.f;
    float max = 300.f;
    float current = 0.f;
  };
  engine::GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
  /// Metres per unit of zoom input.
  float zoomSpeed = 100.f;
  HeightRange height;
  engine::Ref<engine::Transform> target;

  /// Each frame with a target: the height moves by -zoom x zoomSpeed within its range and the
  /// object sits that far above the target.
  void OnFrame() override;
};

}  // namespace com::brennix::games
