#pragma once
// Brings a dead AI character back when enabled: full health, the ragdoll stood up at once, and the
// behaviour switches itself off again on the next frame so that the next enabling revives again.
#include "platform/engine/Event.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vAIRevive : public vMonoBehaviour {
 public:
  /// Raised after a dead or ragdolled character was brought back.
  engine::Event<> onRevive;

  /// Full health and standing again; nothing for a character that is alive and on its feet.
  void Revive();

  void OnEnabled() override { Revive(); }
  void OnFrame() override { setEnabled(false); }
};

}  // namespace packages
