/*
 * Compiles the shared controller template and fetches the ragdoll after the package's own start.
 */
#include "riding/zvControlAI.h"

template class packages::vControlAI<packages::vAIMotor<com::brennix::games::zvCharacter>>;

namespace com::brennix::games {

void zvControlAI::OnStarted() {
  zvPackageControlAI::OnStarted();
  ragdoll = GetComponent<packages::vRagdoll>();
}

}  // namespace com::brennix::games
