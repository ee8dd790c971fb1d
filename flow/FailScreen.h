#pragma once
// The panel shown when a mission fails: restart the open world or go home to the menu.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Widgets.h"
#include "sdk/Vantor.h"

namespace flow {

class FailScreen : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LoadingPanel;
  sdk::Vantor::Placeholders CurrentPlaceholder = sdk::Vantor::Placeholders::LevelFailed;
  float loadingDelay = 2.f;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingPercentage;

  void Restart();
  void Home();
  void LoadRestartWithDelay();
  void LoadHomeWithDelay();
  void interAdClosed();
  void LoadSceneAsync(const std::string& scene);

 private:
  void Leave(void (FailScreen::*delayed)());
};

}  // namespace flow
