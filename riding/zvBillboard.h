#pragma once
// Keeps its object parallel to the screen: it faces along the main camera's forward
// direction (not towards the camera), with the camera's up as up.
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace com::brennix::games {

class zvBillboard : public engine::Component {
 public:
  /// A note for scene editors; never read.
  std::string comment;
  /// Its own transform, cached when it starts.
  engine::Ref<engine::Transform> tr;
  /// The main camera, looked up each frame until one is found.
  engine::Ref<engine::Camera> mainCamera;

  void OnStarted() override;
  void OnFrame() override;
};

}  // namespace com::brennix::games
