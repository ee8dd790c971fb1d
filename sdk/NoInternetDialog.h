#pragma once
// The blocking no-internet dialog: quit, or retry once the network is back.
#include "platform/engine/Component.h"

namespace sdk {

class NoInternetDialog : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> landscape, portrait;

  /// Quits the application.
  void quite();
  /// Closes the dialog when there is a network; explains with a toast when there is none.
  void retry();

  void OnEnabled() override;

 private:
  engine::Ref<engine::SceneObject> shown_;
};

}  // namespace sdk
