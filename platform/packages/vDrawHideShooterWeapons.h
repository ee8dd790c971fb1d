#pragma once
// Puts the character's firearms away and draws them again: hidden weapons' objects are
// inactive (so the shooter manager holds no active weapon) until drawn; the aim button may
// draw them at once.
#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/packages/vShooterInputState.h"
#include "platform/packages/vShooterManager.h"

namespace packages {

class vDrawHideShooterWeapons : public vMonoBehaviour {
 public:
  /// Draw and hide input is ignored while set.
  bool lockDrawHideInput = false;

  /// Hides the drawn weapons, remembering them; false when none was drawn.
  bool HideWeapons();
  /// Draws the weapons hidden last.
  bool DrawWeapons();
  /// Some weapon is put away.
  bool isHidden() const;
  /// The draw/hide button: toggles unless the input is locked.
  void OnDrawHideInput();
  /// The aim button: draws hidden weapons when they may be drawn immediately.
  bool OnAimInput();
  /// A hidden weapon may be drawn at once by the aim button: the shooter input exists with a
  /// weapon and no custom action runs.
  virtual bool CanDrawWeaponsImmediatelyByAim() const;

 protected:
  /// The character's shooter input, or null.
  const vShooterInputState* shooterInput() const;

 private:
  std::array<engine::Ref<engine::SceneObject>, 2> hidden_{};
};

}  // namespace packages
