#include "flow/PrivacyPolicyHandler.h"

#include "flow/StoredKeys.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"

namespace flow {

void PrivacyPolicyHandler::OnStarted() {
  int accepted = engine::Settings().GetInt(keys::PrivacyAccepted);
  if (accepted == 0) {
    engine::Time::setTimeScale(0.f);
    // The panel goes wherever the player goes until it is answered, so no scene ever
    // runs frozen without the control that lifts the freeze.
    engine::Scenes().DontDestroyOnLoad(object());
  } else if (accepted == 1) {
    engine::Time::setTimeScale(1.f);
    object().SetActive(false);
  }
}

void PrivacyPolicyHandler::ReadPolicy() {
  if (engine::Application::internetReachability() != engine::Reachability::NotReachable)
    engine::Application::OpenURL(url);
}

void PrivacyPolicyHandler::AcceptPolicy() {
  engine::Time::setTimeScale(1.f);
  object().SetActive(false);
  engine::Settings().SetInt(keys::PrivacyAccepted, 1);
}

}  // namespace flow
