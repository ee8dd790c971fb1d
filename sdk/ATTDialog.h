#pragma once
// The tracking-consent dialog: shown in the screen's orientation; its answer goes to the SDK.
#include "platform/engine/Component.h"

namespace sdk {

class ATTDialog : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> portrait, landscape;

  void OKClicked();
  /// The tracking-authorisation status the system answered with.
  void AuthorizationTrackingReceived(int status);

  void OnStarted() override;
};

}  // namespace sdk
