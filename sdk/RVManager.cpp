/*
 * Loads and shows rewarded videos from AdMob and MAX and pays out the reward. loadRewardedVideoAds
 * requests an ad from each network flagged in the configuration; showRewardedVideoAds picks the
 * network from the placeholder's record, and begin stores the callback before the ad opens. A
 * reward event sets rewardedVideoAdisCompleted, and the close decides whether the callback runs:
 * AdMob's close raises a flag that OnFrame acts on, MAX's close runs it directly. Network events
 * are wrapped in OnMainThread before they touch this state.
 */
#include "sdk/RVManager.h"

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
constexpr auto kFormat = FirebaseManager::AdFormats::RewardedVideo;
constexpr auto kMax = services::MaxFormat::Rewarded;

// Reads the SDK's current rewarded placeholder at the moment of the report, so an event is filed
// under the placeholder set then. The SDK object must exist.
std::string RVName() { return std::string(PlaceholderName(Vantor::Instance()->Placeholder_RV)); }
void ReportAdmob(Status s, const services::AdValue* value = nullptr) {
  FirebaseManager::Instance().logAdmobData(s, kFormat, RVName(), value);
}
void ReportMax(Status s, const services::AdInfo* info = nullptr) {
  FirebaseManager::Instance().logMaxAdData(s, kFormat, RVName(), info);
}
}  // namespace

// Registers one listener for MAX's rewarded format; handlers that care about the ad unit check it
// themselves, as onMaxHidden does.
void RVManager::OnStarted() {
  services::MaxListener l;
  l.loaded = OnMainThread(this, [](RVManager&, std::string, services::AdInfo) {
    Vantor::Instance()->log("HandleRewardedVideoAdLoaded event received");
  });
  l.loadFailed = OnMainThread(this, [](RVManager& m, std::string, std::string) { m.onMaxLoadFailed(); });
  l.displayFailed = OnMainThread(this, [](RVManager& m, std::string, std::string, services::AdInfo) {
    // Nothing is on screen after a failed display, so a later hidden event must not count as a
    // close. The open ads paused by begin are resumed here because onMaxHidden will then return
    // early.
    m.maxShowing_ = false;
    Vantor::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
    Vantor::Instance()->log("OnRewardedAdFailedToDisplayEvent");
  });
  // Earning the reward only marks it; the callback waits until the ad is hidden.
  l.rewardReceived = OnMainThread(this, [](RVManager& m, std::string, services::AdInfo) { m.rewardedVideoAdisCompleted = true; });
  l.revenuePaid = OnMainThread(this, [](RVManager& m, std::string, services::AdInfo info) { m.onMaxRevenuePaid(info); });
  l.clicked = OnMainThread(this, [](RVManager&, std::string, services::AdInfo info) { ReportMax(Status::AdClick, &info); });
  l.hidden = OnMainThread(this, [](RVManager& m, std::string unit, services::AdInfo) { m.onMaxHidden(unit); });
  services::Services().max().AddListener(kMax, std::move(l));
}

// Finishes an AdMob close. Both branches lower rewardedVideoAdClosed, so one close is handled
// once.
void RVManager::OnFrame() {
  if (!rewardedVideoAdClosed) return;
  if (rewardedVideoAdCallbackAction && rewardedVideoAdisCompleted) {
    rewardedVideoAdisCompleted = rewardedVideoAdClosed = false;
    // The flags are lowered and the callback is moved out before the call, so a callback that
    // starts another video can store its own state through begin without it being wiped
    // afterwards.
    engine::Action callback = std::move(rewardedVideoAdCallbackAction);
    rewardedVideoAdCallbackAction = {};
    callback();
  } else {
    // Closed without a reward: the stored callback is not run and stays until begin replaces it.
    rewardedVideoAdClosed = false;
    Vantor::Instance()->log("Rewarded Video Ad is not completed or callback is Null.");
  }
}

bool RVManager::admobReady() const { return rewardedVideoAd && rewardedVideoAd->CanShowAd(); }

bool RVManager::maxReady() const {
  return services::Services().max().IsReady(kMax, Vantor::Instance()->ApplovoinRewardedVideoUnitID);
}

// The two flags are independent, so with both raised each call requests an ad from both networks,
// whichever was shown last.
void RVManager::loadRewardedVideoAds() {
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  if (reader.areRewardedAdmob) {
    ReportAdmob(Status::AdRequest);
    loadAdmobRewardedAds();
  }
  if (reader.areRewardedMax) {
    ReportMax(Status::AdRequest);
    services::Services().max().Load(kMax, Vantor::Instance()->ApplovoinRewardedVideoUnitID);
  }
}

// Holds one AdMob ad at a time. The old one is destroyed before the request, so admobReady is
// false until onAdmobLoaded stores the new ad.
void RVManager::loadAdmobRewardedAds() {
  if (rewardedVideoAd) rewardedVideoAd->Destroy();
  rewardedVideoAd.reset();
  services::Services().admob().Load(
      services::AdmobFormat::Rewarded, Vantor::Instance()->AdmobRVideoID,
      OnMainThread(this, [](RVManager& m, std::shared_ptr<services::AdmobFullScreenAd> ad, std::string error) {
        m.onAdmobLoaded(std::move(ad), error);
      }));
}

void RVManager::onAdmobLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error) {
  Vantor& v = *Vantor::Instance();
  v.log("Loading RewardedVideoAd");
  // A null ad means that the load failed. No retry is scheduled here, unlike for MAX; the next
  // request comes with a later call of loadRewardedVideoAds.
  if (!ad) {
    v.log("HandleRewardedAdFailedToLoad event received with message: " + error);
    return;
  }
  rewardedVideoAd = ad;
  v.log("HandleRewardedVideoAdLoaded event received");
  auto& e = ad->events;
  e.opened = OnMainThread(this, [](RVManager&) { Vantor::Instance()->log("HandleRewardedAdOpening event received for RV"); });
  e.closed = OnMainThread(this, [](RVManager& m) { m.onAdmobClosed(); });
  e.impressionRecorded = OnMainThread(
      this, [](RVManager&) { Vantor::Instance()->log("HandleRewardedVideoAdImpressionRecorded event received"); });
  e.clicked = OnMainThread(this, [](RVManager&) {
    Vantor::Instance()->log("HandleRewardedVideoAdClicked event received");
    ReportAdmob(Status::AdClick);
  });
  e.failedToShow = OnMainThread(this, [](RVManager& m, std::string message) {
    m.admobShowing_ = false;
    Vantor::Instance()->log("HandleRewardedAdFailedToShow event received with message: " + message);
  });
  e.paid = OnMainThread(this, [](RVManager& m, services::AdValue value) { m.onAdmobPaid(value); });
}

void RVManager::onAdmobClosed() {
  // A close without a show in progress, such as a repeated event, is ignored; otherwise it would
  // reload again and raise the closed flag twice.
  if (!admobShowing_) return;
  admobShowing_ = false;
  Vantor& v = *Vantor::Instance();
  v.log("HandleRewardedVideoAdClosed event received");
  v.lastAdShownTime = engine::Time::utcNow();
  loadRewardedVideoAds();
  v.AdShowingAtTheMoment = false;
  // Leaves the callback to OnFrame. A reward event that arrives between this close and that check
  // still counts.
  rewardedVideoAdClosed = true;
  v.enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::onAdmobPaid(const services::AdValue& value) {
  Vantor& v = *Vantor::Instance();
  v.log("Admob Ad Paid.");
  v.lastAdShownTime = engine::Time::utcNow();
  // Marks the ad as on screen; the close handler lowers the mark again.
  v.AdShowingAtTheMoment = true;
  ReportAdmob(Status::AdPaid, &value);
  PaidImpression::HandOffRevenue(value, kFormat);
}

// Must run before the network's Show, so that the callback is stored and the reward flag cleared
// before the new ad's events arrive. The pause on open ads is lifted by the close handlers.
void RVManager::begin(engine::Action rewardedAdCompleted) {
  Vantor::Instance()->pauseOpenAdsTemporarily();
  rewardedVideoAdCallbackAction = std::move(rewardedAdCompleted);
  rewardedVideoAdisCompleted = false;
}

// Returns true when a show was started. The checks for initialization, record and Enabled return
// false without running rewardedFailedCallback; that callback runs when the chosen network has no
// ad ready.
bool RVManager::showRewardedVideoAds(engine::Action rewardedAdCompleted, engine::Action rewardedFailedCallback) {
  Vantor& v = *Vantor::Instance();
  if (!v.AdsSDKInitialized) {
    v.log("SDK is not Initialized. Make sure you have called init function.");
    return false;
  }
  const Placeholder* record = PlaceholderReader::Instance().getPlceHolderObj(v.Placeholder_RV);
  if (!record) {
    v.log("RV Json Object is Null. Check JSON");
    return false;
  }
  if (!record->RV.Enabled) {
    v.log("RV are Disabled from Json for Placeholder: " + RVName());
    return false;
  }
  // Network 2 selects AdMob and every other value MAX. If the chosen network is not ready, the
  // other one is not tried.
  if (record->RV.Network == 2) {
    if (admobReady()) {
      begin(std::move(rewardedAdCompleted));
      admobShowing_ = true;
      rewardedVideoAd->Show(OnMainThread(this, [](RVManager& m) { m.rewardedVideoAdisCompleted = true; }));
      return true;
    }
  } else if (maxReady()) {
    begin(std::move(rewardedAdCompleted));
    maxShowing_ = true;
    services::Services().max().Show(kMax, v.ApplovoinRewardedVideoUnitID);
    return true;
  }
  rewardedFailedCallback();
  ReportMax(Status::AdFailedToShow);
  loadRewardedVideoAds();
  return false;
}

// More than a query: when the placeholder's network has no ad ready, it starts a load before
// returning false, so polling it repeats the requests.
bool RVManager::isRewardedVideoAdAvailable(Placeholders placeholder) {
  Vantor& v = *Vantor::Instance();
  const Placeholder* record = PlaceholderReader::Instance().getPlceHolderObj(placeholder);
  if (!record) {
    v.log("RV Json Object is Null. Check JSON");
    return false;
  }
  if (!record->RV.Enabled) {
    v.log("RV are Disabled from Json for Placeholder: " + std::string(PlaceholderName(placeholder)));
    return false;
  }
  if (record->RV.Network == 2) {
    if (admobReady()) return true;
    loadRewardedVideoAds();
    v.log("Admob RewardedAd is Null");
    return false;
  }
  if (maxReady()) return true;
  loadRewardedVideoAds();
  return false;
}

void RVManager::onMaxLoadFailed() {
  Vantor::Instance()->log("HandleRewardedAdFailedToLoad event received");
  ++retryAttempt;
  // The delay doubles with each failure and is capped at the sixth: attempt 1 gives 2, attempt 3
  // gives 8, and attempt 6 or later gives 64.
  retryDelay = std::pow(2.0, std::min(6, retryAttempt));
  Invoke(&RVManager::loadRewardedVideoAds, static_cast<float>(retryDelay));
}

void RVManager::onMaxRevenuePaid(const services::AdInfo& info) {
  Vantor& v = *Vantor::Instance();
  // This event depends on Firebase being usable; the revenue hand-off below does not.
  PaidImpression::LogMaxAdImpression(info);
  v.lastAdShownTime = engine::Time::utcNow();
  v.AdShowingAtTheMoment = true;
  PaidImpression::HandOffRevenue(info, kFormat);
  ReportMax(Status::AdPaid, &info);
}

void RVManager::onMaxHidden(const std::string& unit) {
  Vantor& v = *Vantor::Instance();
  // The listener hears hidden events for the rewarded format, so a close counts only for this
  // manager's unit and while its own show is in progress.
  if (!maxShowing_ || unit != v.ApplovoinRewardedVideoUnitID) return;
  maxShowing_ = false;
  v.log("HandleRewardedVideoAdClosed event received");
  v.lastAdShownTime = engine::Time::utcNow();
  loadRewardedVideoAds();
  v.AdShowingAtTheMoment = false;
  // Runs within the event, not in OnFrame. The time, the next load and the on-screen mark are
  // settled first, so the callback sees the ad as over.
  if (rewardedVideoAdCallbackAction && rewardedVideoAdisCompleted) {
    rewardedVideoAdisCompleted = false;
    engine::Action callback = std::move(rewardedVideoAdCallbackAction);
    rewardedVideoAdCallbackAction = {};
    callback();
  }
  v.enableOpenAdsWhichWereTemporarilyPaused();
}

}  // namespace sdk
