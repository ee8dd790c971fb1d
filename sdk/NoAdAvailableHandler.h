#pragma once
// A transient "no ad available" notice: each time it is shown, it removes itself after 2 s.
#include "platform/engine/Component.h"

namespace sdk {

class NoAdAvailableHandler : public engine::Component {
 public:
  static constexpr float kLifetime = 2;

  void OnEnabled() override;
};

}  // namespace sdk
