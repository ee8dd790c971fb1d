/*
 * Registers the camera as the single known instance on creation and serves it through Instance.
 */
#include "riding/zvThirdPersonCamera.h"

#include "platform/engine/SingleInstance.h"

namespace com::brennix::games {

using Known = engine::SingleInstance<zvThirdPersonCamera>;

zvThirdPersonCamera* zvThirdPersonCamera::Instance() { return Known::GetOrFind(); }

void zvThirdPersonCamera::OnCreated() {
  packages::vThirdPersonCamera::OnCreated();
  // A later camera leaves a live registered one in place.
  Known::SetIfNone(*this);
}

}  // namespace com::brennix::games
