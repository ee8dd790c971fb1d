/*
 * Runs the in-app review in two coroutine steps that share the ticket flag _playReviewInfo. The
 * routine started by loadData must finish first: it asks the review client and sets the flag when
 * the answer carries no error. ShowRateUsDialog then spends the flag and starts the launch
 * routine, so another launch needs another loadData. Both entry points first check the enable flag
 * taken from Vantor, whose log and events receive the outcomes.
 */
#include "sdk/GooglePlayReviewManager.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Known = engine::SingleInstance<GooglePlayReviewManager>;
constexpr const char* kDisabled = "Cannot Show inApp Review its Disabled.";

void Log(const std::string& message) {
  if (Vantor* v = Vantor::Instance()) v->log(message);
}
void Event(const std::string& name) {
  if (Vantor* v = Vantor::Instance()) v->logEvent(name);
}
}  // namespace

GooglePlayReviewManager* GooglePlayReviewManager::Instance() {
  return Known::GetOrFind();
}

void GooglePlayReviewManager::OnCreated() {
  Known::SetIfNone(*this);
}

// Copies the setting from Vantor when one exists; without it the last copied value stands, false
// at first.
bool GooglePlayReviewManager::enabled() {
  if (Vantor* v = Vantor::Instance()) EnableInAppReview = v->EnableInAppReview;
  return EnableInAppReview;
}

void GooglePlayReviewManager::loadData() {
  if (!enabled()) {
    Log(kDisabled);
    return;
  }
  StartRoutine(LoadReview());
}

engine::Routine GooglePlayReviewManager::LoadReview() {
  _reviewManager = &services::Services().review();
  // The answer may outlive this object; it writes only into this shared cell.
  auto answer = std::make_shared<std::optional<std::string>>();
  // An empty string means success, so the optional is needed to tell that answer from none yet;
  // the loop looks once per frame.
  _reviewManager->RequestReviewFlow([answer](const std::string& error) { *answer = error; });
  while (!answer->has_value()) co_await engine::NextFrame{};
  // A failed request returns before the flag is set, so it gains no ticket, and one held from an
  // earlier load stays.
  if (!(*answer)->empty()) {
    Log("inAppReviewDialog Error While Loading.: " + **answer);
    co_return;
  }
  _playReviewInfo = true;
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
  if (!enabled()) {
    Log(kDisabled);
    return false;
  }
  Vantor* v = Vantor::Instance();
  if (v) v->pauseOpenAdsTemporarily();
  if (!_reviewManager || !_playReviewInfo) {
    Log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown once.");
    return false;
  }
  // The ticket is used up by this launch, whatever its outcome.
  _playReviewInfo = false;
  StartRoutine(LaunchReview());
  if (v) v->enableOpenAdsWhichWereTemporarilyPaused();
  // True says that the launch was started, not that the dialog was shown; LaunchReview logs the
  // outcome.
  return true;
}

engine::Routine GooglePlayReviewManager::LaunchReview() {
  Log("inAppReviewDialog: Tyring to launch Review Dialog.");
  auto answer = std::make_shared<std::optional<std::string>>();
  _reviewManager->LaunchReviewFlow([answer](const std::string& error) { *answer = error; });
  while (!answer->has_value()) co_await engine::NextFrame{};
  if (!(*answer)->empty()) {
    Log("inAppReviewDialog Error While Showing..: " + **answer);
    Event("inAppReviewDialogFailed");
    co_return;
  }
  Log("inAppReviewDialog Showing");
  if (Vantor* v = Vantor::Instance()) {
    v->pauseOpenAdsTemporarily();
    v->enableOpenAdsWhichWereTemporarilyPaused();
  }
  Event("inAppReviewDialogShown");
}

}  // namespace sdk
