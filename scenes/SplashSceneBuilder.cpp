#include "flow/FirstSessionStats.h"
#include "flow/PrivacyPolicyHandler.h"
#include "flow/SplashScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilder.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/Vantor.h"

namespace scenes {

void BuildSplash(engine::Scene& scene) {
  // First, so the defaults exist before any reader of the audio and sensitivity keys wakes.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();

  MakeMainCamera(scene, {0, 1, -10});

  engine::SceneObject& sdkObject = scene.CreateObject("Vantor");
  auto* vantor = sdkObject.AddComponent<sdk::Vantor>();
  vantor->SplashSceneName = kSplashScene;
  vantor->MainMenuSceneName = kLoadingScene;
  engine::SceneObject& noInternet = scene.CreateObject("NoInternetDialog", &sdkObject.transform());
  noInternet.SetActive(false);
  vantor->NoInternetDialog = noInternet;
  scene.CreateObject("AdmobOpenAds", &sdkObject.transform()).AddComponent<sdk::AdmobOpenAds>();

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
