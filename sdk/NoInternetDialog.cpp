/*
 * Shows one of two panels to suit the screen orientation and answers its quit and retry actions.
 * `shown_` links the steps: OnEnabled picks the panel and retry hides that same one. Quitting and
 * closing work without a Vantor.
 */
#include "sdk/NoInternetDialog.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "sdk/Vantor.h"

namespace sdk {

void NoInternetDialog::OnEnabled() {
  // Any orientation other than LandscapeLeft gets the portrait panel; the choice is made when the
  // dialog is enabled.
  const bool landscapeLeft = engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
  shown_ = landscapeLeft ? landscape : portrait;
  if (engine::SceneObject* l = landscape.get()) l->SetActive(landscapeLeft);
  if (engine::SceneObject* p = portrait.get()) p->SetActive(!landscapeLeft);
}

void NoInternetDialog::quite() {
  if (Vantor* v = Vantor::Instance()) v->logEvent("AppQuitNoInternet");
  engine::Application::Quit("AppQuitNoInternet");
}

void NoInternetDialog::retry() {
  Vantor* v = Vantor::Instance();
  // Any kind of reachability is enough to close the dialog.
  if (engine::Application::internetReachability() != engine::Reachability::NotReachable) {
    if (engine::SceneObject* s = shown_.get()) s->SetActive(false);
    if (v) v->disableNoInternetDialog();
    return;
  }
  if (!v) return;
  v->logEvent("RetryInternetCheck");
  v->log("There is No Network Connection.");
  v->_ShowAndroidToastMessage("Please Check Your Internet Connection Before Retrying.");
}

}  // namespace sdk
