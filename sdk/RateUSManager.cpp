/*
 * Runs the star rating panel. Opening it clears the stars and binds both buttons; a star click
 * stores the count and turns the lower button's label to "Submit". That label is the state
 * closeButtonPressed reads to tell a submission from a dismissal.
 */
#include "sdk/RateUSManager.h"

#include "platform/engine/SceneObject.h"
#include "sdk/Vantor.h"

namespace sdk {

void RateUSManager::OnEnabled() {
  for (const auto& star : filledStars)
    if (engine::SceneObject* s = star.get()) s->SetActive(false);
  if (engine::Button* b = CloseBtn.get()) closeListener_ = b->onClick.AddListener(this, &RateUSManager::closePanel, "closePanel");
  if (engine::Button* b = NotNowBtn.get())
    notNowListener_ = b->onClick.AddListener(this, &RateUSManager::closeButtonPressed, "closeButtonPressed");
  // Resetting the label also retires an earlier choice: mIndex keeps its value but is not used
  // until a star is clicked again.
  if (engine::Text* t = NotNowButtonTxt.get()) t->text = "Not Now";
}

void RateUSManager::OnDisabled() {
  // Both buttons drop this panel's listeners, so each opening binds each button once.
  if (engine::Button* b = CloseBtn.get()) b->onClick.RemoveListener(closeListener_);
  if (engine::Button* b = NotNowBtn.get()) b->onClick.RemoveListener(notNowListener_);
  closeListener_ = notNowListener_ = 0;
}

void RateUSManager::onRateClicked(int index) {
  mIndex = index;
  // A choice of 3 fills the stars at 0, 1 and 2 and clears the rest, so a lower second choice also
  // works.
  for (size_t i = 0; i < filledStars.size(); ++i)
    if (engine::SceneObject* s = filledStars[i].get()) s->SetActive(static_cast<int>(i) < index);
  if (engine::Text* t = NotNowButtonTxt.get()) t->text = "Submit";
}

void RateUSManager::hide() {
  object().SetActive(false);
  if (engine::SceneObject* p = parentObj.get()) p->SetActive(false);
}

void RateUSManager::closePanel() { hide(); }

void RateUSManager::closeButtonPressed() {
  const bool submit = NotNowButtonTxt && NotNowButtonTxt->text == "Submit";
  hide();
  if (!submit) return;
  Vantor* v = Vantor::Instance();
  if (!v) return;
  v->logEvent("UserRatedInGame");
  v->setUserReviewValue(1);
  // Counts up to 3 are logged as bad and end here; 4 and above open the store's review dialog.
  if (mIndex < 4) {
    v->logEvent("BadRatingGiven");
  } else {
    v->openReviewDialogByGoogle();
    v->logEvent("GoodRatingGiven");
  }
}

}  // namespace sdk
