#pragma once
// Spins its object about the vertical axis at 100 degrees per second.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace flow {

class Rotate : public engine::Component {
 public:
  void OnStarted() override;
  void OnFrame() override;

 private:
  engine::Vector3 angles_;
};

}  // namespace flow
