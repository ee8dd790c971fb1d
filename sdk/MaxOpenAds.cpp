/*
 * Runs the MAX app-open ad from start-up to dismissal, and starts the loads of other ad formats
 * once their SDK reports ready. Callbacks mostly raise flags; OnFrame handles the two SDK-ready
 * flags itself and then passes the rest to HandleStartUpFlags in the base class. startUp starts
 * MAX in either case; AdMob, where needed, follows from the MAX report when a launch ad is wanted
 * and directly otherwise. A launch ad goes from LoadOpenAds through onLoaded to the show flag, and
 * flg_temp marks it until it closes or fails, because its close sets the interstitial clock
 * differently.
 */
#include "sdk/MaxOpenAds.h"


#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/AdmobRVInter.h"
#include "sdk/FirebaseManager.h"
#include "sdk/InterestitialsManager.h"
#include "sdk/OnMainThread.h"
#include "sdk/PaidImpression.h"
#include "sdk/PlaceholderReader.h"
#include "sdk/RVManager.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;
constexpr auto kAppOpen = services::MaxFormat::AppOpen;
constexpr double kExpiryHours = 4;
using Known = engine::SingleInstance<MaxOpenAds>;

std::string Name(Placeholders p) { return std::string(PlaceholderName(p)); }
// The placeholder is read when the event is reported, so it is the one Vantor holds at that
// moment, such as Revive after a resume ad was asked for.
void Report(Status s, const services::AdInfo* info = nullptr) {
  FirebaseManager::Instance().logMaxAdData(s, Format::OpenAd, Name(Vantor::Instance()->Placeholder_OpenAd), info);
}
// AdMob serves something: a format on AdMob, or the rewarded interstitials.
bool AdmobNeeded() {
  // The rewarded interstitials count here by their network alone; OnFrame also checks Enabled
  // before it loads them.
  const PlaceholderReader& r = PlaceholderReader::Instance();
  const Placeholder* rvInters = r.getPlceHolderObj(std::string("RVInters"));
  return r.isAdmobEnabled || r.areInterAdmob || r.areRewardedAdmob || r.areBannerAdmob ||
         (rvInters && rvInters->RVInter.Network == 2);
}
// Calls `fn(controller)` for notifications about the app-open unit only.
template <class F>
auto ForOpenAdUnit(MaxOpenAds* owner, F fn) {
  // The generic `rest` lets one wrapper fit callbacks with different arguments. The unit is
  // compared on the main thread at delivery, against the id Vantor holds then, and is not passed
  // on to `fn`.
  return OnMainThread(owner, [fn](MaxOpenAds& c, std::string unit, auto... rest) {
    if (unit == Vantor::Instance()->ApplovinOpenAdID) fn(c, rest...);
  });
}
}  // namespace

MaxOpenAds* MaxOpenAds::Instance() {
  return Known::GetOrFind();
}

void MaxOpenAds::OnCreated() {
  Known::SetIfNone(*this);
  // Gives IsOpenAdAvailable an age to work from before an ad has loaded; IsReady still decides
  // whether there is one.
  loadTime = engine::Time::utcNow();
}

void MaxOpenAds::OnStarted() {
  services::MaxListener l;
  l.displayed = ForOpenAdUnit(this, [](MaxOpenAds& c, services::AdInfo) {
    c.isShowingOpenAd = true;
    Vantor::Instance()->log("Displayed app open ad");
  });
  l.displayFailed =
      ForOpenAdUnit(this, [](MaxOpenAds& c, std::string message, services::AdInfo) { c.failShownAd(message); });
  l.hidden = ForOpenAdUnit(this, [](MaxOpenAds& c, services::AdInfo) { c.onHidden(); });
  l.loadFailed = ForOpenAdUnit(this, [](MaxOpenAds& c, std::string error) { c.onLoadFailed(error); });
  l.loaded = ForOpenAdUnit(this, [](MaxOpenAds& c, services::AdInfo) { c.onLoaded(); });
  l.revenuePaid = ForOpenAdUnit(this, [](MaxOpenAds& c, services::AdInfo info) { c.onRevenuePaid(info); });
  l.clicked = ForOpenAdUnit(this, [](MaxOpenAds&, services::AdInfo info) { Report(Status::AdClick, &info); });
  services::Services().max().AddListener(kAppOpen, std::move(l));
}

void MaxOpenAds::OnFrame() {
  Vantor* vp = Vantor::Instance();
  // The frame handler tolerates a missing Vantor; the start-up and callback code it leads to
  // dereferences the instance directly.
  if (!vp) return;
  Vantor& v = *vp;
  engine::Engine& engine = engine::Engine::Get();
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  FirebaseManager& fm = FirebaseManager::Instance();
  const std::string rv = Name(v.Placeholder_RV);
  if (AdmobSDKInnit) {
    // Cleared before the work, so one SDK report starts one round of loads. The managers looked up
    // below are optional: a format whose manager is not found is skipped.
    AdmobSDKInnit = false;
    v.log("Admob Inited Calling LoadAds.");
    if (auto* inter = engine.FindObjectOfType<InterestitialsManager>(true)) inter->loadAdmobInterAd();
    const Placeholder* r = reader.getPlceHolderObj(std::string("RVInters"));
    if (r && r->RVInter.Enabled && r->RVInter.Network == 2) {
      v.enabelRVInterAds();
      if (auto* rvInter = engine.FindObjectOfType<AdmobRVInter>(true)) rvInter->loadAdmobRVInter();
    }
    if (reader.areRewardedAdmob)
      if (auto* rewarded = engine.FindObjectOfType<RVManager>(true)) {
        fm.logAdmobData(Status::AdRequest, Format::RewardedVideo, rv, nullptr);
        rewarded->loadAdmobRewardedAds();
      }
  }
  if (MaxSDKInitted) {
    MaxSDKInitted = false;
    v.log("Max Inited Calling LoadAds.");
    if (reader.areInterMax)
      if (auto* inter = engine.FindObjectOfType<InterestitialsManager>(true)) {
        fm.logMaxAdData(Status::AdRequest, Format::Interestitial, rv, nullptr);
        inter->loadMaxAd();
      }
    if (reader.areRewardedMax) {
      fm.logMaxAdData(Status::AdRequest, Format::RewardedVideo, rv, nullptr);
      // Rewarded ads are requested from the client directly, so this load does not depend on
      // finding an RVManager.
      services::Services().max().Load(services::MaxFormat::Rewarded, v.ApplovoinRewardedVideoUnitID);
    }
  }
  // Comes last and handles the start request itself, so whatever startUp raises is dealt with in
  // the same frame where the order of steps allows.
  HandleStartUpFlags(v);
}

void MaxOpenAds::startUp() {
  Vantor& v = *Vantor::Instance();
  const bool launchAd = v.shouldShowOpenAdsOnStartUpBasedOnSessionNumber();
  if (launchAd) {
    // Started before MAX, so the wait also covers its initialization: if MAX never reports,
    // SceneWait still releases the main menu.
    startSceneWaitCoroutine();
    // Ahead of the report's common handler, as MAX calls its listeners in order.
    services::Services().max().AddSdkInitializedListener(
        OnMainThread(this, [](MaxOpenAds& c) { c.onMaxInitializedForLaunch(); }));
  }
  startMax(v);
  // With a launch ad, AdMob is started later by onMaxInitializedForLaunch, and the menu is
  // released by the scene wait or by the ad's result.
  if (launchAd) return;
  if (AdmobNeeded())
    initAdmob("Admob SDK Inited");
  else
    v.log("Admob Not Inited for Banners.");
  // Marks the launch ad as spent, so onLoaded keeps the ad requested on the next line for a resume
  // and does not show it in the splash scene.
  openAdIsShownOnceOnStart = true;
  flg_LoadOpenAd = true;
  StartRoutine(LoadMenuAfterDelay());
  v.log("Not waiting for OpenAds, Directly Loading Menu.");
}

// `reportLine` is captured as a bare pointer and read when AdMob answers, so it must outlive the
// call, as the string literals passed here do. The callback only logs and raises AdmobSDKInnit;
// the loads follow in OnFrame.
void MaxOpenAds::initAdmob(const char* reportLine) {
  services::AdmobClient& admob = services::Services().admob();
  admob.SetRaiseAdEventsOnMainThread(true);
  admob.Initialize(OnMainThread(this, [reportLine](MaxOpenAds& c) {
    Vantor::Instance()->log(reportLine);
    c.AdmobSDKInnit = true;
  }));
}

void MaxOpenAds::onMaxInitializedForLaunch() {
  Vantor& v = *Vantor::Instance();
  v.log("Max SDK Initted.");
  // With launch ads off, the splash wait ends at once and the ad is loaded for later. With them on
  // and no ad ready, a load is requested and marked as the launch ad's, while the wait goes on.
  if (!OpenAdSettings().ShowOnLaunch) {
    if (InSplash()) {
      flg_stopSceneWaitCoroutines = true;
      v.log("Open Ads are disabled. Cannot Show.");
    }
    // No launch ad: one is held for the next return from the background.
    openAdIsShownOnceOnStart = true;
    flg_LoadOpenAd = true;
  } else if (!IsOpenAdAvailable()) {
    flg_LoadOpenAd = true;
    // Tells onLoaded and onLoadFailed that the pending load was made for the launch; whichever
    // runs first consumes the mark.
    flg_loadOpenAdonStartUpForInterLoading = true;
    v.log("Call sent to load OpenAds.");
  }
  v.showMaxDebugger();
  if (!AdmobNeeded()) {
    v.log("Admob Not Inited for Banners.");
    return;
  }
  initAdmob("Admob SDK Initted.");
}

void MaxOpenAds::LoadOpenAds() {
  Vantor& v = *Vantor::Instance();
  v.log("Loading Open Ads. ");
  services::Services().max().Load(kAppOpen, v.ApplovinOpenAdID);
}

void MaxOpenAds::onLoaded() {
  loadTime = engine::Time::utcNow();
  // Both conditions matter: if SceneWait ran out first, openAdIsShownOnceOnStart is already true,
  // and the late ad is kept instead of shown.
  const bool launchAd = InSplash() && !openAdIsShownOnceOnStart;
  if (launchAd) {
    // HandleStartUpFlags looks at the show flag before this one, so the show is started first, and
    // then the wait is stopped and the menu released in the same frame.
    flg_stopSceneWaitCoroutines = true;
    openAdIsShownOnceOnStart = true;
    flg_showOpenAd = true;
  }
  if (flg_loadOpenAdonStartUpForInterLoading) {
    flg_loadOpenAdonStartUpForInterLoading = false;
    flg_temp = launchAd;  // an ad held for a resume is not the launch ad
  }
}

void MaxOpenAds::onLoadFailed(const std::string& error) {
  Vantor& v = *Vantor::Instance();
  v.log("Failed to load the open ad. (reason: {0}) " + error);
  if (InSplash()) flg_stopSceneWaitCoroutines = true;
  if (flg_loadOpenAdonStartUpForInterLoading) {
    flg_loadOpenAdonStartUpForInterLoading = false;
    // Moves the clock back by one full interval, so an interval counted from it has already
    // passed. With adTimerInter at 40 and a failure at second 1000, the last ad counts as shown at
    // 960.
    v.lastAdShownTime = engine::Time::utcNow() - v.adTimerInter;
    v.log("Setting LAST at onOpenAdFailed");
  }
}

bool MaxOpenAds::IsOpenAdAvailable() {
  const Vantor& v = *Vantor::Instance();
  // Seconds to hours: an ad loaded 12600 s ago is 3.5 hours old and usable, while at 14400 s it is
  // exactly 4 and no longer passes.
  const double hours = (engine::Time::utcNow() - loadTime) / 3600;
  Vantor::Instance()->log("IsOpenAdAvailable Values: " + Decimal(hours));
  return services::Services().max().IsReady(kAppOpen, v.ApplovinOpenAdID) && hours < kExpiryHours;
}

engine::Routine MaxOpenAds::ShowAfterDelay() {
  co_await engine::WaitForSecondsRealtime{0.2f};
  Vantor& v = *Vantor::Instance();
  // Sent before the readiness check, so a request is reported even when nothing can be shown.
  Report(Status::AdRequest);
  services::MaxClient& max = services::Services().max();
  // Readiness is asked again because the ad may have gone during the delay since showOpenAds
  // checked it.
  if (!max.IsReady(kAppOpen, v.ApplovinOpenAdID)) {
    v.log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
    v.restoreBannersAfterOpenAd();  // nothing shows: the banners hidden for it come back
    co_return;
  }
  // The backdrop stays up until closeShownAd or failShownAd raises OpenAdDismissed and the next
  // pass over the flags removes it.
  if (engine::SceneObject* bg = v.OpenAdBG.get()) bg->SetActive(true);
  isShowingOpenAd = true;  // until the ad reports its close or failure: a second show waits
  max.Show(kAppOpen, v.ApplovinOpenAdID);
}

// closeShownAd logs the first line for a launch ad and the second for others.
void MaxOpenAds::onHidden() {
  closeShownAd(*Vantor::Instance(), "Setting LAST at HandleAdDidDismissFullScreenContent if ",
               "Setting LAST at HandleAdDidDismissFullScreenContent else ");
}

void MaxOpenAds::onRevenuePaid(const services::AdInfo& info) {
  PaidImpression::LogMaxAdImpression(info);
  PaidImpression::HandOffRevenue(info, Format::OpenAd);
  Report(Status::AdPaid, &info);
}


}  // namespace sdk
