/*
 * Carries the SDK object from start-up through ad requests, revenue totals, ad breaks, app updates
 * and the review prompt. Consent answers raise an atomic flag, OnFrame turns it into the Firebase
 * start, and StartOpenAdLogic then asks one app-open controller to begin or waits for the privacy
 * policy. Ad requests pass gates such as connectivity and privacy before they reach a manager or
 * banner controller; for banners and app-open ads the placeholder record's Network picks it, 2 for
 * AdMob and other values for MAX. initVantor has to run before full-screen ads and big banners are
 * asked for, while an early simple banner can be kept and replayed. Longer waits run as routines
 * that resume frame by frame.
 */
#include "sdk/Vantor.h"

#include <optional>
#include <sstream>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/AdmobBanners.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/FirebaseManager.h"
#include "sdk/MaxBanners.h"
#include "sdk/GooglePlayReviewManager.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/PlaceholderReader.h"

namespace sdk {
namespace {
using Known = engine::SingleInstance<Vantor>;
constexpr const char* kNotInitialized = "!!!!SDK is not Initialized. Make sure you have called init funtion.!!!";
constexpr const char* kRvNotAvailable = "Rewarded Videos are Not Available. Check your internet connection.";
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
// The stream's default format keeps six significant digits, so 0.1234567 is logged as 0.123457 and
// 2.5 stays 2.5 without padding zeros.
std::string Decimal(double d) {
  std::ostringstream s;
  s << d;
  return s.str();
}
}  // namespace

// A known instance returns at once. Only the path that had to search marks the object as surviving
// scene loads, and a failed search gives null, which callers must expect.
Vantor* Vantor::Instance() {
  if (Vantor* live = Known::Get()) return live;
  Vantor* found = Known::GetOrFind();
  if (found) engine::Scenes().DontDestroyOnLoad(found->object());
  return found;
}

void Vantor::OnCreated() {
  // Called for its effect, not its result: it makes the object survive scene loads from its
  // creation on.
  Instance();
  // canShowInterBecauseOfTimeCheck measures from this moment. Left at 0, the elapsed time would be
  // the whole UTC clock value and the first interstitial would pass any gap.
  lastAdShownTime = engine::Time::utcNow();
  engine::SceneObject* bb = ByteBrewHelperObj.get();
  if (EnableByteBrew && bb && !bb->activeSelf()) {
    bb->SetActive(true);
    log("ByteBrew Enabled from Awake");
    // Hands over a callback that setByteFuntionsForGameLogic kept because there was no helper at
    // that time; the flag records that the hand-over has been made.
    if (byteBrewHelperRemoteFuntion_ && !callByteBrewRemoteOnce_)
      if (ByteBrewHelper* helper = ByteBrewHelper::Instance()) {
        callByteBrewRemoteOnce_ = true;
        helper->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion_);
        log("ByteBrew Remote is Set.");
      }
  } else {
    log("ByteBrew is Disabled from Vantor Prefab. If you intend to use it you must ENABLE it.");
  }
}

// The helper's state decides what happens to the callback: with no helper it is kept for
// OnCreated, with ByteBrew switched off it is dropped with a log line, and otherwise it goes
// straight to the helper.
void Vantor::setByteFuntionsForGameLogic(engine::Action callback) {
  ByteBrewHelper* helper = ByteBrewHelper::Instance();
  if (!helper) {
    byteBrewHelperRemoteFuntion_ = std::move(callback);
    log("ByteBerewHelper Instance Was Null. Will Initialize it Later.");
  } else if (!EnableByteBrew) {
    log("ByteBrew is Used but Disabled from Vantor Prefab. Enable it to avoid major issues.");
  } else {
    helper->setRemoteConfigOnSuccess(std::move(callback));
    callByteBrewRemoteOnce_ = true;
  }
}

// Placeholder records are read first because the session, banner and app-open decisions look them
// up. Consent comes last, since its answer can start Firebase or release the menu and both rely on
// the state set up here.
void Vantor::OnStarted() {
  PlaceholderReader::Instance().getfromFile();
  log("Start Method Called.");
  StartRoutine(LoadSceneForMainMenu());
  SDKStartTime = engine::Time::utcNow();
  // Brings back the total of earlier runs. Starting from 0 instead would make applyLtvUpdate cross
  // and report the same thresholds again in each run.
  previousOnedayAdRevenueCache = engine::Settings().GetFloat("userLevelLTV", 0.f);
  // The listener below reports later loads only, so the scene already on screen is entered by
  // hand.
  currentActiveSceneName = SplashSceneName;
  // The handle is kept because the lambda holds this; OnDisabled uses it to take the listener off
  // again.
  sceneLoadedListener_ = engine::Scenes().sceneLoaded.AddListener(
      this, [this](const std::string& name) { currentActiveSceneName = name; });

  // These assignments replace whatever the fields held before the start, header defaults included:
  // DoubleBannerAds goes from true to false and EnableQualityControl from false to true. A value
  // set earlier through a setter is lost, so such calls belong after this point.
  DoubleBannerAds = false;
  EnableNoInternetCheck = false;
  AdShowingAtTheMoment = false;
  EnableQualityControl = true;
  lastAdShownTime = engine::Time::utcNow();
  adTimerInter = 0;
  enableFirebaseLogs = true;
  AdsSDKInitialized = false;
  BigbannerBeingShown = false;
  UserReviewLevelNo = 3;
  bannerCalledBeforeInit = bannerHideCallSent = bigBannerHideCallSent = bannerBeingShown = false;
  maxWaitToShowOpenAd = 10;
  isTestModeEnabled = false;
  OpenAdCheck_BannerBeingShown = OpenAdCheck_BigBannerBeingShown = false;
  EnableForceUpdate = true;
  SDKInitCallSent = false;

  engine::StoredSettings& store = engine::Settings();
  // With nothing stored, the field's 0 is the default and the first run becomes session 1; a
  // stored 4 becomes 5. The StartFromSession and LaunchOpenAdSessionNumber gates compare against
  // this raised number.
  SDKsessionNumber = store.GetInt("SDKsessionNumber", SDKsessionNumber) + 1;
  store.SetInt("SDKsessionNumber", SDKsessionNumber);
  log("User Session No is " + std::to_string(SDKsessionNumber));
  startConsent();
}

// Two steps follow each other: refresh the consent information, then show the form if one is
// required. An error in either step still goes on to Firebase. An error-free answer goes on only
// if ads may be requested; otherwise the menu is released and Firebase is not asked for here.
void Vantor::startConsent() {
  // The answers may come after this object is gone: they act only while it lives.
  engine::Ref<Vantor> self;
  self = this;
  services::ConsentClient& consent = services::Services().consent();
  consent.Update(isChildDirected, [self, &consent](const std::string& error) {
    Vantor* v = self.get();
    if (!v) return;
    if (!error.empty()) {
      v->log("Error in OnConsentInfoUpdated " + error);
      v->StartFirebaseInitializations();
      return;
    }
    consent.LoadAndShowConsentFormIfRequired([self, &consent](const std::string& formError) {
      // Resolved again, because the object may have gone between the first answer and the end of
      // the form.
      Vantor* v = self.get();
      if (!v) return;
      if (!formError.empty()) {
        engine::Log::Error(formError);
        v->StartFirebaseInitializations();
      } else if (consent.CanRequestAds()) {
        v->StartFirebaseInitializations();
      } else {
        // No ads in this run, but the player must still reach the menu.
        v->log("Consent does not allow ad requests: starting without ads.");
        v->setMainmenuScene();
      }
    });
  });
}

// Requests raised on other threads or by late callbacks are carried out here, on the frame.
// exchange(false) reads and clears a flag in one step, so a request raised at the same moment is
// either served now or stays set for the next frame, and is not wiped unseen.
void Vantor::OnFrame() {
  if (StartFirebaseInitialization.exchange(false)) FirebaseManager::Instance().InitializeFirebase();
  // The stored answer is polled only while a start is pending. Clearing the pending flag first
  // makes the postponed start request go out once.
  if (networksWaitForPrivacy_ && privacyAccepted()) {
    networksWaitForPrivacy_ = false;
    log("Privacy Policy Accepted. Starting Ad Networks.");
    raiseOpenAdStartRequest();
  }
  if (flg_openGoogleReviewDialog.exchange(false))
    if (GooglePlayReviewManager* review = GooglePlayReviewManager::Instance()) review->ShowRateUsDialog();
  // Impressions are applied one at a time rather than as a sum, so a threshold event carries the
  // format of the impression that crossed it.
  ltvQueue_.DrainInto(ltvDrained_);
  for (const RevenueQueue::Impression& i : ltvDrained_) applyLtvUpdate(i.value, i.format);
}

// Zero doubles as "no listener", so a second disable removes nothing.
void Vantor::OnDisabled() {
  if (sceneLoadedListener_) engine::Scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
}

void Vantor::startFirebaseBackupCoroutine() {
  StartRoutine(FirebaseBackupTimer());
  log("startFirebaseBackupCoroutine");
}

// The timer needs no cancelling. If the start has already happened within the five seconds,
// StartOpenAdLogic finds canCallStartUpScene cleared, logs the message and returns.
engine::Routine Vantor::FirebaseBackupTimer() {
  co_await engine::WaitForSeconds{5.f};
  engine::Log::Info("Firebase Not initialized timely, overriding Firebase.");
  StartOpenAdLogic("Call from Timer Logic");
}

// The first caller wins, whether that is Firebase's side or the backup timer; the message only
// tells the log which call was turned away. With the policy already accepted it raises the start
// request and leaves the held menu load as it is.
void Vantor::StartOpenAdLogic(const std::string& msg) {
  FirebaseManager& fm = FirebaseManager::Instance();
  if (!fm.canCallStartUpScene) {
    log("Cannot Call StartOpenAdLogic because of the check.: " + msg);
    return;
  }
  // Cleared before the privacy check, so a postponed start counts as used too. Later calls stop
  // above, and OnFrame finishes the job by calling raiseOpenAdStartRequest directly.
  fm.canCallStartUpScene = false;
  if (!privacyAccepted()) {
    // Starting a network requests ads and sends the advertising identifier: not before the
    // player accepts the privacy policy. The menu does not wait for the networks.
    networksWaitForPrivacy_ = true;
    log("Ad Networks wait for the Privacy Policy.");
    setMainmenuScene();
    return;
  }
  raiseOpenAdStartRequest();
}

// Starts nothing itself: it sets a flag on the chosen controller. A missing "OpenAds" record leads
// to MAX, as does any Network but 2. When the record names AdMob and its controller is absent,
// nothing is raised and MAX does not step in.
void Vantor::raiseOpenAdStartRequest() {
  const Placeholder* openAds = PlaceholderReader::Instance().getPlceHolderObj(std::string("OpenAds"));
  if (openAds && openAds->OpenAd.Network == 2) {
    if (AdmobOpenAds* c = AdmobOpenAds::Instance()) c->CallFromFirebase_StartOpenAdFuntionality = true;
  } else if (MaxOpenAds* c = MaxOpenAds::Instance()) {
    c->CallFromFirebase_StartOpenAdFuntionality = true;
  }
}

// Read from the stored settings at each call, so an acceptance written elsewhere takes effect
// without a notification. A missing entry reads as 0, which means not accepted.
bool Vantor::privacyAccepted() { return engine::Settings().GetInt("PrivacyAccepted", 0) == 1; }

bool Vantor::refusedForPrivacy() {
  if (privacyAccepted()) return false;
  log("No Ads before the Privacy Policy is Accepted.");
  return true;
}

engine::Routine Vantor::LoadSceneForMainMenu() {
  co_await engine::NextFrame{};
  if (!SceneSwitchasyncOperation) {
    SceneSwitchasyncOperation = engine::Scenes().LoadSceneAsync(MainMenuSceneName);
    // Holding the activation keeps the splash scene up until setMainmenuScene releases it. If no
    // operation came back, the field stays null and that method just logs.
    if (SceneSwitchasyncOperation) SceneSwitchasyncOperation->allowSceneActivation = false;
    log("Call sent to load MainMenu");
  } else {
    log("SceneSwitchasyncOperation is Now Null.");
  }
}

// Works on a load that has begun and is not yet done. Before LoadSceneForMainMenu has run, or
// after the switch, a call only writes a log line and is not remembered.
void Vantor::setMainmenuScene() {
  if (SceneSwitchasyncOperation && !SceneSwitchasyncOperation->isDone()) {
    SceneSwitchasyncOperation->allowSceneActivation = true;
    log("Call sent to Show MainMenu ");
  } else {
    log("SceneSwitchasyncOperation is Null ");
  }
}

// With logging off, one notice is written for the life of the object and everything after it is
// dropped.
void Vantor::log(const std::string& message) {
  if (EnableLogs) {
    engine::Log::Info("Vantor: " + message);
  } else if (logOnce_) {
    logOnce_ = false;
    engine::Log::Info("Vantor: All Logs are Disabled");
  }
}

void Vantor::LogException(const std::exception* exception, const std::string& message) {
  if (!message.empty()) log("Exception Helper Message: " + message);
  if (exception) log(std::string("Exception: ") + exception->what());
}

void Vantor::_ShowAndroidToastMessage(const std::string& message) { services::Services().android().ShowToast(message); }

// Null is replaced by the built-in unconfigured managers, so the three pointers can be used
// without a check. Leaving out the third argument therefore also resets a rewarded-interstitial
// manager set before. The managers are not owned here and must outlive their use.
void Vantor::setManagers(InterstitialAdManager* inter, RewardedAdManager* rewarded,
                         RewardedInterstitialAdManager* rewardedInter) {
  interstitials_ = inter ? inter : &unconfigured_;
  rewarded_ = rewarded ? rewarded : &unconfigured_;
  rewardedInter_ = rewardedInter ? rewardedInter : &unconfigured_;
}

// An ad asked for before initVantor ends the application with code 1 instead of failing quietly.
// Callers still return by themselves afterwards.
void Vantor::quitNotInitialized() {
  log(kNotInitialized);
  engine::Application::Quit(kNotInitialized, 1);
}

// The body runs once; later calls return without touching the positions. The banner positions are
// stored first because showBannerAtCurrentPlace, further down, reads them back from the
// controllers. The last parameter is not used.
void Vantor::initVantor(services::AdPosition AdmobBannerPosition, services::BannerPosition bannerPosition, bool) {
  if (runOnce_) return;
  engine::Log::Info("SDK VERSION: " + sdkVersion);
  if (MaxBanners* max = MaxBanners::Instance()) max->CurrentSimpleBannerPosition = bannerPosition;
  if (AdmobBanners* admob = AdmobBanners::Instance()) {
    admob->CurrentSimpleBannerPosition = AdmobBannerPosition;
    admob->CurrentSimpleBannerSize = services::AdSize::Banner();
  }
  if (EnableQualityControl) {
    services::Services().android().CallStatic("QualityControl", "create");
    services::Services().android().CallStatic("QualityControl", "start");
    log("QC Started");
  }
  if (GooglePlayReviewManager* review = GooglePlayReviewManager::Instance()) review->loadData();
  // Besides blocking a second run, this opens the app-open path in OnFocus, which stays shut until
  // now.
  runOnce_ = true;
  FirebaseManager::Instance().logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
  if (!EnableForceUpdate)
    log("App Update is Disabled.");
  else
    startCheckingForAnUpdate();
  SDKInitCallSent = true;
  // Set before the banner replay below: with it still false, ShowBanner could put the request back
  // into bannerCalledBeforeInit when no controller is found.
  AdsSDKInitialized = true;
  if (EnableBannerOnInit || bannerCalledBeforeInit) {
    log("Show Banner Called Before Init.");
    showBannerAtCurrentPlace();
    bannerCalledBeforeInit = false;
    SDKInitSuccessCallback();
  }
  // Read after the replay, so the banner request above still runs with the earlier value. A
  // missing entry counts as off.
  EnableNoInternetCheck = engine::Settings().GetInt("EnableNoInternetCheck", 0) == 1;
  log(std::string("Internet Check Value is ") + TrueFalse(EnableNoInternetCheck));
}

// True means "go on", not "connected": with the check switched off, an offline device also gets
// true and the ad request fails or succeeds further down. False comes only together with the
// dialog and the slowed game. The analytics event is sent once per object, however many requests
// find no network.
bool Vantor::isInternetAvailable() {
  if (engine::Application::internetReachability() != engine::Reachability::NotReachable) {
    log("Network Aavailable.");
    return true;
  }
  if (logNoInternetOnceOnly_) {
    logNoInternetOnceOnly_ = false;
    logEvent("NoInternetConnection");
  }
  if (EnableNoInternetCheck) {
    if (engine::SceneObject* dialog = NoInternetDialog.get()) dialog->SetActive(true);
    // The game slows to a tenth until disableNoInternetDialog runs. Waits on scaled time stretch
    // with it, so a 60-second ad-break period lasts about 600 real seconds.
    engine::Time::setTimeScale(0.1f);
    return false;
  }
  log("Internet Dialog is Disabled.");
  return true;
}

// Sets the scale to 1 rather than to its former value, so a game that runs at another speed has to
// set it again after this.
void Vantor::disableNoInternetDialog() {
  engine::Time::setTimeScale(1.f);
  if (engine::SceneObject* dialog = NoInternetDialog.get()) dialog->SetActive(false);
}

// The gates go from connectivity to initialisation to privacy, and each refusal returns false
// without running onClosed. A standard exception is logged and also becomes false, so it does not
// reach the game. Since connectivity is tested first, an offline call with the check on returns
// before the initialisation test can quit the application.
bool Vantor::ShowInterestitial(Placeholders placeholder, engine::Action onClosed) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show Inter Ads");
      return false;
    }
    Placeholder_Inter = placeholder;
    log("Trying to show ad for " + std::string(PlaceholderName(placeholder)));
    if (!AdsSDKInitialized) {
      quitNotInitialized();
      return false;
    }
    if (refusedForPrivacy()) return false;
    return interstitials_->ShowInterestitial(std::move(onClosed));
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing Inter ") + e.what());
    return false;
  }
}

// Before initialisation or when offline, neither action runs; offline gives just a toast. The
// privacy refusal runs onFailed itself. Game code that waits for one of the actions has to allow
// for these early returns.
void Vantor::showRewardedVideoAds(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed) {
  try {
    Placeholder_RV = placeholder;
    log("Trying to show ad for " + std::string(PlaceholderName(placeholder)));
    if (!SDKInitCallSent) {
      // initVantor sets both flags together, so they differ only if other code writes one of them;
      // in that case the request is dropped without quitting.
      if (!AdsSDKInitialized) quitNotInitialized();
      return;
    }
    if (!isInternetAvailable()) {
      _ShowAndroidToastMessage("Rewarded Videos are Not Available. Check your Internet Connection.");
      return;
    }
    // Refused as when nothing is loaded: the failure action runs and the toast shows.
    if (refusedForPrivacy()) {
      if (onFailed) onFailed();
      _ShowAndroidToastMessage(kRvNotAvailable);
      return;
    }
    // Both actions are moved into the manager, so nothing after this call may use them; only the
    // toast is left to do on a refusal.
    if (!rewarded_->showRewardedVideoAds(std::move(onCompleted), std::move(onFailed)))
      _ShowAndroidToastMessage(kRvNotAvailable);
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing RVs ") + e.what());
  }
}

// The "RVInters" record decides the path after the usual gates. If it is missing or disabled the
// request ends with a log line; Network 2 goes to the rewarded-interstitial manager, and any other
// network is served by an ordinary rewarded video.
void Vantor::showRVInter(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed) {
  try {
    Placeholder_RVInter = placeholder;
    if (!SDKInitCallSent) {
      if (!AdsSDKInitialized) quitNotInitialized();
      return;
    }
    if (!isInternetAvailable()) {
      _ShowAndroidToastMessage(kRvNotAvailable);
      return;
    }
    if (refusedForPrivacy()) {
      if (onFailed) onFailed();
      _ShowAndroidToastMessage(kRvNotAvailable);
      return;
    }
    const Placeholder* r = PlaceholderReader::Instance().getPlceHolderObj(std::string("RVInters"));
    if (!r || !r->RVInter.Enabled) {
      log("Rewarded Inters are Nor Admob or They are Not Enabled.");
      return;
    }
    if (r->RVInter.Network != 2) {
      // The redirected call passes the same gates again and records the placeholder in
      // Placeholder_RV as well.
      showRewardedVideoAds(placeholder, std::move(onCompleted), std::move(onFailed));
      return;
    }
    if (!rewardedInter_->showAdmobRVInter(placeholder, std::move(onCompleted), std::move(onFailed)))
      _ShowAndroidToastMessage("Rewarded Videos are Not Available. Check your Internet Connection.");
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing RV Inter ") + e.what());
  }
}

// Unlike the other show methods, an early call does not quit the application: it can be kept for
// initVantor. The size and AdMob position serve the AdMob branch and bannerPosition the MAX
// branch, so callers pass both sets without knowing the network.
void Vantor::ShowBanner(Placeholders placeholder, services::AdSize AdmobAdsize, services::AdPosition AdmobAdPosition,
                        services::BannerPosition bannerPosition) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show Banner Ads");
      return;
    }
    // Remembered so that showBannerAtCurrentPlace can repeat the request, either from initVantor
    // or after an app-open ad.
    Placeholder_Banner = placeholder;
    if (!isInternetAvailable() || refusedForPrivacy()) return;
    const Placeholder* b = PlaceholderReader::Instance().getPlceHolderObj(std::string("BannerAds"));
    if (!b) {
      log("Banners Json Object is Null. Check JSON");
      return;
    }
    if (!b->SimpleBanner.Enabled) {
      log("Banners are Disabled from Json");
      return;
    }
    // The first allowed session is the number itself: with StartFromSession 3, sessions 1 and 2
    // are refused and session 3 shows. The log prints required/current, such as 3/2.
    if (SDKsessionNumber < b->SimpleBanner.StartFromSession) {
      log("Banners Cannot be Shown Due to Session Number." + std::to_string(b->SimpleBanner.StartFromSession) + "/" +
          std::to_string(SDKsessionNumber));
      return;
    }
    // A controller that is found ends the method with its return, so the code after the branches
    // is reached only when the chosen network has none. The other network is not tried instead.
    if (b->SimpleBanner.Network == 2) {
      if (AdmobBanners* c = AdmobBanners::Instance()) {
        c->ShowBanner(AdmobAdsize, AdmobAdPosition, b->SimpleBanner.Expandable, b->SimpleBanner.Adaptive);
        return;
      }
    } else if (MaxBanners* c = MaxBanners::Instance()) {
      c->ShowBanner(bannerPosition, b->SimpleBanner.Adaptive);
      return;
    }
    // No controller of that network in the scene: the request waits for initVantor, as the facade promises.
    if (!AdsSDKInitialized) bannerCalledBeforeInit = true;
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing Banner ") + e.what());
  }
}

// An early request is not kept here as a simple banner's is: before initVantor it quits the
// application. The rest follows ShowBanner, with the "Mrect" record and its own session gate.
void Vantor::showBigBanner(Placeholders placeholder, services::AdPosition AdmobAdPosition,
                           services::BannerPosition bannerPosition) {
  try {
    if (!isInternetAvailable()) {
      log("No Internet to Show MRect Banner Ads");
      return;
    }
    Placeholder_BigBanner = placeholder;
    if (!AdsSDKInitialized) {
      quitNotInitialized();
      return;
    }
    if (refusedForPrivacy()) return;
    const Placeholder* b = PlaceholderReader::Instance().getPlceHolderObj(std::string("Mrect"));
    if (!b) {
      log("MedRect Json Object is Null. Check JSON");
      return;
    }
    if (!b->MedRect.Enabled) {
      log("MedRect are Disabled from Json");
      return;
    }
    if (SDKsessionNumber < b->MedRect.StartFromSession) {
      log("MedRect Cannot be Shown Due to Session Number.");
      return;
    }
    if (b->MedRect.Network == 2) {
      if (AdmobBanners* c = AdmobBanners::Instance()) c->showBigBanner(AdmobAdPosition);
    } else if (MaxBanners* c = MaxBanners::Instance()) {
      c->showBigBanner(bannerPosition);
    }
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing BigBanner ") + e.what());
  }
}

// Both networks are told to hide, so the caller need not know which one showed the banner.
void Vantor::hideBanner() {
  if (AdmobBanners* c = AdmobBanners::Instance()) c->hideBanner();
  if (MaxBanners* c = MaxBanners::Instance()) c->hideBanner();
}

void Vantor::hideBigBanner() {
  if (AdmobBanners* c = AdmobBanners::Instance()) c->hideBigBanner();
  if (MaxBanners* c = MaxBanners::Instance()) c->hideBigBanner();
}

// The fallback values merely fill the arguments: ShowBanner uses a network's size and position
// only when that network's controller exists, and then the real values were taken from it.
void Vantor::showBannerAtCurrentPlace() {
  const AdmobBanners* admob = AdmobBanners::Instance();
  const MaxBanners* max = MaxBanners::Instance();
  ShowBanner(Placeholder_Banner, admob ? admob->CurrentSimpleBannerSize : services::AdSize::Banner(),
             admob ? admob->CurrentSimpleBannerPosition : services::AdPosition::Top,
             max ? max->CurrentSimpleBannerPosition : services::BannerPosition::TopCenter);
}

// Only banners on screen are marked, so the restore does not bring up one the game had hidden. A
// second call while they are down leaves the marks in place.
void Vantor::hideBannersForOpenAd() {
  if (bannerBeingShown) {
    OpenAdCheck_BannerBeingShown = true;
    hideBanner();
  }
  if (BigbannerBeingShown) {
    OpenAdCheck_BigBannerBeingShown = true;
    hideBigBanner();
  }
}

bool Vantor::isOpenAdUnderWay() const {
  const AdmobOpenAds* admob = AdmobOpenAds::Instance();
  const MaxOpenAds* max = MaxOpenAds::Instance();
  return (admob && admob->isOpenAdUnderWay()) || (max && max->isOpenAdUnderWay());
}

// Each mark is cleared before its show call, so one app-open ad leads to at most one restore. The
// banners return through the normal show methods and can still be refused by their gates.
void Vantor::restoreBannersAfterOpenAd() {
  if (OpenAdCheck_BannerBeingShown) {
    OpenAdCheck_BannerBeingShown = false;
    showBannerAtCurrentPlace();
  }
  if (OpenAdCheck_BigBannerBeingShown) {
    OpenAdCheck_BigBannerBeingShown = false;
    const AdmobBanners* admob = AdmobBanners::Instance();
    const MaxBanners* max = MaxBanners::Instance();
    showBigBanner(Placeholder_BigBanner, admob ? admob->CurrentBigBannerPosition : services::AdPosition::BottomLeft,
                  max ? max->CurrentBigBannerPosition : services::BannerPosition::BottomLeft);
  }
}

// A missing record counts as a refusal. With LaunchOpenAdSessionNumber 2, session 1 gets no launch
// ad and session 2 does.
bool Vantor::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() {
  const Placeholder* o = PlaceholderReader::Instance().getPlceHolderObj(std::string("OpenAds"));
  if (o && SDKsessionNumber >= o->OpenAd.LaunchOpenAdSessionNumber) {
    log("Session Check Matched for OpenAds. Should Show OpenAds.");
    return true;
  }
  log("OpenAds are Disabled because of Session Numbers.");
  return false;
}

// isChildDirected feeds both the age flag and the do-not-sell flag, so these two agree in what MAX
// receives.
services::MaxSdkSettings Vantor::maxSdkSettings() const {
  return {.sdkKey = ApplovinSDKKey,
          .userId = "USER_ID",
          .hasUserConsent = true,
          .isAgeRestrictedUser = isChildDirected,
          .doNotSell = isChildDirected};
}

void Vantor::showMaxDebugger() {
  services::MaxClient& max = services::Services().max();
  if (isTestModeEnabled)
    max.ShowMediationDebugger();
  else
    max.SetCreativeDebuggerEnabled(false);
}

// The managers ask for a load when nothing is ready: not before the privacy policy is accepted.
bool Vantor::isRewardedVideoAvailable(Placeholders placeholder) {
  return privacyAccepted() && rewarded_->isRewardedVideoAdAvailable(placeholder);
}
bool Vantor::isInterestitialAvailable(Placeholders placeholder) {
  return privacyAccepted() && interstitials_->isInterestitialReadyToShow(placeholder);
}
bool Vantor::isRewardedInterestitialAvailble() {
  return privacyAccepted() && rewardedInter_->isRewardedIntertitialAvailable();
}

bool Vantor::getShowMultipleOpenAds() {
  const Placeholder* o = PlaceholderReader::Instance().getPlceHolderObj(std::string("OpenAds"));
  if (!o) {
    log("OpenAd Json Object is Null. Check JSON");
    return false;
  }
  if (o->OpenAd.ShowOnResume) return true;
  log("OpenAds are Disabled on Resume from Json");
  return false;
}

bool Vantor::canShowInterBecauseOfTimeCheck() {
  const double elapsed = engine::Time::utcNow() - lastAdShownTime;
  const bool ok = elapsed > adTimerInter;
  log("LastAdShow Time: " + Decimal(elapsed) + "/" + std::to_string(adTimerInter) + " So Returning: " + TrueFalse(ok));
  return ok;
}

// The pause has no time limit of its own. It needs a later
// enableOpenAdsWhichWereTemporarilyPaused, whose timer clears the flag.
void Vantor::pauseOpenAdsTemporarily() {
  pauseOpenAds = true;
  log("Temporary OpenAds Paused Enabled");
}

void Vantor::enableOpenAdsWhichWereTemporarilyPaused() {
  log("Call sent to Enable Temporary OpenAds Paused");
  // An older timer is stopped so that the 15 seconds count from the latest call: calls at 0 and 10
  // seconds lift the pause at 25, not at 15.
  StopRoutine(liftRoutine_);
  liftRoutine_ = StartRoutine(LiftOpenAdPause());
}

engine::Routine Vantor::LiftOpenAdPause() {
  co_await engine::WaitForSeconds{15.f};
  pauseOpenAds = false;
  // The handle is dropped as the routine ends, so the next enable call does not try to stop a
  // finished one.
  liftRoutine_ = {};
  log("Temporary OpenAds Paused Disabled");
}

void Vantor::OnFocus(bool hasFocus) {
  // Back from a tapped banner's advertiser, however long away: app-open ads wait 15 s more.
  if (hasFocus && isBannerClicked) {
    // Handled before the pauseOpenAds test below, so this very return already skips the app-open
    // ad. The click is used up here, and the next return is treated as an ordinary one.
    isBannerClicked = false;
    pauseOpenAdsTemporarily();
    enableOpenAdsWhichWereTemporarilyPaused();
  }
  if (!hasFocus) {
    AppWentToBackGroundTime = engine::Time::utcNow();
    log("The App is in Bckground");
    return;
  }
  log("The App is No Longer in Bckground");
  // App-open ads on resume need a finished initVantor and no pause; only the pause is logged as
  // the reason.
  if (!runOnce_ || pauseOpenAds) {
    if (pauseOpenAds) log("Cannot Show Open Ads because they are Temporarily Disabled.");
    return;
  }
  if (refusedForPrivacy()) return;
  log("Show OpenAds on State Changed.");
  const Placeholder* o = PlaceholderReader::Instance().getPlceHolderObj(std::string("OpenAds"));
  if (!o)
    log("OpenAds OnResume Json Object is Null. Check JSON");
  else if (!o->OpenAd.ShowOnResume)
    log("OpenAds OnResume are Disabled from Json");
  else if (o->OpenAd.Network == 2) {
    if (AdmobOpenAds* c = AdmobOpenAds::Instance()) c->checkForOpenAdsOnStateChanged(true);
  } else if (MaxOpenAds* c = MaxOpenAds::Instance()) {
    c->checkForOpenAdsOnStateChanged(true);
  }
}

void Vantor::enabelRVInterAds() {
  if (engine::SceneObject* o = RVInterObj.get()) o->SetActive(true);
}

void Vantor::ATTStatusRecieved(int status) {
  if (status != 100) StartFirebaseInitializations();
  log("ByeBrew Initiated...");
}

void Vantor::logEvent(const std::string& name) { FirebaseManager::Instance().logEvent(name); }

void Vantor::logEventWithStringValueParameter(const std::string& name, const std::string& parameterName,
                                              const std::string& value) {
  FirebaseManager::Instance().logEventWithStringValueParameter(name, parameterName, value);
}

void Vantor::logEventWithIntValueParameter(const std::string& name, const std::string& parameterName, int64_t value) {
  FirebaseManager::Instance().logEventWithIntValueParameter(name, parameterName, value);
}

void Vantor::updateUserLevelLTV(double value, const std::string& format) { ltvQueue_.Push(value, format); }

// A threshold is reported when the total passes from below it to it or above. With a threshold of
// 0.10, a total of 0.08 plus 0.05 gives 0.13 and logs; the next impression starts from 0.13 and
// does not. One large impression can cross several thresholds and logs an event for each.
void Vantor::applyLtvUpdate(double added, const std::string& format) {
  const double previous = previousOnedayAdRevenueCache;
  userLevelLTV = previous + added;
  // Saved at each impression, so the total survives a sudden end of the app. The stored copy is
  // narrowed to float, while this run goes on with the double.
  engine::Settings().SetFloat("userLevelLTV", static_cast<float>(userLevelLTV));
  FirebaseManager& fm = FirebaseManager::Instance();
  const std::pair<double, const char*> thresholds[] = {{fm.LtvDay1Top50, "AdLTV_OneDay_Top50Percent"},
                                                       {fm.LtvDay1Top40, "AdLTV_OneDay_Top40Percent"},
                                                       {fm.LtvDay1Top30, "AdLTV_OneDay_Top30Percent"},
                                                       {fm.LtvDay1Top20, "AdLTV_OneDay_Top20Percent"},
                                                       {fm.LtvDay1Top10, "AdLTV_OneDay_Top10Percent"}};
  for (const auto& [t, name] : thresholds) {
    if (!(previous < t && userLevelLTV >= t)) continue;
    thresholdEventName = name;
    if (fm.isFirebaseOkToUse()) {
      services::Services().analytics().LogEvent(
          name, std::vector<engine::AnalyticsParam>{{"value", userLevelLTV}, {"Format", format}});
      log("LTV Logged: " + Decimal(userLevelLTV) + ": With Event: : " + name);
    } else {
      log("Firebase not Working.");
    }
  }
  log("*** " + Decimal(previous) + " : " + Decimal(added) + " : " + Decimal(userLevelLTV));
  // Moved on only after the loop, because each threshold has to be compared with the total before
  // this impression.
  previousOnedayAdRevenueCache = userLevelLTV;
}

// With ad breaks disabled the new action is dropped and a timer already running is left alone.
// Otherwise the action is stored before the routine starts, since the routine calls it from the
// field.
void Vantor::setAdBreakCallBack(engine::Action YourAdBreakFuntion, bool runOnlyOnce) {
  if (!EnableAdBreak) {
    log("AdBreak is Disabled..Make sure it is enabled.");
    return;
  }
  adBreakCallBack = std::move(YourAdBreakFuntion);
  // One ad break at a time: a timer left running could no longer be stopped.
  StopRoutine(adBreakTimer_);
  adBreakTimer_ = StartRoutine(AdBreakTimerRoutine(runOnlyOnce));
  log("AdBreak Started");
}

// The first call comes after a full period, not at the start: with 60 it runs at about 60, 120 and
// 180 seconds, or just at 60 when runOnlyOnce is set.
engine::Routine Vantor::AdBreakTimerRoutine(bool runOnlyOnce) {
  for (;;) {
    // Read at each period, so a new remote period applies from the next one on.
    co_await engine::WaitForSeconds{static_cast<float>(AdBreakTimer)};
    adBreakCallBack();
    if (runOnlyOnce) break;
    log("AdBreak Timer Restarted.");
  }
  log("AdBreak Set to Run Only Once.");
}

void Vantor::stopAdBreakLogic() {
  if (adBreakTimer_.running()) {
    StopRoutine(adBreakTimer_);
    log("AdBreak Coroutine Stopped.");
  } else {
    log("AdBreak Coroutine is Null so there is nothing to Stop.");
  }
}

// The client pointer has to be set before the routine starts. CheckForUpdate, StartUpdate and
// CompleteUpdate all use it, each starting the next one when its own step is done.
void Vantor::startCheckingForAnUpdate() {
  appUpdateManager = &services::Services().update();
  StartRoutine(CheckForUpdate());
}

engine::Routine Vantor::CheckForUpdate() {
  // The answer may outlive this object; it writes only into this shared cell.
  struct Answer {
    bool done = false;
    std::string error;
    services::AppUpdateInfo info;
  };
  auto answer = std::make_shared<Answer>();
  appUpdateManager->GetAppUpdateInfo([answer](const std::string& error, const services::AppUpdateInfo& info) {
    *answer = {true, error, info};
  });
  while (!answer->done) co_await engine::NextFrame{};
  if (!answer->error.empty()) {
    log("App Update Check Failed with Error: " + answer->error);
    co_return;
  }
  // Kept in the field because StartUpdate passes it on after this routine has ended.
  appUpdateInfoResult = answer->info;
  if (!appUpdateInfoResult.updateAvailable) {
    // Starting an update that does not exist would only pause app-open ads for nothing.
    log("App Update Check is Successful. No Update Available.");
    co_return;
  }
  // A flexible update downloads while the game goes on, which is why a separate completion step
  // follows. Google Play is not allowed to delete asset packs to make room.
  appUpdateOptions = services::AppUpdateOptions{.flexible = true, .allowAssetPackDeletion = false};
  // The number of days is optional; when Google Play gives none, the log shows an empty place
  // instead of a number.
  const auto& staleness = appUpdateInfoResult.clientVersionStalenessDays;
  log("App Update Check is Successful.Starting Update Logic with Staneless Days: " +
      (staleness ? std::to_string(*staleness) : std::string()) +
      " and Priroty: " + std::to_string(appUpdateInfoResult.updatePriority));
  StartRoutine(StartUpdate());
}

// App-open ads stay paused for the whole download, and CompleteUpdate begins lifting the pause.
// The shared pointer keeps the request alive while this routine polls it once per frame.
engine::Routine Vantor::StartUpdate() {
  std::shared_ptr<const services::AppUpdateRequest> request =
      appUpdateManager->StartUpdate(appUpdateInfoResult, appUpdateOptions);
  log("App Update Started.");
  pauseOpenAdsTemporarily();
  while (!request->isDone) co_await engine::NextFrame{};
  log("App Update Finished.");
  StartRoutine(CompleteUpdate());
}

engine::Routine Vantor::CompleteUpdate() {
  // Started before the completion call, so the 15-second lift does not depend on an answer
  // arriving.
  enableOpenAdsWhichWereTemporarilyPaused();
  // The optional tells "no answer yet" from an empty error text, and the shared cell stays valid
  // even if the answer comes after this routine is gone. A successful completion restarts the app,
  // so an answer that arrives is logged as a failure.
  auto error = std::make_shared<std::optional<std::string>>();
  appUpdateManager->CompleteUpdate([error](const std::string& e) { *error = e; });
  while (!error->has_value()) co_await engine::NextFrame{};
  log("Update Failed with Error: " + **error);
}

// True means that every gate passed and the prompt was tried, not that the player saw or sent a
// review. The gates are an enabled review system, no stored review and the right level.
bool Vantor::ShowRateUsDialog(int currentGameLevel) {
  GooglePlayReviewManager* review = GooglePlayReviewManager::Instance();
  if (!review || !EnableInAppReview) {
    log("Review System is Disabled.");
    return false;
  }
  log("Review System is Enabled. Starting Review Logic.");
  if (engine::Settings().GetInt("userhasreviewed", 0) != 0) {
    log("Cannot Show Review, Already done by User.");
    return false;
  }
  // The level must match exactly: with UserReviewLevelNo at 3, a call with 4 is refused, so the
  // game has to call this at level 3 itself.
  if (currentGameLevel != UserReviewLevelNo) {
    log("Level Not Matched.Rating Dialog will not be shown." + std::to_string(currentGameLevel) + "/" +
        std::to_string(UserReviewLevelNo));
    return false;
  }
  log("Level Matched.Trying to Show Rating Dialog");
  // The bypass goes straight to the Google Play flow; otherwise the game's own dialog object is
  // opened, if one is assigned.
  if (byPassCutomRateUsDialog)
    review->ShowRateUsDialog();
  else if (engine::SceneObject* dialog = RateUsDialog.get())
    dialog->SetActive(true);
  return true;
}

// Any value but 0 makes ShowRateUsDialog refuse from then on, in later runs too; writing 0 allows
// the prompt again.
void Vantor::setUserReviewValue(int value) { engine::Settings().SetInt("userhasreviewed", value); }

}  // namespace sdk
