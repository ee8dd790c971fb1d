#pragma once
// Writes the first-run defaults once, when its object is created.
#include "platform/engine/Component.h"

namespace flow {

class FirstSessionStats : public engine::Component {
 public:
  void OnCreated() override;
};

}  // namespace flow
