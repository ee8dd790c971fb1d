#include "riding/zvThirdPersonCamera.h"

#include "platform/engine/Engine.h"

namespace com::brennix::games {

engine::Ref<zvThirdPersonCamera> zvThirdPersonCamera::instance;

zvThirdPersonCamera* zvThirdPersonCamera::Instance() {
  if (!instance) instance = engine::Engine::Get().FindObjectOfType<zvThirdPersonCamera>(true);
  return instance.get();
}

void zvThirdPersonCamera::OnCreated() {
  packages::vThirdPersonCamera::OnCreated();
  if (!instance) instance = this;
}

}  // namespace com::brennix::games
