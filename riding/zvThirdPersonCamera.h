#pragma once
// The framework's third-person camera: the package camera as a single known instance.
#include "platform/engine/Object.h"
#include "platform/packages/vThirdPersonCamera.h"

namespace com::brennix::games {

class zvThirdPersonCamera : public packages::vThirdPersonCamera {
 public:
  /// The live instance, set when one is created while none is live.
  static engine::Ref<zvThirdPersonCamera> instance;
  /// The known instance, found in the loaded scenes on first use; null when there is none.
  static zvThirdPersonCamera* Instance();

  void OnCreated() override;
};

}  // namespace com::brennix::games
