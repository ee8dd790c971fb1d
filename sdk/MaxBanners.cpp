/*
 * Drives two MAX ad views, a banner and an MRec, through one set of handlers that take a `big`
 * flag. OnStarted registers a listener per format, whose callbacks reach the handlers through
 * OnMainThread, while the show and hide methods create and destroy the views. Whether a view is up
 * and whether a hide was asked for are kept in flags on Vantor, so a hide that overtakes a load is
 * carried out again when the load reports. Events go to FirebaseManager under the format and
 * placeholder of the same size.
 */
#include "sdk/MaxBanners.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/services/ServiceHub.h"
#include "sdk/FirebaseManager.h"
#include "sdk/OnMainThread.h"
#include "sdk/PaidImpression.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;
constexpr uint32_t kOpaqueBlack = 0x000000ff;
using Known = engine::SingleInstance<MaxBanners>;

services::MaxFormat MaxFormatOf(bool big) { return big ? services::MaxFormat::MRec : services::MaxFormat::Banner; }

// Needs a live Vantor for the placeholder names. `info` stays null for requests, where there is no
// ad to describe yet.
void Report(Status s, bool big, const services::AdInfo* info = nullptr) {
  const Vantor& v = *Vantor::Instance();
  FirebaseManager::Instance().logMaxAdData(s, big ? Format::MedRect : Format::Banner,
                                           std::string(PlaceholderName(big ? v.Placeholder_BigBanner : v.Placeholder_Banner)),
                                           info);
}
}  // namespace

MaxBanners* MaxBanners::Instance() {
  return Known::GetOrFind();
}

void MaxBanners::OnCreated() {
  Known::SetIfNone(*this);
}

void MaxBanners::OnStarted() {
  // The lambdas capture `big` by value, so each format's callbacks keep their own flag after the
  // loop has moved on.
  for (const bool big : {false, true}) {
    services::MaxListener l;
    l.loaded = OnMainThread(this, [big](MaxBanners& b, std::string, services::AdInfo) { b.onLoaded(big); });
    l.loadFailed = OnMainThread(
        this, [big](MaxBanners& b, std::string, std::string message) { b.onLoadFailed(big, message); });
    l.revenuePaid = OnMainThread(
        this, [big](MaxBanners& b, std::string, services::AdInfo info) { b.onRevenuePaid(big, info); });
    l.clicked =
        OnMainThread(this, [big](MaxBanners& b, std::string, services::AdInfo info) { b.onClicked(big, info); });
    services::Services().max().AddListener(MaxFormatOf(big), std::move(l));
  }
}

void MaxBanners::ShowBanner(services::BannerPosition bannerPosition, bool canBannerBeAdaptive) {
  Vantor& v = *Vantor::Instance();
  services::MaxClient& max = services::Services().max();
  // A new request cancels an earlier hide; with the flag still set, onLoaded would destroy this
  // banner as soon as it loaded.
  v.bannerHideCallSent = false;
  CurrentSimpleBannerPosition = bannerPosition;
  if (!v.AdsSDKInitialized) {
    // Nothing is created or reported before initialization; the stored position and this flag
    // record that a banner was asked for.
    v.bannerCalledBeforeInit = true;
    v.log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
    return;
  }
  constexpr auto kBanner = services::MaxFormat::Banner;
  if (canBannerBeAdaptive) {
    max.CreateAdView(kBanner, v.ApplovinBannerUnitID, CurrentSimpleBannerPosition);
    max.SetAdViewExtraParameter(kBanner, v.ApplovinBannerUnitID, "adaptive_banner", "true");
    v.log("Showing Adaptive Banner");
  } else {
    v.log("Showing Banner: Size Banner");
    max.CreateAdView(kBanner, v.ApplovinBannerUnitID, CurrentSimpleBannerPosition);
    max.SetAdViewBackgroundColor(kBanner, v.ApplovinBannerUnitID, kOpaqueBlack);
  }
  max.ShowAdView(kBanner, v.ApplovinBannerUnitID);
  Report(Status::AdRequest, false);
}

void MaxBanners::onLoaded(bool big) {
  Vantor& v = *Vantor::Instance();
  v.log(big ? "BigBannerHandleAdLoaded event received" : "BannerHandleAdLoaded event received");
  // A reference, so the reset below writes to the field on Vantor that matches the size.
  bool& hideSent = big ? v.bigBannerHideCallSent : v.bannerHideCallSent;
  if (hideSent) {
    big ? hideBigBanner() : hideBanner();
    // The hide methods raise this same flag, so it is cleared after the call and not before. Left
    // set, it would make the next load report hide the view again.
    hideSent = false;
  } else {
    (big ? v.BigbannerBeingShown : v.bannerBeingShown) = true;
  }
}

// A hide request survives a failed load: its flag is not touched here, so a later successful load
// is still destroyed by onLoaded.
void MaxBanners::onLoadFailed(bool big, const std::string& message) {
  Vantor& v = *Vantor::Instance();
  v.log(std::string(big ? "BigBannerHandleFailedToReceiveAd" : "BannerHandleFailedToReceiveAd") +
        " event received with message: " + message);
  (big ? v.BigbannerBeingShown : v.bannerBeingShown) = false;
}

void MaxBanners::onRevenuePaid(bool big, const services::AdInfo& info) {
  if (FirebaseManager::Instance().isFirebaseOkToUse()) {
    PaidImpression::LogMaxAdImpression(info);
    Report(Status::AdPaid, big, &info);
  }
  // Outside the Firebase check, so the revenue is handed off even when Firebase cannot be used.
  PaidImpression::HandOffRevenue(info, big ? Format::MedRect : Format::Banner);
}

// Both sizes log the same line and set the same isBannerClicked; the report's format and
// placeholder tell them apart.
void MaxBanners::onClicked(bool big, const services::AdInfo& info) {
  Vantor& v = *Vantor::Instance();
  v.log("BannerAd Clicked");
  v.pauseOpenAdsTemporarily();
  v.enableOpenAdsWhichWereTemporarilyPaused();
  v.isBannerClicked = true;
  Report(Status::AdClick, big, &info);
}

void MaxBanners::hideBanner() {
  Vantor& v = *Vantor::Instance();
  // The flags are set before the view is destroyed, so they hold even if that call throws; the
  // exception is logged and goes no further.
  v.bannerHideCallSent = true;
  v.bannerBeingShown = false;
  v.log("Hiding BannerAds");
  try {
    services::Services().max().DestroyAdView(services::MaxFormat::Banner, v.ApplovinBannerUnitID);
  } catch (const std::exception& e) {
    v.log(std::string("Exception while Hiding Max Banner: ") + e.what());
  }
}

void MaxBanners::showBigBanner(services::BannerPosition bigBannerPosition) {
  Vantor& v = *Vantor::Instance();
  v.bigBannerHideCallSent = false;
  CurrentBigBannerPosition = bigBannerPosition;
  // An early request leaves only its position behind; bannerCalledBeforeInit is raised by
  // ShowBanner alone.
  if (!v.AdsSDKInitialized) {
    v.log("SDK is not Initialized. Make sure you have called init function.");
    return;
  }
  Report(Status::AdRequest, true);
  services::MaxClient& max = services::Services().max();
  max.CreateAdView(services::MaxFormat::MRec, v.ApplovinBigBannerUnitID, CurrentBigBannerPosition);
  max.ShowAdView(services::MaxFormat::MRec, v.ApplovinBigBannerUnitID);
}

void MaxBanners::hideBigBanner() {
  Vantor& v = *Vantor::Instance();
  // Tells onLoaded to destroy the view again if a load that is still under way reports after this
  // call.
  v.bigBannerHideCallSent = true;
  v.BigbannerBeingShown = false;
  v.log("Hiding BigBannerAds: ");
  services::Services().max().DestroyAdView(services::MaxFormat::MRec, v.ApplovinBigBannerUnitID);
}

}  // namespace sdk
