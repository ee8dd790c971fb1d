#pragma once
// The opening cutscene's hook: its timeline asks for character animation states by name.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"

namespace flow {

class CutsceneManager : public engine::Component {
 public:
  /// The last one created.
  static CutsceneManager* instance();

  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::SceneObject> fadeImg, part1, part2;

  void OnCreated() override;
  /// Plays the named state on `playerAnim` at once.
  void PlayAnim(const std::string& stateName);
};

}  // namespace flow
