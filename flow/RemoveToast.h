#pragma once
// Sits on a toast object: each time the toast is shown, hides it 2 s later and empties
// the text of its child.
#include "platform/engine/Component.h"

namespace flow {

class RemoveToast : public engine::Component {
 public:
  static constexpr float kSeconds = 2.f;

  void OnEnabled() override;

 private:
  engine::Routine HideLater();
};

}  // namespace flow
