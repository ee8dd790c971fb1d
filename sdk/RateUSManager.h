#pragma once
// The game's own five-star rating panel: the player picks stars and submits; good
// ratings are sent on to the store's review flow.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Widgets.h"

namespace sdk {

class RateUSManager : public engine::Component {
 public:
  /// The filled star images, in order.
  std::vector<engine::Ref<engine::SceneObject>> filledStars;
  /// The lower button's label: "Not Now" until a star is chosen, then "Submit".
  engine::Ref<engine::Text> NotNowButtonTxt;
  engine::Ref<engine::Button> NotNowBtn, CloseBtn;
  /// The dialog's container.
  engine::Ref<engine::SceneObject> parentObj;
  /// The chosen star count.
  int mIndex = 0;

  void onRateClicked(int index);
  void closePanel();
  void closeButtonPressed();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void hide();
  engine::Event<>::ListenerId closeListener_ = 0, notNowListener_ = 0;
};

}  // namespace sdk
