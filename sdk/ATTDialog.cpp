/*
 * Activates the portrait or the landscape object when the dialog starts, and passes the tracking
 * status on to Vantor if one exists.
 */
#include "sdk/ATTDialog.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "sdk/Vantor.h"

namespace sdk {

void ATTDialog::OnStarted() {
  // Read once, so turning the screen later does not swap the two. Anything but Portrait selects
  // landscape.
  const bool isPortrait = engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
  if (engine::SceneObject* p = portrait.get()) p->SetActive(isPortrait);
  if (engine::SceneObject* l = landscape.get()) l->SetActive(!isPortrait);
}

void ATTDialog::OKClicked() {
  if (Vantor* v = Vantor::Instance()) v->log("Showing ATT Dialog.");
}

void ATTDialog::AuthorizationTrackingReceived(int status) {
  if (Vantor* v = Vantor::Instance()) v->ATTStatusRecieved(status);
}

}  // namespace sdk
