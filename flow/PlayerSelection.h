#pragma once
// The skin choice: gangster (0) or superhero (1), the superhero unlocked by one rewarded ad.
#include <cstdint>
#include <vector>

#include "flow/RotateGun.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace flow {

class PlayerSelection : public engine::Component {
 public:
  /// A rewarded ad was completed on this screen; the menu then skips its next interstitial.
  /// Kept by the running engine across its scenes.
  static bool& r_adWatched();

  std::vector<engine::Ref<engine::SceneObject>> players;
  int32_t currentPlayerIndex = 0;
  engine::Ref<engine::SceneObject> btnPlay, btnUnlock, btnLeft, btnRight;
  engine::Ref<RotateGun> rotateGun;

  void OnStarted() override;

  void SwitchToLeftPlayer() { SwitchPlayer(-1); }
  void SwitchToRightPlayer() { SwitchPlayer(1); }
  /// Store the skin without switching models.
  void Left();
  void Right();
  void AdUnlockSkin();
  void SkinUnlocked();
  void RewardedVideoFailedCallback();

 private:
  void SwitchPlayer(int direction);
  void SetPlayer(int index, bool active);
  /// Play for an unlocked superhero, the unlock button otherwise.
  void ShowSuperheroButtons();
};

}  // namespace flow
