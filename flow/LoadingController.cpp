/*
 * Shows the panel, requests the ad and sets a timer whose method starts the shared loading
 * routine. The ad's closing callback only logs, so the move to the next scene waits for the timer
 * and not for the ad, and it happens without an SDK instance too.
 */
#include "flow/LoadingController.h"

#include "flow/SceneLoadRoutine.h"
#include "platform/engine/SceneObject.h"

namespace flow {

void LoadingController::OnStarted() {
  if (engine::SceneObject* panel = LoadingPanel.get()) panel->SetActive(true);
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowInterestitial(CurrentPlaceholder, engine::Action(this, &LoadingController::interAdClosed));
  Invoke(&LoadingController::LoadRestartWithDelay, loadingDelay);
}

void LoadingController::LoadRestartWithDelay() { LoadSceneAsync("Menu"); }

void LoadingController::interAdClosed() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("InterAd has been closed.....");
}

void LoadingController::LoadSceneAsync(const std::string& scene) {
  StartRoutine(LoadSceneRoutine(scene, operation, loadingBar, loadingPercentage));
}

}  // namespace flow
