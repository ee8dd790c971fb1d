/*
 * Loads, holds and shows the app-open ad, and starts the ad SDKs at launch. startUp either waits
 * for a launch ad or goes straight on to the menu. The AdMob init callbacks raise a flag that
 * OnFrame later turns into load calls for the other formats. onLoaded stores the ad and either
 * ends the splash wait to show it or keeps it for a later resume; ShowAfterDelay shows the stored
 * ad and onClosed drops it. These steps work together through the member flags, loadTime and
 * appOpenAd, so the order in which flags are set matters.
 */
#include "sdk/AdmobOpenAds.h"


#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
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
// An ad must be younger than this to count as available.
constexpr double kExpiryHours = 4;
using Known = engine::SingleInstance<AdmobOpenAds>;

std::string Name(Placeholders p) { return std::string(PlaceholderName(p)); }
void Report(Status s, const services::AdValue* value = nullptr) {
  FirebaseManager::Instance().logAdmobData(s, Format::OpenAd, Name(Vantor::Instance()->Placeholder_OpenAd), value);
}
}  // namespace

AdmobOpenAds* AdmobOpenAds::Instance() {
  return Known::GetOrFind();
}

void AdmobOpenAds::OnCreated() {
  Known::SetIfNone(*this);
  // Gives the age calculation a defined start before the first ad has loaded.
  loadTime = engine::Time::utcNow();
}

void AdmobOpenAds::OnFrame() {
  Vantor* vp = Vantor::Instance();
  // Without Vantor the frame is skipped and raised flags stay raised, so their loads go out once
  // it exists.
  if (!vp) return;
  Vantor& v = *vp;
  engine::Engine& engine = engine::Engine::Get();
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  if (AdmobSDKInnit) {
    // Lowered before the loads are sent, so they go out once for each initialisation and not on
    // every frame.
    AdmobSDKInnit = false;
    v.log("Admob Inited Calling LoadAds.");
    const std::string rv = Name(v.Placeholder_RV);
    FirebaseManager& fm = FirebaseManager::Instance();
    if (reader.areInterAdmob)
      if (auto* inter = engine.FindObjectOfType<InterestitialsManager>(true)) {
        inter->loadAdmobInterAd();
        fm.logAdmobData(Status::AdRequest, Format::Interestitial, rv, nullptr);
      }
    const Placeholder* r = reader.getPlceHolderObj(std::string("RVInters"));
    // The record is missing when the pointer is null, so that is tested first; the format must
    // then be both enabled and set to network 2.
    if (r && r->RVInter.Enabled && r->RVInter.Network == 2) {
      v.enabelRVInterAds();
      if (auto* rvInter = engine.FindObjectOfType<AdmobRVInter>(true)) {
        rvInter->loadAdmobRVInter();
        fm.logAdmobData(Status::AdRequest, Format::RewardedInterestitial, rv, nullptr);
      }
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
    if (auto* inter = engine.FindObjectOfType<InterestitialsManager>(true)) inter->loadMaxAd();
    if (reader.areRewardedMax) {
      FirebaseManager::Instance().logMaxAdData(Status::AdRequest, Format::RewardedVideo, Name(v.Placeholder_RV), nullptr);
      services::Services().max().Load(services::MaxFormat::Rewarded, v.ApplovoinRewardedVideoUnitID);
    }
  }
  // Runs on each frame that has a Vantor, whether or not an SDK has just come up.
  HandleStartUpFlags(v);
}

void AdmobOpenAds::startUp() {
  Vantor& v = *Vantor::Instance();
  services::AdmobClient& admob = services::Services().admob();
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  if (v.shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) {
    // The wait starts before Initialize, because the callback may raise the flag that stops it.
    // Max is not started on this path until onAdmobInitialized.
    startSceneWaitCoroutine();
    admob.Initialize(OnMainThread(this, [](AdmobOpenAds& c) { c.onAdmobInitialized(); }));
    return;
  }
  if (reader.areBannerMax || reader.areInterMax || reader.areRewardedMax) startMax(v);
  admob.SetRaiseAdEventsOnMainThread(true);
  admob.Initialize(OnMainThread(this, [](AdmobOpenAds& c) { c.AdmobSDKInnit = true; }));
  // Marks the launch ad as done, so onLoaded keeps the ad requested by the next line for a resume
  // and does not show it on the splash.
  openAdIsShownOnceOnStart = true;
  flg_LoadOpenAd = true;
  StartRoutine(LoadMenuAfterDelay());
  v.log("Not waiting for OpenAds, Directly Loading Menu.");
}

// Continues the launch path of startUp. With ShowOnLaunch off, it ends the splash wait and
// requests an ad to hold; with it on, it requests an ad only if none is available yet.
void AdmobOpenAds::onAdmobInitialized() {
  Vantor& v = *Vantor::Instance();
  services::Services().admob().SetRaiseAdEventsOnMainThread(true);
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
    flg_temp = true;
    v.log("Call sent to load OpenAds.");
  }
  v.log("Admob SDK Initted.");
  // Left for OnFrame, which sends the loads for interstitial, rewarded and rewarded interstitial
  // ads.
  AdmobSDKInnit = true;
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  if (reader.areBannerMax || reader.areInterMax || reader.areRewardedMax) {
    v.log("Inters or Rewarded are Max, Initing Max.");
    startMax(v);
  } else {
    v.log("Inters & RV from Admob.");
  }
}

void AdmobOpenAds::LoadOpenAds() {
  Vantor& v = *Vantor::Instance();
  adRequest = {};
  // The answer arrives in onLoaded: an ad, or null with the reason.
  services::Services().admob().Load(
      services::AdmobFormat::AppOpen, v.AdmobOpenAdID,
      OnMainThread(this, [](AdmobOpenAds& c, std::shared_ptr<services::AdmobFullScreenAd> ad, std::string error) {
        c.onLoaded(std::move(ad), error);
      }));
  v.log("Loading OpenAds!");
}

void AdmobOpenAds::onLoaded(std::shared_ptr<services::AdmobFullScreenAd> ad, const std::string& error) {
  Vantor& v = *Vantor::Instance();
  if (!ad) {
    v.log("Failed to load the open ad. (reason: {0}) " + error);
    // A failed load must end the splash wait too, or the splash would go on waiting for an ad that
    // is not coming. An ad already held is kept.
    flg_temp = false;
    if (InSplash()) flg_stopSceneWaitCoroutines = true;
    return;
  }
  engine::Log::Info("Admob App open ad loaded with response : " + ad->ResponseInfo());
  // The ad being replaced is destroyed first, so just one is held at a time.
  if (appOpenAd) appOpenAd->Destroy();
  appOpenAd = ad;
  auto& e = ad->events;
  e.paid = OnMainThread(this, [](AdmobOpenAds&, services::AdValue value) {
    PaidImpression::HandOffRevenue(value, Format::OpenAd);
    Report(Status::AdPaid, &value);
  });
  e.impressionRecorded = OnMainThread(this, [](AdmobOpenAds&) { engine::Log::Info("App open ad recorded an impression."); });
  e.clicked = OnMainThread(this, [](AdmobOpenAds&) {
    engine::Log::Info("App open ad was clicked.");
    Report(Status::AdClick);
  });
  e.opened = OnMainThread(this, [](AdmobOpenAds& c) {
    c.isShowingOpenAd = true;
    Vantor::Instance()->log("Displayed app open ad");
  });
  e.closed = OnMainThread(this, [](AdmobOpenAds& c) { c.onClosed(); });
  e.failedToShow = OnMainThread(this, [](AdmobOpenAds& c, std::string message) { c.failShownAd(message); });
  // The ad's age counts from its arrival, not from the request.
  loadTime = engine::Time::utcNow();
  // The launch ad is shown only while the splash is up and only once; setting
  // openAdIsShownOnceOnStart sends later loads to the other branch.
  if (InSplash() && !openAdIsShownOnceOnStart) {
    flg_stopSceneWaitCoroutines = true;
    openAdIsShownOnceOnStart = true;
    flg_showOpenAd = true;
  } else {
    flg_temp = false;  // held for a resume, not the launch ad
  }
}

bool AdmobOpenAds::IsOpenAdAvailable() {
  Vantor& v = *Vantor::Instance();
  // Time stamps are in seconds: 9000 of them give 2.5 hours, which passes, while 14400 give
  // exactly 4, which does not.
  const double hours = (engine::Time::utcNow() - loadTime) / 3600;
  v.log("IsOpenAdAvailable Values: " + Decimal(hours));
  v.log(appOpenAd ? "OpenAd is not Null." : "OpenAd is Null.");
  // An ad the network no longer shows (used or expired while held) counts as none.
  return appOpenAd && appOpenAd->CanShowAd() && hours < kExpiryHours;
}

engine::Routine AdmobOpenAds::ShowAfterDelay() {
  co_await engine::WaitForSecondsRealtime{0.2f};
  Vantor& v = *Vantor::Instance();
  Report(Status::AdRequest);
  // Tested after the wait, since the ad may have been used or dropped in the meantime. The request
  // above has been reported even if nothing shows.
  if (!appOpenAd || !appOpenAd->CanShowAd()) {
    v.log("App open ad is not ready yet.");
    v.restoreBannersAfterOpenAd();  // nothing shows: the banners hidden for it come back
    co_return;
  }
  // The background goes up before Show, so it is already in place behind the ad.
  if (engine::SceneObject* bg = v.OpenAdBG.get()) bg->SetActive(true);
  isShowingOpenAd = true;  // until the ad reports its close or failure: a second show waits
  appOpenAd->Show(nullptr);
  v.hideBanner();
}

void AdmobOpenAds::onClosed() {
  // When closeShownAd returns false, the splash flag and the held ad are left alone.
  if (!closeShownAd(*Vantor::Instance())) return;
  if (InSplash()) flg_stopSceneWaitCoroutines = true;
  // A shown ad is used up. With the pointer empty, IsOpenAdAvailable answers false until onLoaded
  // stores another.
  appOpenAd.reset();
}

}  // namespace sdk
