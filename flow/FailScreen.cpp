/*
 * Both buttons take one path: Leave shows the panel, schedules a delayed method and asks for an
 * interstitial, and that method later starts the shared loading routine, which drives the bar and
 * the percentage. The scene change hangs on the timer, not on the ad's closing callback, which
 * only logs.
 */
#include "flow/FailScreen.h"

#include "flow/SceneLoadRoutine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace flow {

void FailScreen::Leave(void (FailScreen::*delayed)()) {
  if (engine::SceneObject* panel = LoadingPanel.get()) panel->SetActive(true);
  Invoke(delayed, loadingDelay);
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowInterestitial(CurrentPlaceholder, engine::Action(this, &FailScreen::interAdClosed));
  // Outside the if, so the time scale is reset with or without an SDK instance.
  engine::Time::setTimeScale(1);
}

void FailScreen::Restart() { Leave(&FailScreen::LoadRestartWithDelay); }

void FailScreen::Home() {
  Leave(&FailScreen::LoadHomeWithDelay);
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->logEvent("game_fail");
}

void FailScreen::LoadRestartWithDelay() { LoadSceneAsync("Game"); }
void FailScreen::LoadHomeWithDelay() { LoadSceneAsync("Menu"); }

void FailScreen::interAdClosed() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("InterAd has been closed.....");
}

void FailScreen::LoadSceneAsync(const std::string& scene) {
  StartRoutine(LoadSceneRoutine(scene, operation, loadingBar, loadingPercentage));
}

}  // namespace flow
