#include "flow/FailScreen.h"
#include "flow/FirstSessionStats.h"
#include "flow/RemoveToast.h"
#include "flow/SettingsController.h"
#include "flow/UIManager.h"
#include "platform/engine/Light.h"
#include "scenes/CityBuilder.h"
#include "scenes/CityLayout.h"
#include "scenes/GameDistrict.h"
#include "scenes/GameplayCameraLink.h"
#include "scenes/LoadingScreenTemplate.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/Playground.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

using Panel = engine::Ref<engine::SceneObject>;


void BindPanel(engine::Button& b, flow::UIManager* ui, void (flow::UIManager::*m)(Panel), engine::SceneObject& panel,
               const std::string& methodName) {
  b.onClick.AddListener(ui, m, Panel(panel), methodName, panel.name());
}

engine::SceneObject& MakePausePanel(engine::Scene& scene, engine::SceneObject& canvas, flow::UIManager* ui,
                                    const std::string& name, const std::string& suffix) {
  engine::SceneObject& panel = MakePanel(scene, canvas, name, {0, 0, 0, 0.7f}, false);
  MakeText(scene, panel, name + "Title", Centered(0, 200, 600, 80), "Paused", 48);
  engine::Button& resume = MakeButton(scene, panel, "ResumeButton" + suffix, Centered(0, 60, 320, 70), "Resume");
  resume.isBackAction = true;
  BindPanel(resume, ui, &flow::UIManager::Resume, panel, "Resume");
  Bind(MakeButton(scene, panel, "RestartButton" + suffix, Centered(0, -30, 320, 70), "Restart"), ui,
       &flow::UIManager::Restart, "Restart");
  Bind(MakeButton(scene, panel, "HomeButton" + suffix, Centered(0, -120, 320, 70), "Home"), ui,
       &flow::UIManager::BackFromGame, "BackFromGame");
  return panel;
}

}  // namespace

void BuildGame(engine::Scene& scene) {
  // A run started here, past the splash, stores the first session's settings as the splash would.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();
  const CitySpots city = BuildCity(scene, kGameCitySeed);
  engine::Transform& start = *city.initialPosition;
  engine::SceneObject& camera = MakeMainCamera(scene, start.TransformPoint({0, 3, -10}));
  camera.transform().LookAt(start.position());
  BuildOnFootPlayground(scene, CityLayout::kYardOrigin);
  BuildGameDistrict(scene, CityLayout::kYardOrigin);
  engine::SceneObject& player =
      MakePlayer(scene, start.position(), {{0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}});
  player.transform().setRotation(start.rotation());
  AddThirdPersonCamera(camera, player.transform());
  engine::Light* sun = nullptr;
  for (engine::SceneObject* o : scene.roots())
    if (o->name() == "Directional Light") sun = o->GetComponent<engine::Light>();
  if (sun) sun->shadows = engine::Light::Shadows::Hard;

  engine::SceneObject& canvas = MakeCanvas(scene, "HUDCanvas");
  auto* ui = canvas.AddComponent<flow::UIManager>();
  ui->mainCanvas = canvas;
  ui->shadowLight = sun;
  ui->loadingScreen = LoadingScreenTemplate();
  ui->timeDelayForAd = 30;
  ui->loadingDelay = 2.f;
  canvas.AddComponent<GameplayCameraLink>()->hud = ui;

  // The HUD's controls come first: the panels after them draw on top and take the pointer.
  engine::Button& pause = MakeButton(scene, canvas, "PauseButton", At({1, 1}, -60, -50, 90, 60), "II");
  engine::Button& pauseBike = MakeButton(scene, canvas, "PauseButtonBike", At({1, 1}, -60, -50, 90, 60), "II");
  pause.isBackAction = pauseBike.isBackAction = true;
  pauseBike.object().SetActive(false);
  ui->pauseBtnBike = pauseBike.object();

  engine::SceneObject& sliderObject = MakeElement(scene, canvas, "SensitivitySlider", At({0, 1}, 160, -60, 260, 30));
  sliderObject.AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 0.8f};
  auto* slider = sliderObject.AddComponent<engine::Slider>();
  slider->minValue = 1;
  slider->maxValue = 10;
  slider->valueText = MakeText(scene, canvas, "SensitivityValue", At({0, 1}, 330, -60, 70, 40), "", 26);
  // The settings panel's sensitivity, as in the menu: it starts at the stored value and stores each change.
  auto* settings = sliderObject.AddComponent<flow::SettingsController>();
  settings->playsMenuMusic = false;
  settings->sensitivitySlider = slider;
  slider->onValueChanged.AddListener(settings, &flow::SettingsController::OnSensitivityChange, "OnSensitivityChange");
  ui->sensitivitySlider = slider;

  engine::SceneObject& pausePlayer = MakePausePanel(scene, canvas, ui, "PausePanelPlayer", "");
  engine::SceneObject& pauseCar = MakePausePanel(scene, canvas, ui, "PausePanelCar", "Car");
  ui->pausePanelPlayer = pausePlayer;
  ui->pausePanelCar = pauseCar;
  BindPanel(pause, ui, &flow::UIManager::PauseGame, pausePlayer, "PauseGame");
  BindPanel(pauseBike, ui, &flow::UIManager::PauseGame, pauseCar, "PauseGame");

  engine::SceneObject& revive = MakePanel(scene, canvas, "RevivePanel", {0, 0, 0, 0.7f}, false);
  MakeText(scene, revive, "ReviveTitle", Centered(0, 150, 700, 80), "Revive?", 44);
  Bind(MakeButton(scene, revive, "ReviveButton", Centered(0, 20, 360, 70), "Watch ad to revive"), ui,
       &flow::UIManager::ReviveNow, "ReviveNow");
  engine::Button& noThanks = MakeButton(scene, revive, "NoThanksButton", Centered(0, -70, 360, 70), "No thanks");
  noThanks.isBackAction = true;
  Bind(noThanks, ui, &flow::UIManager::NoThanksOfRevive, "NoThanksOfRevive");
  ui->revivePanel = revive;

  engine::Button& skip = MakeButton(scene, canvas, "SkipButton", At({1, 0}, -110, 60, 180, 60), "Skip");
  Bind(skip, ui, &flow::UIManager::SkipCutscene, "SkipCutscene");
  skip.object().SetActive(false);
  ui->skipBtn = skip.object();

  engine::SceneObject& adLoading = MakeElement(scene, canvas, "AdLoading", At({0.5f, 1}, 0, -150, 420, 60));
  adLoading.AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  MakeText(scene, adLoading, "AdLoadingLabel", Centered(-40, 0, 300, 60), "Ad in", 28);
  ui->adTimeCounter = MakeText(scene, adLoading, "AdTimeCounter", Centered(120, 0, 60, 60), "", 28);
  adLoading.SetActive(false);
  ui->adLoading = adLoading;

  engine::SceneObject& fail = MakePanel(scene, canvas, "FailScreen", {0.3f, 0, 0, 0.8f}, false);
  MakeText(scene, fail, "FailTitle", Centered(0, 150, 700, 80), "Mission failed", 44);
  auto* failScreen = fail.AddComponent<flow::FailScreen>();
  Bind(MakeButton(scene, fail, "FailRestartButton", Centered(0, 20, 320, 70), "Restart"), failScreen,
       &flow::FailScreen::Restart, "Restart");
  Bind(MakeButton(scene, fail, "FailHomeButton", Centered(0, -70, 320, 70), "Home"), failScreen,
       &flow::FailScreen::Home, "Home");
  ui->failScreen = fail;

  engine::SceneObject& toast = MakeElement(scene, canvas, "Toast", {{0.5f, 0}, {0.5f, 0}, {0, 120}, {700, 60}});
  toast.AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  MakeText(scene, toast, "ToastText", FullScreen(), "", 24);
  toast.AddComponent<flow::RemoveToast>();
  toast.SetActive(false);

  // Covers last, so they draw over the rest of the HUD.
  LoadingCover restartCover = MakeLoadingCover(scene, canvas, "LoadingPanel");
  ui->LoadingPanel = *restartCover.panel;
  ui->loadingBar = restartCover.bar;
  ui->loadingPercentage = restartCover.percent;
  LoadingCover failCover = MakeLoadingCover(scene, canvas, "FailLoadingPanel");
  failScreen->LoadingPanel = *failCover.panel;
  failScreen->loadingBar = failCover.bar;
  failScreen->loadingPercentage = failCover.percent;
  failScreen->CurrentPlaceholder = sdk::Vantor::Placeholders::LevelFailed;
  failScreen->loadingDelay = 2.f;
  engine::SceneObject& settle = MakePanel(scene, canvas, "LoadingPanel2", {0.05f, 0.07f, 0.12f, 1}, false);
  MakeText(scene, settle, "LoadingPanel2Title", Centered(0, 0, 600, 80), "Loading...", 40);
  ui->LoadingPanel2 = settle;

  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Gameplay, true);
}

}  // namespace scenes
