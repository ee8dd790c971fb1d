/*
 * Runs one AdMob rewarded interstitial at a time through load, show, outcome and reload. Ad events
 * arrive through OnMainThread; those that decide an outcome set flags, and OnFrame turns the flags
 * into the game's callbacks and a delayed reload. A show stores the callbacks, the reward event
 * marks the ad as earned, and the close event picks success or failure from that mark.
 * loadAdmobRVInter needs a live Vantor, because it reads the ad unit ID from it without a null
 * check.
 */
#include "sdk/AdmobRVInter.h"

#include <algorithm>
#include <cmath>

#include "platform/services/ServiceHub.h"
#include "sdk/FirebaseManager.h"
#include "sdk/OnMainThread.h"
#include "sdk/PaidImpression.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Status = FirebaseManager::AdStatus;
constexpr auto kFormat = FirebaseManager::AdFormats::RewardedInterestitial;

void Report(Status s, Placeholders p, const services::AdValue* value = nullptr) {
  FirebaseManager::Instance().logAdmobData(s, kFormat, std::string(PlaceholderName(p)), value);
}
}  // namespace

void AdmobRVInter::OnFrame() {
  // Each flag is cleared before its callback runs. A callback may call showAdmobRVInter again,
  // which can raise adFailed at once, and clearing afterwards would lose that new outcome.
  if (adCompleted) {
    adCompleted = false;
    rvCompletedCallBack();
  }
  if (adFailed) {
    adFailed = false;
    rvFailedCallBack();
  }
  if (invokeLoadCall) {
    invokeLoadCall = false;
    invokeLoadAd();
  }
}

// Waits 2^retryAttempt seconds before loading, with the exponent capped at 6: the first call waits
// 2 s, the second 4 s, and the sixth and later ones 64 s.
void AdmobRVInter::invokeLoadAd() {
  ++retryAttempt;
  retryDelay = std::pow(2.0, std::min(6, retryAttempt));
  Invoke(&AdmobRVInter::loadAdmobRVInter, static_cast<float>(retryDelay));
}

void AdmobRVInter::loadAdmobRVInter() {
  // The flag stays set after a successful load until the ad opens, closes or fails to show, so a
  // repeated call does not throw away a held ad that is still unused.
  if (CurrentlyTheAdIsBeingLoaded) return;
  CurrentlyTheAdIsBeingLoaded = true;
  Vantor& v = *Vantor::Instance();
  Report(Status::AdRequest, v.Placeholder_Inter);
  if (_rewardedInterstitialAd) _rewardedInterstitialAd->Destroy();
  _rewardedInterstitialAd.reset();
  services::Services().admob().Load(
      services::AdmobFormat::RewardedInterstitial, v.AdmobRVInterID,
      OnMainThread(this, [](AdmobRVInter& m, std::shared_ptr<services::AdmobFullScreenAd> ad, std::string error) {
        m.onLoaded(std::move(ad), error);
      }));
}

void AdmobRVInter::onLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error) {
  Vantor& v = *Vantor::Instance();
  if (!ad) {
    v.log("rewarded interstitial ad failed to load an ad with error : " + error);
    CurrentlyTheAdIsBeingLoaded = false;
    return;
  }
  v.log("Rewarded interstitial ad loaded with response : " + ad->ResponseInfo());
  _rewardedInterstitialAd = ad;
  auto& e = ad->events;
  e.paid = OnMainThread(this, [](AdmobRVInter& m, services::AdValue value) { m.onPaid(value); });
  e.impressionRecorded = OnMainThread(
      this, [](AdmobRVInter&) { Vantor::Instance()->log("Admob Rewarded interstitial ad recorded an impression."); });
  e.clicked = OnMainThread(this, [](AdmobRVInter&) {
    Vantor::Instance()->log("Rewarded interstitial ad was clicked.");
    Report(Status::AdClick, Vantor::Instance()->Placeholder_RVInter);
  });
  e.opened = OnMainThread(this, [](AdmobRVInter& m) {
    m.CurrentlyTheAdIsBeingLoaded = false;
    Vantor::Instance()->pauseOpenAdsTemporarily();
  });
  e.closed = OnMainThread(this, [](AdmobRVInter& m) { m.onClosed(); });
  e.failedToShow = OnMainThread(this, [](AdmobRVInter& m, std::string message) { m.onFailedToOpen(message); });
}

void AdmobRVInter::onPaid(const services::AdValue& value) {
  Vantor& v = *Vantor::Instance();
  v.log("Rewarded interstitial ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  PaidImpression::HandOffRevenue(value, kFormat);
  Report(Status::AdPaid, v.Placeholder_RVInter, &value);
}

void AdmobRVInter::onClosed() {
  // showing_ is set by showAdmobRVInter, so a second close event, or one after a failed show,
  // returns here and cannot report a second outcome.
  if (!showing_) return;
  showing_ = false;
  Vantor& v = *Vantor::Instance();
  v.enableOpenAdsWhichWereTemporarilyPaused();
  v.log("Rewarded interstitial ad full screen content closed.");
  // The reward event sets adRewarded while the ad is on screen; a close without it counts as a
  // failure for the game.
  if (adRewarded) {
    adRewarded = false;
    adCompleted = true;
  } else {
    adFailed = true;
  }
  CurrentlyTheAdIsBeingLoaded = false;
  invokeLoadCall = true;
}

void AdmobRVInter::onFailedToOpen(const std::string& error) {
  showing_ = false;
  CurrentlyTheAdIsBeingLoaded = false;
  adFailed = true;
  Vantor::Instance()->log("Rewarded interstitial ad failed to open full screen content with error : " + error);
  invokeLoadCall = true;
}

bool AdmobRVInter::showAdmobRVInter(Placeholders placeholder, engine::Action rewardedAdCompleted,
                                    engine::Action rewardedFailedCallback) {
  // Stored before the availability check, because the failure path below also reports through them
  // on a later OnFrame. They replace the callbacks of an earlier call.
  rvCompletedCallBack = std::move(rewardedAdCompleted);
  rvFailedCallBack = std::move(rewardedFailedCallback);
  if (isRewardedIntertitialAvailable()) {
    // Cleared before the show so that a reward left from an earlier ad cannot pay for this one.
    adRewarded = false;
    showing_ = true;
    _rewardedInterstitialAd->Show(OnMainThread(this, [](AdmobRVInter& m) { m.adRewarded = true; }));
    return true;
  }
  Vantor::Instance()->log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
  // A held ad that can no longer show (expired) must not block the reload.
  if (_rewardedInterstitialAd) {
    _rewardedInterstitialAd->Destroy();
    _rewardedInterstitialAd.reset();
    CurrentlyTheAdIsBeingLoaded = false;
  }
  adFailed = true;
  invokeLoadCall = true;
  Report(Status::AdFailedToShow, placeholder);
  return false;
}

bool AdmobRVInter::isRewardedIntertitialAvailable() {
  return _rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd();
}

}  // namespace sdk
