#pragma once
// Below the world: each physics step, a body that has fallen under `height` (through a gap, off
// the edge of the ground) is put back at the nearest active reset point of the scene, at rest
// and facing the way the point faces. A body carried by another body goes back with the one that
// carries it, keeping its place on it; kinematic bodies are moved by their code and left alone. Without a reset point a
// fallen body is left where it is.
#include "platform/engine/Component.h"

namespace engine {

class Rigidbody;

class WorldFloor final : public Component {
 public:
  /// Metres; well under the lowest ground, so nothing that stands or drives reaches it.
  float height = -30.f;

  /// Puts the body's topmost carrying body back at the reset point nearest to it; false when
  /// the scene has none.
  bool PutBack(Rigidbody& body) const;

  void OnPhysicsStep() override;
};

}  // namespace engine
