#pragma once
// A loading screen: asks for an interstitial when it starts and, after its delay,
// takes the player to "Menu".
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Widgets.h"
#include "sdk/Vantor.h"

namespace flow {

class LoadingController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LoadingPanel;
  float loadingDelay = 3.f;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingPercentage;
  sdk::Vantor::Placeholders CurrentPlaceholder = sdk::Vantor::Placeholders::Default;

  void OnStarted() override;
  void LoadRestartWithDelay();
  void interAdClosed();
  /// Starts the loading routine for `scene` at once, with no delay and no panel.
  void LoadSceneAsync(const std::string& scene);
};

}  // namespace flow
