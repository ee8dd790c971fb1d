/*
 * Creates, tracks and destroys two AdMob views, a simple banner and a medium rectangle, and
 * reports their requests, clicks and payments. A show clears a hide flag on Vantor, discards the
 * old view, makes a new one, hooks its events and then loads it. A hide sets the flag and discards
 * the view. When a load completes, the flag decides whether the view is taken down or marked as
 * shown. The flags and ad ids live in Vantor, which is dereferenced unchecked, so it must exist
 * before a show or hide.
 */
#include "sdk/AdmobBanners.h"

#include <sstream>

#include "platform/engine/Device.h"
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
using Known = engine::SingleInstance<AdmobBanners>;

// `value` is given only for AdPaid. The placeholder name is read from Vantor at the time of the
// report, not at the time the view was made.
void Report(Status s, bool big, const services::AdValue* value = nullptr) {
  const Vantor& v = *Vantor::Instance();
  FirebaseManager::Instance().logAdmobData(s, big ? Format::MedRect : Format::Banner,
                                           std::string(PlaceholderName(big ? v.Placeholder_BigBanner : v.Placeholder_Banner)),
                                           value);
}

// Millionths to whole units: 1250000 becomes "1.25". The stream's default of six significant
// digits applies, so 1234567890 becomes "1234.57"; the text is used just for logging.
std::string CurrencyUnits(int64_t micros) {
  std::ostringstream s;
  s << static_cast<double>(micros) / 1000000.0;
  return s.str();
}

// Where a collapsible banner opens from: its edge of the screen; none in the centre.
const char* CollapsibleEdge(services::AdPosition p) {
  using P = services::AdPosition;
  switch (p) {
    case P::Top:
    case P::TopLeft:
    case P::TopRight:
      return "top";
    case P::Bottom:
    case P::BottomLeft:
    case P::BottomRight:
      return "bottom";
    case P::Center:
      break;
  }
  return nullptr;
}

void Discard(std::shared_ptr<services::AdmobBannerView>& view) {
  if (!view) return;
  // The handlers go before Destroy, so nothing the old view raises from here on is mistaken for an
  // event of its replacement.
  view->events = {};
  view->Destroy();
  view.reset();
}
}  // namespace

AdmobBanners* AdmobBanners::Instance() {
  return Known::GetOrFind();
}

void AdmobBanners::OnCreated() {
  Known::SetIfNone(*this);
}

void AdmobBanners::ShowBanner(services::AdSize adSize, services::AdPosition bannerPosition, bool CanBannerBeCollapseAble,
                              bool CanBannerBeAdaptive) {
  Vantor& v = *Vantor::Instance();
  services::AdmobClient& admob = services::Services().admob();
  // Must be cleared before the load: a flag left over from an earlier hide would make
  // onBannerLoaded take the new banner down.
  v.bannerHideCallSent = false;
  CurrentSimpleBannerSize = adSize;
  isCurrentoverRideFirebaseSize = CanBannerBeAdaptive;
  CurrentSimpleBannerPosition = bannerPosition;
  services::AdSize size = adSize;
  if (CanBannerBeAdaptive) {
    // An adaptive banner takes its size from the screen's width; the caller's adSize is still
    // remembered above but not used for the view.
    size = admob.CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(engine::Screen::width());
    v.log("Showing Adaptive Banner");
  } else {
    v.log("Showing Custom Size Banner");
  }
  Discard(SimplebannerView);
  SimplebannerView = admob.CreateBannerView(v.AdmobBannerID, size, CurrentSimpleBannerPosition);
  SimpleBannerRequest = {};
  if (CanBannerBeCollapseAble) {
    v.log("Banners are Collapseable");
    // A centred banner has no edge to open from, so its request carries no "collapsible" entry.
    if (const char* edge = CollapsibleEdge(CurrentSimpleBannerPosition)) SimpleBannerRequest.extras["collapsible"] = edge;
  }
  // Hooked before LoadAd, so that no event of the load is missed.
  auto& e = SimplebannerView->events;
  e.loaded = OnMainThread(this, [](AdmobBanners& b) { b.onBannerLoaded(); });
  e.loadFailed = OnMainThread(this, [](AdmobBanners&, std::string message) {
    Vantor::Instance()->log("BannerHandleFailedToReceiveAd event received with message: " + message);
  });
  e.opened = OnMainThread(this, [](AdmobBanners& b) { b.onBannerClicked(false); });
  e.closed = OnMainThread(this, [](AdmobBanners&) { Vantor::Instance()->log("BannerHandleAdClosed event received"); });
  e.paid = OnMainThread(this, [](AdmobBanners& b, services::AdValue value) { b.onPaid(value, false); });
  SimplebannerView->LoadAd(SimpleBannerRequest);
  // Counts the request itself, whatever the load later brings.
  Report(Status::AdRequest, false);
}

void AdmobBanners::onBannerLoaded() {
  Vantor& v = *Vantor::Instance();
  v.log("BannerHandleAdLoaded event received");
  if (v.bannerHideCallSent) {
    // hideBanner sets bannerHideCallSent again, so the flag is cleared after the call and not
    // before it.
    hideBanner();
    v.bannerHideCallSent = false;
  } else {
    v.bannerBeingShown = true;
  }
}

// Handles the opened event of both views, which is counted as a click.
void AdmobBanners::onBannerClicked(bool big) {
  Vantor& v = *Vantor::Instance();
  if (big) v.log("BigBannerHandleAdOpened event received");
  v.log("BannerAd Clicked");
  v.pauseOpenAdsTemporarily();
  v.enableOpenAdsWhichWereTemporarilyPaused();
  v.isBannerClicked = true;
  Report(Status::AdClick, big);
}

void AdmobBanners::onPaid(const services::AdValue& value, bool big) {
  Vantor& v = *Vantor::Instance();
  // Log text such as "0.0025 USD" for 2500 micros.
  const std::string amount = CurrencyUnits(value.valueMicros) + " " + value.currencyCode;
  if (big) {
    PaidImpression::HandOffRevenue(value, Format::MedRect);
    v.log("onBigBannerAdPaid " + amount);
  } else {
    v.log("onBannerAdPaid " + amount);
    PaidImpression::HandOffRevenue(value, Format::Banner);
  }
  // The pointer refers to the caller's value and is good only while this call runs.
  Report(Status::AdPaid, big, &value);
}

void AdmobBanners::hideBanner() {
  Vantor& v = *Vantor::Instance();
  // Both flags are set before the test for a view, so a load that completes after this hide still
  // finds the request to hide.
  v.bannerHideCallSent = true;
  v.bannerBeingShown = false;
  if (!SimplebannerView) return;
  Discard(SimplebannerView);
  v.log("Hiding BannerAds");
}

// Works like ShowBanner, but with a fixed size, no collapsing, and its own view and flags, so both
// banners can be up at once.
void AdmobBanners::showBigBanner(services::AdPosition bigBannerPosition) {
  Vantor& v = *Vantor::Instance();
  v.bigBannerHideCallSent = false;
  CurrentBigBannerPosition = bigBannerPosition;
  Discard(BigBannerView);
  BigBannerView = services::Services().admob().CreateBannerView(v.AdmobBigBannerID, services::kMediumRectangle,
                                                                CurrentBigBannerPosition);
  BigBannerRequest = {};
  auto& e = BigBannerView->events;
  e.loaded = OnMainThread(this, [](AdmobBanners& b) {
    Vantor& v = *Vantor::Instance();
    v.log("BigBannerHandleAdLoaded event received");
    // Same rule as in onBannerLoaded: hideBigBanner raises the flag again, so it is lowered
    // afterwards.
    if (v.bigBannerHideCallSent) {
      b.hideBigBanner();
      v.bigBannerHideCallSent = false;
    } else {
      v.BigbannerBeingShown = true;
    }
  });
  e.loadFailed = OnMainThread(this, [](AdmobBanners&, std::string message) {
    Vantor::Instance()->log("BigBannerHandleFailedToReceiveAd event received with message: " + message);
  });
  e.opened = OnMainThread(this, [](AdmobBanners& b) { b.onBannerClicked(true); });
  e.closed = OnMainThread(this, [](AdmobBanners&) { Vantor::Instance()->log("BannerHandleAdClosed event received"); });
  e.paid = OnMainThread(this, [](AdmobBanners& b, services::AdValue value) { b.onPaid(value, true); });
  BigBannerView->LoadAd(BigBannerRequest);
  Report(Status::AdRequest, true);
}

void AdmobBanners::hideBigBanner() {
  Vantor& v = *Vantor::Instance();
  v.bigBannerHideCallSent = true;
  v.BigbannerBeingShown = false;
  // With no view, as on a repeated hide, the flags are still updated but nothing is destroyed or
  // logged.
  if (!BigBannerView) return;
  Discard(BigBannerView);
  v.log("Hiding BigBannerAds: ");
}

}  // namespace sdk
