/*
 * Keeps interstitials loaded from AdMob and MAX, shows the one a placeholder's record selects, and
 * reloads after a close or failure. ShowInterestitial copies the record into interTemp, runs its
 * checks and picks a network, whose events then come back to the handlers here. The three
 * Available flags gate loading: a true flag makes loadInterestitials skip that ad, so it has to be
 * cleared before a new request. admobShowing_ and maxShowing_ mark the ad on screen. App-open ads
 * are paused before a show, and the close or show-failure handler lifts the pause.
 */
#include "sdk/InterestitialsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/FirebaseManager.h"
#include "sdk/OnMainThread.h"
#include "sdk/PaidImpression.h"
#include "sdk/PlaceholderReader.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Status = FirebaseManager::AdStatus;
constexpr auto kFormat = FirebaseManager::AdFormats::Interestitial;
constexpr auto kMax = services::MaxFormat::Interstitial;

std::string InterName() { return std::string(PlaceholderName(Vantor::Instance()->Placeholder_Inter)); }
void ReportAdmob(Status s, const services::AdValue* value = nullptr) {
  FirebaseManager::Instance().logAdmobData(s, kFormat, InterName(), value);
}
void ReportMax(Status s, const services::AdInfo* info = nullptr) {
  FirebaseManager::Instance().logMaxAdData(s, kFormat, InterName(), info);
}
}  // namespace

// One listener serves both MAX units, so handlers whose effect depends on the unit receive its id
// and compare it with the configured ones.
void InterestitialsManager::OnStarted() {
  services::MaxListener l;
  l.loaded = OnMainThread(this, [](InterestitialsManager& m, std::string unit, services::AdInfo) { m.onMaxLoaded(unit); });
  l.loadFailed = OnMainThread(
      this, [](InterestitialsManager& m, std::string unit, std::string error) { m.onMaxLoadFailed(unit, error); });
  l.displayed = OnMainThread(this, [](InterestitialsManager&, std::string, services::AdInfo) {
    Vantor::Instance()->log("InterHandleAdOpening event received");
  });
  l.clicked = OnMainThread(this, [](InterestitialsManager&, std::string, services::AdInfo info) { ReportMax(Status::AdClick, &info); });
  l.revenuePaid = OnMainThread(
      this, [](InterestitialsManager& m, std::string, services::AdInfo info) { m.onMaxRevenuePaid(info); });
  l.displayFailed = OnMainThread(this, [](InterestitialsManager& m, std::string unit, std::string, services::AdInfo) {
    m.onMaxDisplayFailed(unit);
  });
  l.hidden = OnMainThread(this, [](InterestitialsManager& m, std::string unit, services::AdInfo) { m.onMaxHidden(unit); });
  services::Services().max().AddListener(kMax, std::move(l));
  Vantor::Instance()->log("Max Callbacks Added.");
}

void InterestitialsManager::OnFrame() {
  if (!interAdClosed) return;
  interAdClosed = false;
  // The callback is moved out and the field emptied before the call, so a callback that shows
  // another interstitial can store a new one without it being wiped afterwards.
  engine::Action callback = std::move(InterAdClosedCallBack);
  InterAdClosedCallBack = {};
  callback();
}

bool InterestitialsManager::admobReady() const { return AdmobInterestitialAd && AdmobInterestitialAd->CanShowAd(); }

bool InterestitialsManager::maxReady(const std::string& unit) const { return services::Services().max().IsReady(kMax, unit); }

// Clears availability flags that no longer match what the networks hold. Call it before
// loadInterestitials, which skips an ad whose flag is still true.
void InterestitialsManager::dropStaleAds() {
  Vantor& v = *Vantor::Instance();
  if (AdmobInterestitialAd && !AdmobInterestitialAd->CanShowAd()) {
    AdmobInterestitialAd->Destroy();
    AdmobInterestitialAd.reset();
    AdmobAdAvailable = false;
  }
  // A MAX load of a unit already loading is ignored by the network, so clearing is safe.
  if (maxShowing_ != v.ApplovoinInterestitialUnitID && !maxReady(v.ApplovoinInterestitialUnitID)) MaxAdAvailable = false;
  // The unit on screen is left alone in both checks; its flag is cleared by the hidden or
  // display-failed handler instead.
  if (maxShowing_ != v.ApplovoinInterestitialUnitIDWithoutAdmob && !maxReady(v.ApplovoinInterestitialUnitIDWithoutAdmob))
    DoubleAdAvailable = false;
}

void InterestitialsManager::loadMaxAd() {
  Vantor& v = *Vantor::Instance();
  if (!MaxAdAvailable) {
    MaxAdAvailable = true;
    services::Services().max().Load(kMax, v.ApplovoinInterestitialUnitID);
    v.log("Call Sent to Load Max Inter For the First Time");
    ReportMax(Status::AdRequest);
  }
  if (PlaceholderReader::Instance().DoubleAdsEnabled && !DoubleAdAvailable) {
    services::Services().max().Load(kMax, v.ApplovoinInterestitialUnitIDWithoutAdmob);
    ReportMax(Status::AdRequest);
    v.log("Call Sent to Load Max Inter 2 For the First Time");
  }
}

void InterestitialsManager::loadAdmobInterAd() {
  if (AdmobInterestitialAd) AdmobInterestitialAd->Destroy();
  AdmobInterestitialAd.reset();
  // True from the request on, not only once loaded, so that loadInterestitials does not send
  // another while this one is pending. Whether the ad can show is tested separately by admobReady.
  AdmobAdAvailable = true;
  services::Services().admob().Load(
      services::AdmobFormat::Interstitial, Vantor::Instance()->AdmobInterID,
      OnMainThread(this, [](InterestitialsManager& m, std::shared_ptr<services::AdmobFullScreenAd> ad,
                            std::string error) { m.onAdmobLoaded(std::move(ad), error); }));
}

void InterestitialsManager::onAdmobLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error) {
  Vantor& v = *Vantor::Instance();
  // A null ad is the failure signal. No retry is scheduled here, but the cleared flag lets the
  // next loadInterestitials ask again.
  if (!ad) {
    v.log("AdmobInterHandleFailedToReceiveAd event received with message: " + error);
    AdmobAdAvailable = false;
    return;
  }
  AdmobInterestitialAd = ad;
  v.log("AdmobInterHandleAdLoaded event received");
  AdmobAdAvailable = true;
  auto& e = ad->events;
  e.opened = OnMainThread(this, [](InterestitialsManager&) { Vantor::Instance()->log("AdmobInterHandleAdOpening event received"); });
  e.closed = OnMainThread(this, [](InterestitialsManager& m) { m.onAdmobClosed(); });
  e.impressionRecorded =
      OnMainThread(this, [](InterestitialsManager&) { Vantor::Instance()->log("AdmobInterHandleAdRecorded event received"); });
  e.clicked = OnMainThread(this, [](InterestitialsManager&) {
    Vantor::Instance()->log("AdmobInterHandleAdClicked event received");
    ReportAdmob(Status::AdClick);
  });
  e.failedToShow = OnMainThread(this, [](InterestitialsManager& m, std::string message) {
    m.admobShowing_ = false;
    Vantor::Instance()->log("AdmobInterHandleAdFailedToShowAd event received with error: " + message);
    Vantor::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
  });
  e.paid = OnMainThread(this, [](InterestitialsManager& m, services::AdValue value) { m.onAdmobPaid(value); });
}

void InterestitialsManager::onAdmobClosed() {
  if (!admobShowing_) return;  // a close delivered twice counts once
  admobShowing_ = false;
  Vantor& v = *Vantor::Instance();
  // Must be cleared before loadInterestitials below, which would otherwise skip the AdMob request
  // for the next ad.
  AdmobAdAvailable = false;
  v.log("AdmobInterHandleAdClosed event received");
  v.lastAdShownTime = engine::Time::utcNow();
  loadInterestitials();
  v.AdShowingAtTheMoment = false;
  // The caller's callback is left to OnFrame, so it runs after this handler has finished its state
  // changes.
  interAdClosed = true;
  v.enableOpenAdsWhichWereTemporarilyPaused();
}

void InterestitialsManager::onAdmobPaid(const services::AdValue& value) {
  Vantor& v = *Vantor::Instance();
  v.lastAdShownTime = engine::Time::utcNow();
  v.AdShowingAtTheMoment = true;
  ReportAdmob(Status::AdPaid, &value);
  PaidImpression::HandOffRevenue(value, kFormat);
}

// Requests the ads that are enabled and not flagged available. The three checks are independent:
// with all enabled and no flag set, one call sends three requests.
void InterestitialsManager::loadInterestitials() {
  Vantor& v = *Vantor::Instance();
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  v.log("Trying to Load Interestitials.");
  if (reader.areInterAdmob && !AdmobAdAvailable) {
    ReportAdmob(Status::AdRequest);
    loadAdmobInterAd();
    v.log("Call Sent to Load Admob Inter 1");
  }
  if (reader.areInterMax && !MaxAdAvailable) {
    services::Services().max().Load(kMax, v.ApplovoinInterestitialUnitID);
    ReportMax(Status::AdRequest);
    v.log("Call Sent to Load Max Inter 1");
  }
  if (reader.DoubleAdsEnabled && !DoubleAdAvailable) {
    services::Services().max().Load(kMax, v.ApplovoinInterestitialUnitIDWithoutAdmob);
    ReportMax(Status::AdRequest);
    v.log("Call Sent to Load Max Inter 2");
  }
}

void InterestitialsManager::showMax(const std::string& unit) {
  Vantor::Instance()->pauseOpenAdsTemporarily();
  // Recorded before Show so that the hidden and display-failed handlers can recognise the unit,
  // however soon they arrive.
  maxShowing_ = unit;
  services::Services().max().Show(kMax, unit);
}

// True means a show was requested; a later display failure arrives through the events. The
// refusals for a missing record, a disabled placeholder, the session number and an open ad apply
// to every network, while the time check is not reached by shows of MAX unit 2.
bool InterestitialsManager::ShowInterestitial(engine::Action InterestitialAdClosedEvent) {
  Vantor& v = *Vantor::Instance();
  const Placeholder* record = PlaceholderReader::Instance().getPlceHolderObj(v.Placeholder_Inter);
  if (!record) return false;
  // A copy is kept because onMaxHidden reads it after the close to decide on a second ad.
  interTemp = *record;
  const std::string name = InterName();
  if (!interTemp.Inter.Enabled) {
    v.log("Inter are Disabled from Json for Placeholder: " + name);
    return false;
  }
  // With StartFromSession 3, session 2 is refused and logged as 3/2, while session 3 passes.
  if (v.SDKsessionNumber < interTemp.Inter.StartFromSession) {
    v.log("Inters Cannot be Shown Due to Session Number. " + std::to_string(interTemp.Inter.StartFromSession) + "/" +
          std::to_string(v.SDKsessionNumber));
    return false;
  }
  // The launch ad's show waits 0.2 s while the menu's loading screen asks for its
  // interstitial: the ad already under way keeps the screen, one full-screen ad at a time.
  if (v.isOpenAdUnderWay()) {
    v.log("Cannot Show Inter, an OpenAd is being shown.");
    return false;
  }
  // Kept only once the ad shows: a refused call must neither run later nor displace the callback of an ad on screen.
  auto keep = [&] {
    if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);
    return true;
  };
  if (showDoubleAd || interTemp.Inter.Network == 3) {
    showDoubleAd = false;
    if (maxReady(v.ApplovoinInterestitialUnitIDWithoutAdmob)) {
      v.log("Showing D Ad or Showing MID 3");
      showMax(v.ApplovoinInterestitialUnitIDWithoutAdmob);
      return keep();
    }
    v.log("Double Ad is Not Loaded.");
    dropStaleAds();
    return false;
  }
  if (!v.canShowInterBecauseOfTimeCheck()) {
    v.log("Cannot Show Ads because of time.");
    return false;
  }
  // Network 2 selects AdMob; 3 was handled above, and every other value, such as 0 or 1, falls to
  // MAX unit 1.
  if (interTemp.Inter.Network == 2) {
    if (admobReady()) {
      v.pauseOpenAdsTemporarily();
      admobShowing_ = true;
      AdmobInterestitialAd->Show(nullptr);
      return keep();
    }
    v.log("Admob Inter Ad Failed to Show.");
    ReportAdmob(Status::AdFailedToShow);
  } else {
    if (maxReady(v.ApplovoinInterestitialUnitID)) {
      showMax(v.ApplovoinInterestitialUnitID);
      return keep();
    }
    v.log("Max Inter Ad Failed to Show.");
    ReportMax(Status::AdFailedToShow);
  }
  // Order matters: an expired ad's flag stays true until dropStaleAds clears it, and
  // loadInterestitials would skip the reload. This call still returns false; the new ad serves a
  // later one.
  dropStaleAds();
  loadInterestitials();
  return false;
}

// Asking changes state: interTemp is overwritten with this placeholder's record, and a negative
// answer starts a reload. The enabled, session and time checks are not made here, so
// ShowInterestitial can still refuse after a true.
bool InterestitialsManager::isInterestitialReadyToShow(Placeholders placeholder) {
  const Placeholder* record = PlaceholderReader::Instance().getPlceHolderObj(placeholder);
  if (!record) return false;
  interTemp = *record;
  if (interTemp.Inter.Network == 2 ? admobReady() : maxReady(Vantor::Instance()->ApplovoinInterestitialUnitID)) return true;
  dropStaleAds();
  loadInterestitials();
  return false;
}

void InterestitialsManager::onMaxLoaded(const std::string& unit) {
  Vantor& v = *Vantor::Instance();
  if (unit == v.ApplovoinInterestitialUnitID) {
    MaxAdAvailable = true;
    v.log("Max Inter Ad Loaded 1");
  } else if (unit == v.ApplovoinInterestitialUnitIDWithoutAdmob) {
    DoubleAdAvailable = true;
    v.log("Max Inter Ad Loaded 2");
  }
}

// The delay is 2, 4, 8, 16, 32 and 64 for failures one to six, and the cap on the exponent keeps
// it at 64 from there. Both MAX units share the counter, so if each fails once the delays are 2
// and then 4.
void InterestitialsManager::retry() {
  ++retryAttempt;
  retryDelay = std::pow(2.0, std::min(6, retryAttempt));
  Invoke(&InterestitialsManager::loadInterestitials, static_cast<float>(retryDelay));
}

void InterestitialsManager::onMaxLoadFailed(const std::string& unit, const std::string& error) {
  Vantor& v = *Vantor::Instance();
  v.log("InterHandleFailedToReceiveAd event received with message: " + error);
  if (unit == v.ApplovoinInterestitialUnitID) {
    MaxAdAvailable = false;
    v.log("Max Inter Ad Load Failed 1");
  } else if (unit == v.ApplovoinInterestitialUnitIDWithoutAdmob) {
    DoubleAdAvailable = false;
    v.log("Max Inter Ad Load Failed 2");
  }
  retry();
}

void InterestitialsManager::onMaxRevenuePaid(const services::AdInfo& info) {
  Vantor& v = *Vantor::Instance();
  PaidImpression::LogMaxAdImpression(info);
  v.lastAdShownTime = engine::Time::utcNow();
  v.AdShowingAtTheMoment = true;
  ReportMax(Status::AdPaid, &info);
  PaidImpression::HandOffRevenue(info, kFormat);
}

void InterestitialsManager::onMaxDisplayFailed(const std::string& unit) {
  Vantor& v = *Vantor::Instance();
  // With the unit forgotten, a hidden event for the failed show returns early in onMaxHidden.
  if (unit == maxShowing_) maxShowing_.clear();
  v.enableOpenAdsWhichWereTemporarilyPaused();
  if (unit == v.ApplovoinInterestitialUnitID) MaxAdAvailable = false;
  if (unit == v.ApplovoinInterestitialUnitIDWithoutAdmob) DoubleAdAvailable = false;
  retry();
}

void InterestitialsManager::onMaxHidden(const std::string& unit) {
  // maxShowing_ is empty when no MAX ad is on screen, so an empty unit id would match it; hence
  // the separate test.
  if (unit.empty() || unit != maxShowing_) return;  // a close delivered twice counts once
  maxShowing_.clear();
  Vantor& v = *Vantor::Instance();
  v.log("InterHandleAdClosed event received");
  v.lastAdShownTime = engine::Time::utcNow();
  v.AdShowingAtTheMoment = false;
  // Runs before the second ad of a pair is attempted, so the caller hears of the first ad's close,
  // not of the end of the pair.
  engine::Action callback = std::move(InterAdClosedCallBack);
  InterAdClosedCallBack = {};
  callback();
  v.enableOpenAdsWhichWereTemporarilyPaused();
  const std::string name = InterName();
  if (unit == v.ApplovoinInterestitialUnitID) {
    MaxAdAvailable = false;
    if (interTemp.Inter.DoubleAds && interTemp.Inter.Network != 3) {
      // Sends ShowInterestitial to unit 2 ahead of its time check. Unit 1 is not reloaded in this
      // branch; the else branch below asks for it when unit 2 closes.
      showDoubleAd = true;
      v.log("Showing Double Ads. For " + name);
      ShowInterestitial({});
    } else {
      v.log("No Double Ads Enabled." + name);
      loadInterestitials();
    }
  } else {
    DoubleAdAvailable = false;
    loadInterestitials();
  }
}

}  // namespace sdk
