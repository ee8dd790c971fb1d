#include "sdk/OpenAdController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "sdk/Vantor.h"

namespace sdk {

void OpenAdController::startSceneWaitCoroutine() {
  StopRoutine(sceneWait_);
  sceneWait_ = StartRoutine(SceneWait());
}

void OpenAdController::stopSceneWaitCoroutines() { StopRoutine(sceneWait_); }

engine::Routine OpenAdController::LoadMenuAfterDelay() {
  co_await engine::WaitForSecondsRealtime{5.f};
  shouldSetMainMenu = true;
}

void OpenAdController::HandleStartUpFlags(Vantor& v) {
  if (OpenAdDismissed) {
    OpenAdDismissed = false;
    if (engine::SceneObject* bg = v.OpenAdBG.get()) bg->SetActive(false);
  }
  if (CallFromFirebase_StartOpenAdFuntionality) {
    CallFromFirebase_StartOpenAdFuntionality = false;
    startUp();
  }
  if (flg_LoadOpenAd) {
    flg_LoadOpenAd = false;
    LoadOpenAds();
  }
  if (flg_showOpenAd) {
    flg_showOpenAd = false;
    showOpenAds();
  }
  if (flg_stopSceneWaitCoroutines) {
    flg_stopSceneWaitCoroutines = false;
    stopSceneWaitCoroutines();
    shouldSetMainMenu = true;
    v.logEventWithIntValueParameter("SDKStartTime", "Seconds",
                                    static_cast<int64_t>(engine::Time::utcNow() - v.SDKStartTime));
  }
  if (shouldSetMainMenu) {
    shouldSetMainMenu = false;
    v.setMainmenuScene();
  }
}

}  // namespace sdk
