/*
 * Switches between two player models and stores the chosen index, while a second stored value
 * tells whether the superhero may be played. SwitchPlayer hides the old model, wraps the index,
 * points the rotator at the new model and then sets the play and unlock buttons. The rewarded ad's
 * callback stores the unlock and raises the flag that MenuManager reads before it asks for an
 * interstitial.
 */
#include "flow/PlayerSelection.h"

#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"
#include "sdk/Vantor.h"

namespace flow {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

// A type of its own, because the engine's context looks its values up by type.
struct AdWatched {
  bool watched = false;
};

}  // namespace

bool& PlayerSelection::r_adWatched() { return engine::Engine::Get().context().get<AdWatched>().watched; }

void PlayerSelection::SetPlayer(int index, bool active) {
  // An index outside the list is ignored, so OnStarted also works with fewer than two models.
  if (index >= 0 && static_cast<size_t>(index) < players.size()) SetActive(players[static_cast<size_t>(index)], active);
}

void PlayerSelection::OnStarted() {
  SetPlayer(0, true);
  SetPlayer(1, false);
  engine::Settings().SetInt(keys::SelectedPlayer, 0);
  r_adWatched() = false;
  rotateGun = engine::Engine::Get().FindObjectOfType<RotateGun>(true);
}

void PlayerSelection::ShowSuperheroButtons() {
  const bool unlocked = engine::Settings().GetInt(keys::PlayerUnlockSkin) > 0;
  SetActive(btnPlay, unlocked);
  SetActive(btnUnlock, !unlocked);
}

void PlayerSelection::SwitchPlayer(int direction) {
  SetPlayer(currentPlayerIndex, false);
  currentPlayerIndex += direction;
  // Wraps over exactly two entries: from 0, a step of -1 gives -1 and becomes 1; from 1, a step of
  // 1 gives 2 and becomes 0.
  if (currentPlayerIndex < 0) currentPlayerIndex = 1;
  if (currentPlayerIndex > 1) currentPlayerIndex = 0;
  if (RotateGun* g = rotateGun.get())
    if (static_cast<size_t>(currentPlayerIndex) < players.size())
      if (engine::SceneObject* p = players[static_cast<size_t>(currentPlayerIndex)].get()) g->Target(&p->transform());
  SetPlayer(currentPlayerIndex, true);
  engine::Settings().SetInt(keys::SelectedPlayer, currentPlayerIndex);
  if (currentPlayerIndex == 0) {
    SetActive(btnPlay, true);
    SetActive(btnUnlock, false);
  } else {
    // Index 1 needs the stored unlock, so its buttons depend on the settings.
    ShowSuperheroButtons();
  }
}

void PlayerSelection::Right() {
  engine::Settings().SetInt(keys::SelectedPlayer, 1);
  ShowSuperheroButtons();
}

void PlayerSelection::Left() {
  engine::Settings().SetInt(keys::SelectedPlayer, 0);
  SetActive(btnPlay, true);
  SetActive(btnUnlock, false);
}

void PlayerSelection::AdUnlockSkin() {
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->showRewardedVideoAds(sdk::Vantor::Placeholders::Reward, engine::Action(this, &PlayerSelection::SkinUnlocked),
                            engine::Action(this, &PlayerSelection::RewardedVideoFailedCallback));
}

// The stored 1 passes the check in ShowSuperheroButtons, so play is offered again on later visits.
void PlayerSelection::SkinUnlocked() {
  engine::Settings().SetInt(keys::PlayerUnlockSkin, 1);
  SetActive(btnPlay, true);
  SetActive(btnUnlock, false);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->logEvent("btn_unlocked_player");
  r_adWatched() = true;
}

void PlayerSelection::RewardedVideoFailedCallback() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("Rewarded Video Not Complete..User Shal Not be rewarded.");
}

}  // namespace flow
