#pragma once
// The framework's third-person camera: the package camera as a single known instance.
#include "platform/engine/Object.h"
#include "platform/packages/vThirdPersonCamera.h"

namespace com::brennix::games {

class zvThirdPersonCamera : public packages::vThirdPersonCamera {
 public:
  /// The known instance of this run: the first created while none is live, else found in the
  /// loaded scenes on first use; null when there is none.
  static zvThirdPersonCamera* Instance();

  void OnCreated() override;
};

}  // namespace com::brennix::games
