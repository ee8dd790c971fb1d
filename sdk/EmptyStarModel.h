#pragma once
// One empty star button of the rating panel: a click chooses its star count.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace sdk {

class RateUSManager;

class EmptyStarModel : public engine::Component {
 public:
  engine::Ref<RateUSManager> manager;
  /// The star count this button stands for.
  int currentIndex = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Event<>::ListenerId listener_ = 0;
};

}  // namespace sdk
