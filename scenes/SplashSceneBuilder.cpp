#include "flow/FirstSessionStats.h"
#include "flow/PrivacyPolicyHandler.h"
#include "flow/SplashScene.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilder.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/AdmobRVInter.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/InterestitialsManager.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/RVManager.h"
#include "sdk/SetFirebaseDefaults.h"
#include "sdk/Vantor.h"
#include "sdk/VantorSettings.h"
#include "sdk/Vantor_AppsFlyer.h"

namespace scenes {

void BuildSplash(engine::Scene& scene) {
  // First, so the defaults exist before any reader of the audio and sensitivity keys wakes.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();
  MakeAudioManager(scene);

  MakeMainCamera(scene, {0, 1, -10});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);

  // The SDK object with its scene objects; its settings are the build's (resources/VantorSettings.json).
  const sdk::VantorSettings settings = sdk::VantorSettings::Load();
  engine::SceneObject& sdkObject = scene.CreateObject("Vantor");
  auto child = [&](const char* name, bool active) -> engine::SceneObject& {
    engine::SceneObject& o = scene.CreateObject(name, &sdkObject.transform());
    o.SetActive(active);
    return o;
  };
  engine::SceneObject& byteBrew = child("ByteBrewHelperObj", false);
  byteBrew.AddComponent<sdk::ByteBrewHelper>();
  auto* vantor = sdkObject.AddComponent<sdk::Vantor>();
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
  vantor->RateUsDialog = child("RateUsDialog", false);
  engine::SceneObject& noInternet = child("NoInternetDialog", false);
  scene.CreateObject("NoInternetDialogLandscape", &noInternet.transform());
  scene.CreateObject("NoInternetDialogPortrait", &noInternet.transform());
  vantor->NoInternetDialog = noInternet;
  engine::SceneObject& rvInter = child("RVInterObj", false);
  vantor->RVInterObj = rvInter;
  vantor->setManagers(child("InterestitialsManager", true).AddComponent<sdk::InterestitialsManager>(),
                      child("RVManager", true).AddComponent<sdk::RVManager>(),
                      rvInter.AddComponent<sdk::AdmobRVInter>());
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
  panel.AddComponent<engine::Image>()->color = {0, 0, 0, 0.85f};
  auto* consent = panel.AddComponent<flow::PrivacyPolicyHandler>();
  consent->url = "https://citydrive.example/privacy";
  MakeText(scene, panel, "PrivacyText", Centered(0, 120, 900, 200),
           "We use your data to show ads and measure how the game is played. Please read and accept our privacy policy to continue.",
           26);
  Bind(MakeButton(scene, panel, "ReadPolicyButton", Centered(-180, -80, 300, 70), "Read Policy"), consent,
       &flow::PrivacyPolicyHandler::ReadPolicy, "ReadPolicy");
  Bind(MakeButton(scene, panel, "AcceptPolicyButton", Centered(180, -80, 300, 70), "Accept"), consent,
       &flow::PrivacyPolicyHandler::AcceptPolicy, "AcceptPolicy");
}

}  // namespace scenes
