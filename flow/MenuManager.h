#pragma once
// The main menu: mode selection with the second mode locked behind one rewarded ad,
// links, events and the way on to the selection scene.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace flow {

class MenuManager : public engine::Component {
 public:
  /// The live menu, or nullptr.
  static MenuManager* instance();

  engine::Ref<engine::SceneObject> mainMenu, modeSelection, modeLock, modeUnlocked, mode2Fill;
  engine::Ref<engine::SceneObject> LoadingPanel, LoadingPanel2;
  float loadingDelay = 1.f;
  std::string sceneToLoad;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingText;

  void OnStarted() override;

  void LoadNewScene();
  void LoadSceneWithDelay();
  /// Starts the loading routine for `scene` at once, with no delay and no panel.
  void LoadSceneAsync(const std::string& scene);
  void ShowInterstitialAd();
  void interAdClosed();
  void PlayClickSound();
  void SendEvent(const std::string& eventName);
  void GameLinks(const std::string& url);
  void UnlockModeAd();
  void ModeUnlockedReward();
  void RewardedVideoFailedCallback();
  void ModeSelectionBack();
  void LoadingFalse();
  void LoadingFalseStart();

 private:
  void ShowModeUnlocked();
};

}  // namespace flow
