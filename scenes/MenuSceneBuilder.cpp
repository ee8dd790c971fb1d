/*
 * Builds the menu scene: main, mode selection and settings panels on one canvas, plus two loading
 * covers. Buttons either call the MenuManager or switch panels directly through small callbacks,
 * while the settings widgets call a SettingsController on the settings panel. The manager is
 * created before the widgets so that their listeners can bind to it, and its references to panels
 * and bars are filled in as those pieces come to exist, most of them at the end.
 */
#include "flow/MenuManager.h"
#include "flow/SettingsController.h"
#include "platform/animation/Animator.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

// `arg` is passed twice: first as the value the method receives on a tap, then as the text that
// goes beside the method's name. The manager must already exist, as the listener binds to it.
engine::Button& Linked(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                       const std::string& label, flow::MenuManager* menu, void (flow::MenuManager::*m)(const std::string&),
                       const char* method, const std::string& arg) {
  engine::Button& b = MakeButton(scene, parent, name, a, label);
  b.onClick.AddListener(menu, m, arg, method, arg);
  return b;
}


// A pair of toggle buttons in one place: the shown one tells the state, tapping it flips it.
void TogglePair(engine::Scene& scene, engine::SceneObject& panel, const std::string& what, float y, bool enabledShown,
                flow::SettingsController* s, void (flow::SettingsController::*enable)(),
                void (flow::SettingsController::*disable)(), engine::Ref<engine::SceneObject>& on,
                engine::Ref<engine::SceneObject>& off, const char* enableName, const char* disableName) {
  MakeText(scene, panel, what + "Label", Centered(-200, y, 300, 60), what, 30);
  // Both buttons take the same rectangle, so only one of them may be active at a time.
  engine::Button& onButton = MakeButton(scene, panel, what + "Enabled", Centered(150, y, 220, 60), "ON");
  engine::Button& offButton = MakeButton(scene, panel, what + "Disabled", Centered(150, y, 220, 60), "OFF");
  // ON lit, OFF dimmed: the state reads at a glance.
  onButton.object().GetComponent<engine::Image>()->color = {0.15f, 0.65f, 0.3f, 1};
  offButton.object().GetComponent<engine::Image>()->color = {0.3f, 0.3f, 0.33f, 1};
  offButton.object().GetComponentInChildren<engine::Text>(true)->color = {0.75f, 0.75f, 0.75f, 1};
  // The button shows the present state, so tapping ON has to call `disable` and tapping OFF
  // `enable`. For Music, which starts with ON showing, the first tap calls DisableMusic.
  Bind(onButton, s, disable, disableName);
  Bind(offButton, s, enable, enableName);
  // Opposite flags leave exactly one of the pair showing at the start; Shadows passes false and so
  // begins with OFF.
  onButton.object().SetActive(enabledShown);
  offButton.object().SetActive(!enabledShown);
  // `on` and `off` refer to the controller's own fields, so these two lines hand it the buttons it
  // may have to show or hide.
  on = onButton.object();
  off = offButton.object();
}

}  // namespace

void BuildMenu(engine::Scene& scene) {
  MakeMainCamera(scene, {0, 2, -10}).transform().LookAt({0, 0, 0});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);
  engine::SceneObject& canvas = MakeCanvas(scene, "MenuCanvas");
  auto* menu = scene.CreateObject("MenuManager").AddComponent<flow::MenuManager>();
  // Both mode buttons call the same LoadNewScene, which takes no argument, so the target is set
  // once on the manager and not per button.
  menu->sceneToLoad = kSelectionScene;
  menu->loadingDelay = 1.f;

  engine::SceneObject& mainMenu = MakePanel(scene, canvas, "MainMenu", {0.05f, 0.08f, 0.14f, 1}, true);
  MakeText(scene, mainMenu, "Title", Centered(0, 250, 900, 120), "City Drive", 72);
  engine::SceneObject& modes = MakePanel(scene, canvas, "ModeSelection", {0.06f, 0.1f, 0.16f, 1}, false);
  engine::SceneObject& settingsPanel = MakePanel(scene, canvas, "SettingsPanel", {0.04f, 0.05f, 0.08f, 1}, false);

  engine::Button& play = MakeButton(scene, mainMenu, "PlayButton", Centered(0, 60, 360, 90), "Play");
  Bind(play, menu, &flow::MenuManager::PlayClickSound, "PlayClickSound");
  play.onClick.AddListener(menu, &flow::MenuManager::SendEvent, std::string("btn_play"), "SendEvent", "btn_play");
  // Swaps the two panels without a manager method. The callback keeps Refs and tests each, so a
  // panel that no longer exists is skipped.
  play.onClick.AddListener(menu, [m = engine::Ref<engine::SceneObject>(mainMenu), s = engine::Ref<engine::SceneObject>(modes)] {
    if (m) m->SetActive(false);
    if (s) s->SetActive(true);
  }, {"OpenModeSelection", ""});
  engine::Button& settings = MakeButton(scene, mainMenu, "SettingsButton", Centered(0, -50, 360, 80), "Settings");
  Bind(settings, menu, &flow::MenuManager::PlayClickSound, "PlayClickSound");
  // Settings opens while the main menu stays active, so closing it only needs to hide this one
  // panel.
  settings.onClick.AddListener(menu, [p = engine::Ref<engine::SceneObject>(settingsPanel)] {
    if (p) p->SetActive(true);
  }, {"OpenSettings", ""});
  Linked(scene, mainMenu, "MoreGamesButton", Centered(-260, -160, 240, 70), "More Games", menu,
         &flow::MenuManager::GameLinks, "GameLinks", "https://citydrive.example/more-games");
  Linked(scene, mainMenu, "RateUsButton", Centered(0, -160, 240, 70), "Rate Us", menu, &flow::MenuManager::GameLinks,
         "GameLinks", "market://details?id=com.brennix.citydrive");
  Linked(scene, mainMenu, "PrivacyButton", Centered(260, -160, 240, 70), "Privacy", menu,
         &flow::MenuManager::GameLinks, "GameLinks", "https://citydrive.example/privacy");

  MakeText(scene, modes, "ModeTitle", Centered(0, 250, 800, 90), "Choose a mode", 52);
  engine::Button& free = MakeButton(scene, modes, "FreeRoamButton", Centered(-250, 40, 380, 220), "Free Roam");
  // Click sound, ad and scene load are registered in this order. The Missions button below repeats
  // the same three, so a change to the sequence belongs in both places.
  Bind(free, menu, &flow::MenuManager::PlayClickSound, "PlayClickSound");
  Bind(free, menu, &flow::MenuManager::ShowInterstitialAd, "ShowInterstitialAd");
  Bind(free, menu, &flow::MenuManager::LoadNewScene, "LoadNewScene");
  engine::Button& unlocked = MakeButton(scene, modes, "ModeUnlocked", Centered(250, 40, 380, 220), "Missions");
  Bind(unlocked, menu, &flow::MenuManager::PlayClickSound, "PlayClickSound");
  Bind(unlocked, menu, &flow::MenuManager::ShowInterstitialAd, "ShowInterstitialAd");
  Bind(unlocked, menu, &flow::MenuManager::LoadNewScene, "LoadNewScene");
  // The mode starts locked: this button is inactive while the lock, made below in the same
  // rectangle, is active. Unlocking means switching both.
  unlocked.object().SetActive(false);
  engine::Image& fill = MakeImage(scene, modes, "Mode2Fill", Centered(250, -90, 380, 16), {0.9f, 0.7f, 0.1f, 1});
  // The bar's animation stays still until the Animator is enabled; the manager can reach it
  // through mode2Fill.
  fill.object().AddComponent<engine::Animator>()->setEnabled(false);
  engine::SceneObject& lock = MakeElement(scene, modes, "ModeLock", Centered(250, 40, 380, 220));
  lock.AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  MakeText(scene, lock, "LockText", Centered(0, 50, 360, 60), "Locked", 34);
  Bind(MakeButton(scene, lock, "UnlockModeButton", Centered(0, -50, 300, 70), "Watch Ad to Unlock"), menu,
       &flow::MenuManager::UnlockModeAd, "UnlockModeAd");
  engine::Button& modeBack = MakeButton(scene, modes, "ModeBackButton", Centered(0, -280, 240, 70), "Back");
  modeBack.isBackAction = true;
  Bind(modeBack, menu, &flow::MenuManager::ModeSelectionBack, "ModeSelectionBack");

  // The controller sits on the panel it serves, so it is inactive whenever the panel is. It must
  // be added before the toggle pairs, which write into its fields.
  auto* sc = settingsPanel.AddComponent<flow::SettingsController>();
  MakeText(scene, settingsPanel, "SettingsTitle", Centered(0, 280, 600, 80), "Settings", 52);
  TogglePair(scene, settingsPanel, "Music", 160, true, sc, &flow::SettingsController::EnableMusic,
             &flow::SettingsController::DisableMusic, sc->musicEnabled, sc->musicDisabled, "EnableMusic", "DisableMusic");
  TogglePair(scene, settingsPanel, "Sfx", 70, true, sc, &flow::SettingsController::EnableSfx,
             &flow::SettingsController::DisableSfx, sc->sfxEnabled, sc->sfxDisabled, "EnableSfx", "DisableSfx");
  TogglePair(scene, settingsPanel, "Shadows", -20, false, sc, &flow::SettingsController::EnableShadows,
             &flow::SettingsController::DisableShadows, sc->shadowsEnabled, sc->shadowsDisabled, "EnableShadows",
             "DisableShadows");
  MakeText(scene, settingsPanel, "SensitivityLabel", Centered(-200, -110, 300, 60), "Sensitivity", 30);
  engine::SceneObject& sliderObject = MakeElement(scene, settingsPanel, "SensitivitySlider", Centered(150, -110, 300, 40));
  auto* slider = sliderObject.AddComponent<engine::Slider>();
  slider->minValue = 1;
  slider->maxValue = 10;
  slider->onValueChanged.AddListener(sc, &flow::SettingsController::OnSensitivityChange, "OnSensitivityChange");
  // The text is created empty and handed to the slider, and the slider in turn to the controller,
  // so no number is written here.
  slider->valueText = MakeText(scene, settingsPanel, "SensitivityValue", Centered(370, -110, 100, 60), "", 30);
  sc->sensitivitySlider = slider;
  engine::Button& close = MakeButton(scene, settingsPanel, "SettingsCloseButton", Centered(0, -240, 240, 70), "Close");
  close.isBackAction = true;
  Bind(close, menu, &flow::MenuManager::PlayClickSound, "PlayClickSound");
  close.onClick.AddListener(menu, [p = engine::Ref<engine::SceneObject>(settingsPanel)] {
    if (p) p->SetActive(false);
  }, {"CloseSettings", ""});

  // The bar and percentage text go to the manager now, the cover's panel with the other panels at
  // the end.
  LoadingCover loading = MakeLoadingCover(scene, canvas, "LoadingPanel");
  menu->loadingBar = loading.bar;
  menu->loadingText = loading.percent;
  // This second cover starts visible and nothing in this builder hides it; the manager receives it
  // as LoadingPanel2.
  engine::SceneObject& cover = MakePanel(scene, canvas, "LoadingPanel2", {0.02f, 0.03f, 0.06f, 1}, true);
  MakeText(scene, cover, "CoverText", Centered(0, 0, 600, 80), "Loading...", 40);

  // Set only now because every panel has to exist first. A panel the manager should control must
  // be handed over here as well as created above.
  menu->mainMenu = mainMenu;
  menu->modeSelection = modes;
  menu->modeLock = lock;
  menu->modeUnlocked = unlocked.object();
  menu->mode2Fill = fill.object();
  menu->LoadingPanel = loading.panel;
  menu->LoadingPanel2 = cover;
}

}  // namespace scenes
