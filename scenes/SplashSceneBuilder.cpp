/*
 * Builds the splash scene: the splash canvas, a privacy panel above it, and an SDK root object
 * with child objects for its services and dialogs. Settings are loaded once, then handed to the
 * Vantor and Vantor_AppsFlyer components. The rate and no-internet dialogs each get a wide and a
 * tall variant, and a component on their inactive parent holds both. The no-internet and privacy
 * buttons are wired with Bind, while the rate dialog's Not Now and close buttons are stored on its
 * manager.
 */
#include "flow/FirstSessionStats.h"
#include "flow/PrivacyPolicyHandler.h"
#include "flow/SplashScene.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilder.h"
#include "sdk/AdmobBanners.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/AdmobRVInter.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/DailyNotification.h"
#include "sdk/EmptyStarModel.h"
#include "sdk/GooglePlayReviewManager.h"
#include "sdk/InterestitialsManager.h"
#include "sdk/MaxBanners.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/NoInternetDialog.h"
#include "sdk/NotificationManager.h"
#include "sdk/RVManager.h"
#include "sdk/RateUSManager.h"
#include "sdk/RateUsOrientationManager.h"
#include "sdk/SetFirebaseDefaults.h"
#include "sdk/Vantor.h"
#include "sdk/VantorSettings.h"
#include "sdk/Vantor_AppsFlyer.h"

namespace scenes {
namespace {

// Shared by the rate and no-internet panels, and slightly see-through at 0.96 alpha; the privacy
// panel has a solid colour of its own.
constexpr engine::Color kDialogBackground{0.08f, 0.1f, 0.16f, 0.96f};

/// Makes an SDK child a canvas of its own above the game's, so its dialog draws on top.
void MakeDialogCanvas(engine::SceneObject& o, int sortingOrder) {
  o.setLayer(5);
  // Callers pass 40 for the rate dialog and 50 for the no-internet dialog, so the latter covers
  // the former, and both lie above the privacy canvas at 10.
  o.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  o.AddComponent<engine::RectTransform>()->Fill();
}

/// One variant of the five-star rating panel; inactive until the orientation picks it.
engine::SceneObject& MakeRatePanel(engine::Scene& scene, engine::SceneObject& container, const std::string& name,
                                   float width, float height) {
  engine::SceneObject& panel = MakeElement(scene, container, name, Centered(0, 0, width, height));
  panel.AddComponent<engine::Image>()->color = kDialogBackground;
  auto* rate = panel.AddComponent<sdk::RateUSManager>();
  rate->parentObj = container;
  MakeText(scene, panel, "RateTitle", Centered(0, height / 2 - 60, width - 40, 60), "Enjoying City Drive?", 34);
  MakeText(scene, panel, "RateBody", Centered(0, height / 2 - 120, width - 40, 50),
           "Tap a star to rate the game.", 24);
  // Leaves 40 units free at each side and splits the rest in five. At width 760 the step is 136,
  // which puts the star centres at -272, -136, 0, 136 and 272 and makes each star 120 wide; at 560
  // it is 96, with stars 80 wide centred from -192 to 192.
  const float step = (width - 80) / 5;
  for (int i = 0; i < 5; ++i) {
    const float x = -2 * step + i * step;
    engine::Button& empty =
        MakeButton(scene, panel, "RateStar" + std::to_string(i + 1), Centered(x, 0, step - 16, step - 16), "");
    empty.object().GetComponent<engine::Image>()->color = {0.3f, 0.3f, 0.34f, 1};
    auto* star = empty.object().AddComponent<sdk::EmptyStarModel>();
    star->manager = rate;
    // Counts from 1 while filledStars counts from 0, so the filled image of star 3 is
    // filledStars[2]. The push order in this loop keeps the two in step.
    star->currentIndex = i + 1;
    engine::Image& filled = MakeImage(scene, empty.object(), "FilledStar" + std::to_string(i + 1), FullScreen(),
                                      {1, 0.8f, 0.1f, 1});
    rate->filledStars.push_back(filled.object());
  }
  engine::Button& lower = MakeButton(scene, panel, "RateNotNowButton", Centered(0, -height / 2 + 60, 260, 70), "Not Now");
  rate->NotNowBtn = lower;
  rate->NotNowButtonTxt = lower.object().GetComponentInChildren<engine::Text>(true);
  engine::Button& close = MakeButton(scene, panel, "RateCloseButton", Centered(width / 2 - 40, height / 2 - 40, 60, 60), "X");
  close.isBackAction = true;
  rate->CloseBtn = close;
  panel.SetActive(false);
  return panel;
}

/// One variant of the no-internet dialog, its buttons bound to the dialog's quit and retry.
void MakeNoInternetPanel(engine::Scene& scene, engine::SceneObject& variant, sdk::NoInternetDialog* dialog,
                         float width, float height) {
  variant.setLayer(5);
  variant.AddComponent<engine::RectTransform>()->Fill();
  // Named after its variant, as in NoInternetDialogLandscapePanel, whereas the texts and buttons
  // below carry the same names in both variants; look those up under their variant, not across the
  // scene.
  engine::SceneObject& panel = MakeElement(scene, variant, variant.name() + "Panel", Centered(0, 0, width, height));
  panel.AddComponent<engine::Image>()->color = kDialogBackground;
  MakeText(scene, panel, "NoInternetTitle", Centered(0, height / 2 - 60, width - 40, 60), "No Internet Connection", 34);
  MakeText(scene, panel, "NoInternetBody", Centered(0, 20, width - 40, 120),
           "City Drive needs an internet connection. Please connect and retry.", 24);
  // The buttons are 220 wide with centres 140 from the middle, so each spans 30 to 250 on its
  // side. That leaves a gap of 60 between them and still fits the narrow variant, whose half width
  // is 280.
  Bind(MakeButton(scene, panel, "NoInternetQuitButton", Centered(-140, -height / 2 + 60, 220, 70), "Quit"), dialog,
       &sdk::NoInternetDialog::quite, "quite");
  Bind(MakeButton(scene, panel, "NoInternetRetryButton", Centered(140, -height / 2 + 60, 220, 70), "Retry"), dialog,
       &sdk::NoInternetDialog::retry, "retry");
}

}  // namespace

// Parents are created before their children because CreateObject takes the parent's transform. The
// Vantor component has to exist before the dialogs are finished, since their references are stored
// on it.
void BuildSplash(engine::Scene& scene) {
  // First, so the defaults exist before any reader of the audio and sensitivity keys wakes.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();
  MakeAudioManager(scene);

  MakeMainCamera(scene, {0, 1, -10});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);

  // The SDK object with its scene objects; its settings are the build's (resources/VantorSettings.json).
  const sdk::VantorSettings settings = sdk::VantorSettings::Load();
  engine::SceneObject& sdkObject = scene.CreateObject("Vantor");
  // Creates a named object under the SDK root. The active state is set before the caller adds
  // components, so those of an inactive child are added to an object that is already off.
  auto child = [&](const char* name, bool active) -> engine::SceneObject& {
    engine::SceneObject& o = scene.CreateObject(name, &sdkObject.transform());
    o.SetActive(active);
    return o;
  };
  engine::SceneObject& byteBrew = child("ByteBrewHelperObj", false);
  byteBrew.AddComponent<sdk::ByteBrewHelper>();
  auto* vantor = sdkObject.AddComponent<sdk::Vantor>();
  // Each setting is passed on by hand, so a new field in VantorSettings is not handed to Vantor
  // until it gets a line here.
  vantor->SplashSceneName = settings.SplashSceneName;
  vantor->MainMenuSceneName = settings.MainMenuSceneName;
  vantor->EnableByteBrew = settings.EnableByteBrew;
  vantor->EnableBannerOnInit = settings.EnableBannerOnInit;
  vantor->isChildDirected = settings.isChildDirected;
  vantor->AdmobOpenAdID = settings.AdmobOpenAdID;
  vantor->AdmobBannerID = settings.AdmobBannerID;
  vantor->AdmobBigBannerID = settings.AdmobBigBannerID;
  vantor->AdmobInterID = settings.AdmobInterID;
  vantor->AdmobRVideoID = settings.AdmobRVideoID;
  vantor->AdmobRVInterID = settings.AdmobRVInterID;
  vantor->ApplovinSDKKey = settings.ApplovinSDKKey;
  vantor->ApplovinOpenAdID = settings.ApplovinOpenAdID;
  vantor->ApplovinBannerUnitID = settings.ApplovinBannerUnitID;
  vantor->ApplovinBigBannerUnitID = settings.ApplovinBigBannerUnitID;
  vantor->ApplovoinInterestitialUnitID = settings.ApplovoinInterestitialUnitID;
  vantor->ApplovoinInterestitialUnitIDWithoutAdmob = settings.ApplovoinInterestitialUnitIDWithoutAdmob;
  vantor->ApplovoinRewardedVideoUnitID = settings.ApplovoinRewardedVideoUnitID;
  vantor->ByteBrewHelperObj = byteBrew;
  vantor->OpenAdBG = child("OpenAdBG", false);
  engine::SceneObject& rateUs = child("RateUsDialog", false);
  MakeDialogCanvas(rateUs, 40);
  auto* rateOrientation = rateUs.AddComponent<sdk::RateUsOrientationManager>();
  rateOrientation->LandscapeDialog = MakeRatePanel(scene, rateUs, "LandscapeDialog", 760, 440);
  rateOrientation->PortraitDialog = MakeRatePanel(scene, rateUs, "PortraitDialog", 560, 520);
  vantor->RateUsDialog = rateUs;
  engine::SceneObject& noInternet = child("NoInternetDialog", false);
  MakeDialogCanvas(noInternet, 50);
  // One dialog component serves both variants, so Quit and Retry on either panel call the same
  // object.
  auto* noInternetDialog = noInternet.AddComponent<sdk::NoInternetDialog>();
  // These variants are not switched off one by one as the rate panels are; while their parent is
  // inactive neither is shown.
  engine::SceneObject& noInternetLandscape = scene.CreateObject("NoInternetDialogLandscape", &noInternet.transform());
  MakeNoInternetPanel(scene, noInternetLandscape, noInternetDialog, 760, 420);
  engine::SceneObject& noInternetPortrait = scene.CreateObject("NoInternetDialogPortrait", &noInternet.transform());
  MakeNoInternetPanel(scene, noInternetPortrait, noInternetDialog, 560, 520);
  noInternetDialog->landscape = noInternetLandscape;
  noInternetDialog->portrait = noInternetPortrait;
  vantor->NoInternetDialog = noInternet;
  child("GooglePlayReviewManager", true).AddComponent<sdk::GooglePlayReviewManager>();
  // The daily reminder replaces what earlier runs scheduled, so it comes before this run's reminders.
  auto* daily = child("DailyNotification", true).AddComponent<sdk::DailyNotification>();
  daily->Hours = 24;
  daily->MessageText = "Your car is waiting. Come back and drive!";
  auto* reminders = child("NotificationManager", true).AddComponent<sdk::NotificationManager>();
  reminders->titles = {"City Drive", "The city misses you", "Ready to ride?"};
  reminders->messages = {"New cars are waiting in the city.", "Your daily drive is ready.",
                         "Jump in and take the streets!"};
  // Kept in a variable because it is used twice: Vantor stores the object itself, and its
  // AdmobRVInter component goes to setManagers below. Unlike the two managers passed with it, it
  // starts inactive.
  engine::SceneObject& rvInter = child("RVInterObj", false);
  vantor->RVInterObj = rvInter;
  // C++ does not fix the order in which these arguments are evaluated, so either manager's object
  // may be created first. Code that needs a set order among them must create them in separate
  // statements beforehand.
  vantor->setManagers(child("InterestitialsManager", true).AddComponent<sdk::InterestitialsManager>(),
                      child("RVManager", true).AddComponent<sdk::RVManager>(),
                      rvInter.AddComponent<sdk::AdmobRVInter>());
  // The AdMob and MAX objects are both added, whichever ad IDs the settings hold, and no reference
  // to them is kept here.
  child("AdmobBanners", true).AddComponent<sdk::AdmobBanners>();
  child("MaxBanners", true).AddComponent<sdk::MaxBanners>();
  child("AdmobOpenAds", true).AddComponent<sdk::AdmobOpenAds>();
  child("MaxOpenAds", true).AddComponent<sdk::MaxOpenAds>();
  child("SetFirebaseDefaults", true).AddComponent<sdk::SetFirebaseDefaults>();
  auto* appsFlyer = child("Vantor_AppsFlyer", true).AddComponent<sdk::Vantor_AppsFlyer>();
  appsFlyer->AppsFlyerDevKey = settings.AppsFlyerDevKey;
  appsFlyer->ItunesID = settings.ItunesID;

  engine::SceneObject& splash = MakeCanvas(scene, "SplashCanvas");
  splash.AddComponent<flow::SplashScene>();
  MakeImage(scene, splash, "Background", FullScreen(), {0.05f, 0.07f, 0.12f, 1});
  MakeText(scene, splash, "Title", Centered(0, 80, 800, 120), "City Drive", 72);

  engine::SceneObject& consentCanvas = MakeCanvas(scene, "PrivacyCanvas", 10);
  engine::SceneObject& panel = MakeElement(scene, consentCanvas, "PrivacyPolicyPanel", FullScreen());
  // Solid: the splash and the loading screen wait under it until it is answered, and their texts would
  // run into its own.
  panel.AddComponent<engine::Image>()->color = {0.02f, 0.03f, 0.05f, 1};
  auto* consent = panel.AddComponent<flow::PrivacyPolicyHandler>();
  consent->url = "https://citydrive.example/privacy";
  MakeText(scene, panel, "PrivacyText", Centered(0, 120, 900, 200),
           "We use your data to show ads and measure how the game is played. Please read and accept our privacy policy to continue.",
           26);
  // At 300 wide and 180 from the middle, the two buttons span 30 to 330 on each side, leaving a
  // gap of 60.
  Bind(MakeButton(scene, panel, "ReadPolicyButton", Centered(-180, -80, 300, 70), "Read Policy"), consent,
       &flow::PrivacyPolicyHandler::ReadPolicy, "ReadPolicy");
  Bind(MakeButton(scene, panel, "AcceptPolicyButton", Centered(180, -80, 300, 70), "Accept"), consent,
       &flow::PrivacyPolicyHandler::AcceptPolicy, "AcceptPolicy");
}

}  // namespace scenes
