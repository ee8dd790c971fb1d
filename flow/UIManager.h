#pragma once
// The open world's HUD: music and settings at start, the cover panel then the top banner,
// pause and resume, restart and the way back to the menu, the revive after a rewarded ad,
// the interstitial countdown, the cutscene skip, the camera sensitivity and the review prompt.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/services/ReviewClient.h"
#include "platform/ui/Widgets.h"

namespace flow {

class UIManager : public engine::Component {
 public:
  /// The live HUD, or nullptr; set when no live one holds it.
  static UIManager* instance();

  engine::Ref<engine::SceneObject> LoadingPanel, LoadingPanel2;
  engine::Template loadingScreen;
  engine::Ref<engine::SceneObject> revivePanel, skipBtn, adLoading, failScreen, mainCanvas, pausePanelPlayer,
      pausePanelCar, pauseBtnBike;
  engine::Ref<engine::Text> adTimeCounter;
  engine::Ref<engine::Slider> sensitivitySlider;
  engine::Ref<engine::Light> shadowLight;

  /// What the HUD reaches in parts of the open world that are built elsewhere: the third-person
  /// camera (`camScr`), the player's health (`playerScr`) and the game manager's chase flag,
  /// police-car controls and mission clock. Their owners set these, bound weakly; the HUD
  /// skips any that is empty.
  struct OpenWorldLinks {
    std::function<void(float)> camScrCustomSensitivity;
    std::function<void(float)> playerScrCurrentHealth;
    std::function<bool()> isPoliceSpawned;
    std::function<void(bool kinematic, bool aiDriver)> AiControls;
    engine::Ref<engine::SceneObject> clockObj;
  } world;

  int timeDelayForAd = 30;
  int count = 0;

  services::ReviewClient* _reviewManager = nullptr;
  /// Held between a successful request and the end of the launched flow.
  bool _playReviewInfo = false;

  float loadingDelay = 2.f;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingPercentage;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  void PauseGame(engine::Ref<engine::SceneObject> panel);
  void Resume(engine::Ref<engine::SceneObject> panel);
  void Restart();
  void LoadRestartWithDelay();
  void BackFromGame();
  void ReviveNow();
  void GiveHealth();
  void NoThanksOfRevive();
  /// The revive declined: the fail screen, with its restart and home.
  void ShowFailScreen();
  void StartCounter();
  void CountDownMethod();
  void CancelNow();
  void CallAdNow();
  void SkipCutsceneBtn();
  void SkipCutscene();
  void LoadingFalseStart();
  void ReviewPanelPref();
  engine::Routine review();
  void interAdClosed();
  void rewardFailed();
  void LoadSceneAsync(const std::string& scene);

 private:
  void ApplyShadowSetting();
};

}  // namespace flow
