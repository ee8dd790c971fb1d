#pragma once
// The framework's AI controller: the package's controller with a debug switch and its ragdoll, and
// queries of its detection settings.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/packages/vControlAI.h"
#include "platform/packages/vRagdoll.h"
#include "riding/zvAIMotor.h"

namespace com::brennix::games {
/// The package's controller chain over the framework's character.
using zvPackageControlAI = packages::vControlAI<packages::vAIMotor<zvCharacter>>;
}  // namespace com::brennix::games

extern template class packages::vControlAI<packages::vAIMotor<com::brennix::games::zvCharacter>>;

namespace com::brennix::games {

class zvControlAI : public zvPackageControlAI {
 public:
  bool debugMode = false;
  /// The ragdoll on the same object, taken at start (may be empty).
  engine::Ref<packages::vRagdoll> ragdoll;

  uint32_t GetDetectionLayerMask() const { return detection.detectionLayerMask; }
  const std::vector<std::string>& GetDetectionTags() const { return detection.detectionTags; }
  uint32_t GetObstacleLayerMask() const { return detection.obstacleLayerMask; }
  /// The ragdoll exists and is active.
  bool IsRagdolled() const { return ragdoll && ragdoll->isActive(); }

  void OnStarted() override;
};

}  // namespace com::brennix::games
