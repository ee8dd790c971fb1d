/*
 * Builds the whole in-game HUD on one canvas and wires its buttons to the UIManager that sits on
 * that canvas. BuildGameHud runs one helper per area; each creates its elements and records them
 * in the shared GameHud, which later steps and the caller read. Creation order matters throughout,
 * because later siblings draw over earlier ones: camera fade, controls, panels, then loading
 * covers. It also matters for data, since the health link reads the groups and the bar that
 * earlier helpers stored. Elements that depend on the state of play are created here once and
 * switched off, to be shown later by other code.
 */
#include "scenes/GameHud.h"

#include "flow/FailScreen.h"
#include "flow/RemoveToast.h"
#include "flow/SettingsController.h"
#include "flow/UIManager.h"
#include "riding/zvShooterMeleeInput.h"
#include "scenes/GameplayCameraLink.h"
#include "scenes/LoadingScreenTemplate.h"
#include "scenes/UiBuilder.h"
#include "world/PlayerHealthLink.h"

namespace scenes {

namespace {

using Panel = engine::Ref<engine::SceneObject>;
using engine::KeyCode;

// Adds a listener that hands the given panel to the UIManager method, so a single PauseGame or
// Resume can serve several panels. The method and panel names are passed along as text and must be
// kept in step with the real ones by hand.
void BindPanel(engine::Button& b, flow::UIManager* ui, void (flow::UIManager::*m)(Panel), engine::SceneObject& panel,
               const std::string& methodName) {
  b.onClick.AddListener(ui, m, Panel(panel), methodName, panel.name());
}

// Called once for the player and once for the car. The suffix keeps the button names distinct,
// "RestartButton" against "RestartButtonCar", and Resume is bound to the very panel it sits on, so
// it acts on the one that was opened.
engine::SceneObject& MakePausePanel(engine::Scene& scene, engine::SceneObject& canvas, flow::UIManager* ui,
                                    const std::string& name, const std::string& suffix) {
  engine::SceneObject& panel = MakePanel(scene, canvas, name, {0, 0, 0, 0.7f}, false);
  MakeText(scene, panel, name + "Title", Centered(0, 200, 600, 80), "Paused", 48);
  engine::Button& resume = MakeButton(scene, panel, "ResumeButton" + suffix, Centered(0, 60, 320, 70), "Resume");
  resume.isBackAction = true;
  BindPanel(resume, ui, &flow::UIManager::Resume, panel, "Resume");
  // Restart and Home need no panel argument, so they use the plain Bind rather than BindPanel.
  Bind(MakeButton(scene, panel, "RestartButton" + suffix, Centered(0, -30, 320, 70), "Restart"), ui,
       &flow::UIManager::Restart, "Restart");
  Bind(MakeButton(scene, panel, "HomeButton" + suffix, Centered(0, -120, 320, 70), "Home"), ui,
       &flow::UIManager::BackFromGame, "BackFromGame");
  return panel;
}

/// A full-screen layer with its own canvas group.
engine::SceneObject& MakeLayer(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                               engine::CanvasGroup** group = nullptr) {
  // The canvas group is added whether or not the caller asks for it; the pointer argument only
  // reports it back. The bike layer, for example, passes none and still gets a group.
  engine::SceneObject& o = MakeElement(scene, parent, name, FullScreen());
  auto* g = o.AddComponent<engine::CanvasGroup>();
  if (group) *group = g;
  return o;
}

engine::Button& MakeShortcutButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Anchors a, const std::string& label, KeyCode key) {
  engine::Button& b = MakeButton(scene, parent, name, a, label);
  b.shortcut = key;
  return b;
}

/// A button that holds `binding` while pressed.
engine::HoldButton& MakeHoldButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Anchors a, const std::string& label, const engine::GenericInput& binding) {
  engine::Button& b = MakeButton(scene, parent, name, a, label);
  // The hold component goes on the button's own object, so deactivating that object takes both
  // away together. The binding is stored here at build time.
  auto* hold = b.object().AddComponent<engine::HoldButton>();
  hold->binding = binding;
  return *hold;
}

/// A pedal or steering button holding a named axis at `value`.
engine::HoldButton& MakeAxisButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Anchors a, const std::string& label, const char* axis, float value) {
  // The axis name fills all three input slots, so the button drives the same axis whichever
  // device's slot is read. The steering pair holds "Horizontal" at -1 and 1, and Brake and Gas
  // hold "Vertical" at -1 and 1.
  engine::HoldButton& hold = MakeHoldButton(scene, parent, name, a, label, engine::GenericInput(axis, axis, axis));
  hold.asAxis = true;
  hold.axisValue = value;
  return hold;
}

/// A bar: a dark back with a filled image over it, full at start.
engine::Image& MakeBar(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Anchors a,
                       engine::Color fill, const std::string& label) {
  // The back is the parent and the fill its child, yet the fill is what gets returned, because
  // that is the part whose amount changes. To hide a whole bar, deactivate the fill's parent;
  // hiding the returned image alone would leave the dark back and the label on screen.
  engine::Image& back = MakeImage(scene, parent, name + "Back", a, {0, 0, 0, 0.55f});
  // Neither image takes the pointer, so a drag that starts on a bar can reach the look surface
  // beneath it.
  back.raycastTarget = false;
  engine::Image& bar = MakeImage(scene, back.object(), name, FullScreen(), fill);
  bar.raycastTarget = false;
  bar.type = engine::Image::Type::Filled;
  MakeText(scene, back.object(), name + "Label", FullScreen(), label, 20);
  return bar;
}

// The player's bindings for the on-screen buttons; the keyboard's defaults without a player.
struct CharacterBindings {
  engine::GenericInput jump{"Space", "X", "X"}, sprint{"LeftShift", "LeftStickClick", "LeftStickClick"},
      fire{"Mouse0", "RT", "RT", true, true}, aim{"Mouse1", "LT", "LT", true, true};
};
// Accepts a null player, or one without the input component, and then returns the defaults above
// unchanged. The result is a copy taken while the HUD is built, so rebinding the player's input
// afterwards does not reach the on-screen buttons.
CharacterBindings BindingsOf(const engine::SceneObject* player) {
  CharacterBindings b;
  if (const auto* in = player ? player->GetComponent<com::brennix::games::zvShooterMeleeInput>() : nullptr) {
    b.jump = in->jumpInput;
    b.sprint = in->sprintInput;
    b.fire = in->shotInput;
    b.aim = in->aimInput;
  }
  return b;
}

void BuildOnFoot(engine::Scene& scene, engine::SceneObject& group, const engine::SceneObject* player, GameHud& hud) {
  // The look pad under every control: a drag on it turns the camera, as a drag off the controls does.
  engine::SceneObject& pad = MakeElement(scene, group, "MC", FullScreen());
  // Alpha 0 draws nothing, but the image still gives the pointer something to hit. Unlike the
  // camera fade, its raycastTarget must therefore not be switched off.
  pad.AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  hud.MC = pad.AddComponent<engine::HoldButton>();
  hud.MC->binding = engine::GenericInput(std::string(engine::kLookPadButton), std::string(engine::kLookPadButton),
                                         std::string(engine::kLookPadButton));
  const CharacterBindings b = BindingsOf(player);
  // The four hold buttons form a two by two block measured from the bottom right corner. Centres
  // are 180 apart and buttons 150 wide and high, which leaves gaps of 30; a changed size needs the
  // offsets changed with it.
  hud.jumpBtn = &MakeHoldButton(scene, group, "JumpButton", At({1, 0}, -110, 200, 150, 150), "Jump", b.jump);
  hud.fireBtn = &MakeHoldButton(scene, group, "FireButton", At({1, 0}, -290, 200, 150, 150), "Fire", b.fire);
  hud.aimBtn = &MakeHoldButton(scene, group, "aimBtn", At({1, 0}, -110, 380, 150, 150), "Aim", b.aim);
  hud.sprintBtn = &MakeHoldButton(scene, group, "SprintButton", At({1, 0}, -290, 380, 150, 150), "Sprint", b.sprint);
  // Enter and Ride stand in a third column, another 180 to the left, and both start hidden. Each
  // has its own height in that column, so they can be shown together without overlapping.
  hud.EnterBtn = &MakeButton(scene, group, "EnterBtn", At({1, 0}, -470, 200, 150, 120), "Enter");
  hud.EnterBtn->object().SetActive(false);
  hud.bikeBtn = &MakeButton(scene, group, "bikeBtn", At({1, 0}, -470, 380, 150, 120), "Ride");
  hud.bikeBtn->object().SetActive(false);
}

// The children are built while the layer is active, and the layer is switched off as the last
// step. One SetActive on vehicleCanvas then shows or hides all driving controls at once, leaving
// each child's own active state alone.
void BuildVehicleCanvas(engine::Scene& scene, engine::SceneObject& canvas, GameHud& hud) {
  engine::CanvasGroup* group = nullptr;
  engine::SceneObject& car = MakeLayer(scene, canvas, "vehicleCanvas", &group);
  hud.vehicleCanvas = &car;
  // The camera's orbit drag lies under the driving controls.
  engine::SceneObject& drag = MakeElement(scene, car, "CameraDragSurface", FullScreen());
  // Invisible, but kept as a pointer target like the look pad. It is the layer's first child, so
  // the buttons made after it lie above it and get their presses first.
  drag.AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  hud.cameraDragSurface = &drag;
  hud.steerLeftBtn = &MakeAxisButton(scene, car, "SteerLeftButton", At({0, 0}, 100, 110, 150, 150), "<", "Horizontal", -1);
  hud.steerRightBtn = &MakeAxisButton(scene, car, "SteerRightButton", At({0, 0}, 270, 110, 150, 150), ">", "Horizontal", 1);
  hud.acceleratorBtn = &MakeAxisButton(scene, car, "AcceleratorButton", At({1, 0}, -110, 150, 150, 230), "Gas", "Vertical", 1);
  hud.brakeBtn = &MakeAxisButton(scene, car, "BrakeButton", At({1, 0}, -290, 110, 150, 150), "Brake", "Vertical", -1);
  // Made with the plain hold helper rather than the axis one, because the handbrake is a button
  // that is down or up and has no axis value.
  hud.handbrakeBtn = &MakeHoldButton(scene, car, "HandbrakeButton", At({1, 0}, -110, 340, 150, 110), "Handbrake",
                                     engine::GenericInput("Space", "Space", "Space"));
  hud.ExitBtn = &MakeButton(scene, car, "ExitBtn", At({1, 0.5f}, -110, -80, 180, 70), "Exit");
  hud.changecamera = &MakeShortcutButton(scene, car, "changecamera", At({1, 0.5f}, -300, 200, 170, 70), "Camera", KeyCode::C);
  // The radio button fills this 300 by 70 element, so the element sets its size and place, and
  // hiding musicUI hides the button with it.
  engine::SceneObject& music = MakeElement(scene, car, "musicUI", At({0.5f, 1}, 0, -230, 300, 70));
  hud.musicUI = &music;
  hud.radioBtn = &MakeShortcutButton(scene, music, "RadioButton", FullScreen(), "Radio", KeyCode::M);
  // The three drive modes sit in a row centred on the screen: offsets -160, 0 and 160 with a width
  // of 150 leave gaps of 10.
  hud.normalBtn = &MakeButton(scene, car, "NormalButton", At({0.5f, 0}, -160, 300, 150, 60), "Normal");
  hud.driftBtn = &MakeButton(scene, car, "DriftButton", At({0.5f, 0}, 0, 300, 150, 60), "Drift");
  hud.sportBtn = &MakeButton(scene, car, "SportButton", At({0.5f, 0}, 160, 300, 150, 60), "Sport");
  hud.PauseButtonCar = &MakeButton(scene, car, "PauseButtonCar", At({1, 1}, -60, -50, 90, 60), "II");
  // Each of the three pause buttons carries this flag, as do both Resume buttons and the revive
  // panel's "No thanks".
  hud.PauseButtonCar->isBackAction = true;
  car.SetActive(false);
}

// Follows the vehicle layer's pattern: build everything, then switch the whole layer off. The
// stop-police button is also off in its own right, so showing the layer does not show it.
void BuildBikeHud(engine::Scene& scene, engine::SceneObject& canvas, GameHud& hud) {
  engine::SceneObject& bike = MakeLayer(scene, canvas, "BikeHUD");
  hud.bikeHud = &bike;
  hud.getOffBtn = &MakeButton(scene, bike, "GetOffButton", At({1, 0.5f}, -110, -80, 180, 70), "Get off");
  hud.killPolicebtnBike = &MakeShortcutButton(scene, bike, "killPolicebtnBike", At({1, 0.5f}, -300, 110, 170, 70),
                                              "Stop police", KeyCode::K);
  hud.killPolicebtnBike->object().SetActive(false);
  hud.pauseBtnBike = &MakeButton(scene, bike, "PauseButtonBike", At({1, 1}, -60, -50, 90, 60), "II");
  hud.pauseBtnBike->isBackAction = true;
  bike.SetActive(false);
}

void BuildTopBar(engine::Scene& scene, engine::SceneObject& group, GameHud& hud) {
  hud.pauseBtn = &MakeButton(scene, group, "PauseButton", At({1, 1}, -60, -50, 90, 60), "II");
  hud.pauseBtn->isBackAction = true;
  hud.homeBtn = &MakeShortcutButton(scene, group, "btnHome", At({1, 1}, -170, -50, 110, 60), "Home", KeyCode::H);
  // The phone's button stays hidden until the phone binds and shows it.
  hud.PhoneButton = &MakeButton(scene, group, "PhoneButton", At({1, 1}, -290, -50, 110, 60), "Phone");
  hud.PhoneButton->object().SetActive(false);
  // Hero and Gangster occupy the same rectangle and work as a swap, starting with Hero visible.
  // Code that shows one has to hide the other, or the later-made Gangster button covers Hero.
  hud.btnHero = &MakeButton(scene, group, "btnHero", At({1, 1}, -425, -50, 140, 60), "Hero");
  hud.btnGangster = &MakeButton(scene, group, "btnGangster", At({1, 1}, -425, -50, 140, 60), "Gangster");
  hud.btnGangster->object().SetActive(false);
  hud.btnSkinAd = &MakeButton(scene, group, "btnSkinAd", At({1, 1}, -580, -50, 150, 60), "Skin (ad)");
  hud.btnSkinAd->object().SetActive(false);
}

// Two buttons at the left edge, 80 apart and 70 high, so 10 remains between them. A taller button
// needs a larger step.
void BuildSpawn(engine::Scene& scene, engine::SceneObject& group, GameHud& hud) {
  hud.randomCarBtn =
      &MakeShortcutButton(scene, group, "RandomCarButton", At({0, 0.5f}, 110, -20, 180, 70), "Random car", KeyCode::G);
  hud.randomBikeBtn =
      &MakeShortcutButton(scene, group, "RandomBikeButton", At({0, 0.5f}, 110, -100, 180, 70), "Random bike", KeyCode::B);
}

// The plain and the ad version of Reset share both a rectangle and the key T, so only one of them
// should be active at a time; the plain one starts out visible. Refuel and the stop-police button
// have places of their own and start hidden.
void BuildSide(engine::Scene& scene, engine::SceneObject& group, GameHud& hud) {
  hud.btnReset = &MakeShortcutButton(scene, group, "btnReset", At({1, 0.5f}, -110, 200, 180, 70), "Reset", KeyCode::T);
  hud.btnResetAd =
      &MakeShortcutButton(scene, group, "btnResetAd", At({1, 0.5f}, -110, 200, 180, 70), "Reset (ad)", KeyCode::T);
  hud.btnResetAd->object().SetActive(false);
  hud.btnRefillFuel =
      &MakeShortcutButton(scene, group, "btnRefillFuel", At({1, 0.5f}, -110, 110, 180, 70), "Refuel", KeyCode::F);
  hud.btnRefillFuel->object().SetActive(false);
  hud.killPolicebtn =
      &MakeShortcutButton(scene, group, "killPolicebtn", At({1, 0.5f}, -110, 20, 180, 70), "Stop police", KeyCode::K);
  hud.killPolicebtn->object().SetActive(false);
}

void BuildStatus(engine::Scene& scene, engine::SceneObject& group, GameHud& hud) {
  hud.playerHealthBar = &MakeBar(scene, group, "PlayerHealthBar", At({0.5f, 0}, 0, 43, 480, 26), {0.85f, 0.15f, 0.15f, 1},
                             "Health");
  hud.vehicleHealthBar = &MakeBar(scene, group, "VehicleHealthBar", At({0.5f, 0}, 0, 76, 360, 28), {0.95f, 0.6f, 0.1f, 1},
                              "Vehicle");
  // Goes through the parent because the stored image is only the fill; the dark back with its
  // label is the object that must vanish. Whoever shows the bar again has to reactivate that same
  // parent.
  hud.vehicleHealthBar->transform().parent()->object().SetActive(false);
  // Starts as an empty string, so nothing is seen until a trip writes to it.
  hud.tripText = &MakeText(scene, group, "TripText", At({0.5f, 0}, 0, 175, 400, 36), "", 26);
}

void BuildActions(engine::Scene& scene, engine::SceneObject& group, GameHud& hud) {
  // Areas the powers, their ad buttons and the weapon sets fill.
  hud.powerButtons = &MakeElement(scene, group, "PowerButtons", At({0, 0}, 300, 300, 200, 200));
  // Lies on exactly the same rectangle as the power buttons, so the contents of the two areas have
  // to be arranged with each other in mind.
  hud.adsBtns = &MakeElement(scene, group, "adsBtns", At({0, 0}, 300, 300, 200, 200));
  hud.armed = &MakeElement(scene, group, "armed", At({1, 0}, -200, 560, 360, 100));
  hud.unarmed = &MakeElement(scene, group, "unarmed", At({1, 0}, -200, 560, 360, 100));
  // The armed and unarmed sets share one rectangle too. Hiding the armed set here makes the HUD
  // start in the unarmed state.
  hud.armed->SetActive(false);
}

void BuildClock(engine::Scene& scene, engine::SceneObject& canvas, GameHud& hud) {
  engine::SceneObject& clock = MakeElement(scene, canvas, "clockObj", At({0, 1}, 130, -130, 220, 60));
  clock.AddComponent<engine::CanvasGroup>();
  clock.AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
  // The clock is display only, so its background lets the pointer through to the surfaces under
  // it.
  clock.GetComponent<engine::Image>()->raycastTarget = false;
  hud.clockObj = &clock;
  // "12:00" and "PM" are only starting texts. The timer below the clock starts empty instead, so
  // it stays unseen until it is written to.
  hud.timeText = &MakeText(scene, clock, "timeText", At({0, 0.5f}, 70, 0, 130, 60), "12:00", 34);
  hud.amPmText = &MakeText(scene, clock, "amPmText", At({1, 0.5f}, -40, 0, 70, 60), "PM", 26);
  hud.timerText = &MakeText(scene, clock, "timerText", At({0.5f, 0}, 0, -25, 200, 40), "", 26);
}

void BuildMiniMap(engine::Scene& scene, engine::SceneObject& canvas, const GameHudSetup& setup, GameHud& hud) {
  engine::SceneObject& map = MakeElement(scene, canvas, "miniMap", At({0, 1}, 160, -360, 280, 280));
  hud.miniMap = map.AddComponent<packages::Minimap>();
  hud.miniMap->worldRadius = 90;
  hud.miniMap->SetStreets(setup.streets);
  // Without a player the map is still built with its streets, but its target is left unset.
  if (setup.player) hud.miniMap->target = &setup.player->transform();
}

// The panel is recorded twice, in the UIManager, which opens and closes it in play, and in the
// GameHud for the caller. Reviving and declining are both bound to the UIManager here.
void BuildRevivePanel(engine::Scene& scene, engine::SceneObject& canvas, flow::UIManager* ui, GameHud& hud) {
  engine::SceneObject& revive = MakePanel(scene, canvas, "RevivePanel", {0, 0, 0, 0.7f}, false);
  MakeText(scene, revive, "ReviveTitle", Centered(0, 150, 700, 80), "Revive?", 44);
  hud.reviveBtn = &MakeButton(scene, revive, "ReviveButton", Centered(0, 20, 360, 70), "Watch ad to revive");
  Bind(*hud.reviveBtn, ui, &flow::UIManager::ReviveNow, "ReviveNow");
  hud.noThanksBtn = &MakeButton(scene, revive, "NoThanksButton", Centered(0, -70, 360, 70), "No thanks");
  hud.noThanksBtn->isBackAction = true;
  // The fail screen belongs to the decline itself: a revive also ends in NoThanksOfRevive.
  Bind(*hud.noThanksBtn, ui, &flow::UIManager::NoThanksOfRevive, "NoThanksOfRevive");
  // A second listener on the same button, added after the one that declines, so one press both
  // ends the revive offer and brings up the fail screen.
  Bind(*hud.noThanksBtn, ui, &flow::UIManager::ShowFailScreen, "ShowFailScreen");
  ui->revivePanel = revive;
  hud.revivePanel = &revive;
}

// Hands the FailScreen component back through the reference parameter because it is not complete
// yet: its loading cover must be created later to draw on top, and BuildGameHud fills in those
// fields then. Its two buttons call the FailScreen itself, not the UIManager.
void BuildFailScreen(engine::Scene& scene, engine::SceneObject& canvas, flow::UIManager* ui, GameHud& hud,
                     flow::FailScreen*& failScreen) {
  engine::SceneObject& fail = MakePanel(scene, canvas, "FailScreen", {0.3f, 0, 0, 0.8f}, false);
  MakeText(scene, fail, "FailTitle", Centered(0, 150, 700, 80), "Mission failed", 44);
  failScreen = fail.AddComponent<flow::FailScreen>();
  Bind(MakeButton(scene, fail, "FailRestartButton", Centered(0, 20, 320, 70), "Restart"), failScreen,
       &flow::FailScreen::Restart, "Restart");
  Bind(MakeButton(scene, fail, "FailHomeButton", Centered(0, -70, 320, 70), "Home"), failScreen,
       &flow::FailScreen::Home, "Home");
  ui->failScreen = fail;
  hud.failScreen = &fail;
}

// Connects the player's health to the HUD. It must run after the group layers and the health bar
// exist, since it dereferences the Status group and copies the bar pointer.
void BuildPlayerHealth(engine::Scene& scene, const GameHudSetup& setup, flow::UIManager* ui, GameHud& hud) {
  auto* health = setup.player ? setup.player->GetComponent<packages::vHealthController>() : nullptr;
  // With no player, or a player without a health controller, neither the link nor the hit mark is
  // created and hud.playerHealth is not assigned here, so callers must allow for that.
  if (!health) return;
  engine::SceneObject& status = hud.groups[static_cast<int>(HudGroup::Status)]->object();
  // Starts at alpha 0, present but invisible. It is parented to the status layer, so although it
  // is made after the loading covers it still draws beneath them.
  engine::Image& mark = MakeImage(scene, status, "HitMark", Centered(0, 0, 120, 40), {0.9f, 0.1f, 0.1f, 0});
  mark.raycastTarget = false;
  auto* link = hud.canvas->AddComponent<world::PlayerHealthLink>();
  link->health = health;
  link->hud = ui;
  link->healthBar = hud.playerHealthBar;
  link->hitMark = &mark;
  // Passes on the layers made through the group helper in BuildGameHud. The vehicle and bike
  // layers, the clock and the minimap are not among them.
  for (engine::CanvasGroup* g : hud.groups) link->groups.emplace_back(g);
  hud.playerHealth = link;
}

}  // namespace

// The setup's player may be null; the HUD is then built with default bindings, no minimap target
// and no health link. The returned GameHud refers to objects living in the scene, so it is of use
// only while they exist.
GameHud BuildGameHud(engine::Scene& scene, const GameHudSetup& setup) {
  GameHud hud;
  engine::SceneObject& canvas = MakeCanvas(scene, "HUDCanvas");
  hud.canvas = &canvas;
  auto* ui = canvas.AddComponent<flow::UIManager>();
  hud.ui = ui;
  ui->mainCanvas = canvas;
  ui->shadowLight = setup.sun;
  ui->loadingScreen = LoadingScreenTemplate();
  ui->timeDelayForAd = 30;
  ui->loadingDelay = 2.f;
  canvas.AddComponent<GameplayCameraLink>()->hud = ui;

  // Drawn first, behind the HUD: the camera's fade darkens the view, never the controls.
  engine::Image& fade = MakeImage(scene, canvas, "CameraFade", FullScreen(), {0, 0, 0, 0});
  fade.raycastTarget = false;
  hud.cameraFade = &fade.object();

  // The controls come next, the surfaces that take a drag under the buttons; the panels after
  // them draw on top and take the pointer.
  auto group = [&](HudGroup g, const char* name) -> engine::SceneObject& {
    // Besides creating the layer, this stores its canvas group in the slot for that HudGroup.
    // BuildPlayerHealth reads those slots at the end, so every group has to be made before it.
    return MakeLayer(scene, canvas, name, &hud.groups[static_cast<int>(g)]);
  };
  BuildOnFoot(scene, group(HudGroup::OnFoot, "OnFootControls"), setup.player, hud);
  BuildVehicleCanvas(scene, canvas, hud);
  BuildBikeHud(scene, canvas, hud);
  BuildTopBar(scene, group(HudGroup::TopBar, "TopBar"), hud);
  BuildSpawn(scene, group(HudGroup::Spawn, "SpawnButtons"), hud);
  BuildSide(scene, group(HudGroup::Side, "SideButtons"), hud);
  BuildStatus(scene, group(HudGroup::Status, "StatusBar"), hud);
  BuildActions(scene, group(HudGroup::Actions, "ActionButtons"), hud);
  BuildClock(scene, canvas, hud);
  BuildMiniMap(scene, canvas, setup, hud);
  // Both lines dereference what BuildClock and BuildBikeHud stored, so they have to stay below
  // those calls.
  ui->world.clockObj = *hud.clockObj;
  ui->pauseBtnBike = hud.pauseBtnBike->object();

  engine::SceneObject& sliderObject = MakeElement(scene, canvas, "SensitivitySlider", At({0, 1}, 160, -60, 260, 30));
  sliderObject.AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 0.8f};
  auto* slider = sliderObject.AddComponent<engine::Slider>();
  slider->minValue = 1;
  slider->maxValue = 10;
  slider->valueText = MakeText(scene, canvas, "SensitivityValue", At({0, 1}, 330, -60, 70, 40), "", 26);
  // The settings panel's sensitivity, as in the menu: it starts at the stored value and stores each change.
  auto* settings = sliderObject.AddComponent<flow::SettingsController>();
  // The same controller serves the menu, where it may play the menu's music; in the game it is
  // here for the slider alone.
  settings->playsMenuMusic = false;
  settings->sensitivitySlider = slider;
  // The listener is attached after the range is set, so setting 1 and 10 above cannot reach the
  // controller as a change made by the player.
  slider->onValueChanged.AddListener(settings, &flow::SettingsController::OnSensitivityChange, "OnSensitivityChange");
  ui->sensitivitySlider = slider;

  // Two panels cover three pause buttons: on foot opens the player's panel, while car and bike
  // both open the car's. Since each Resume is tied to its own panel, the bike needs no third one.
  engine::SceneObject& pausePlayer = MakePausePanel(scene, canvas, ui, "PausePanelPlayer", "");
  engine::SceneObject& pauseCar = MakePausePanel(scene, canvas, ui, "PausePanelCar", "Car");
  ui->pausePanelPlayer = pausePlayer;
  ui->pausePanelCar = pauseCar;
  BindPanel(*hud.pauseBtn, ui, &flow::UIManager::PauseGame, pausePlayer, "PauseGame");
  BindPanel(*hud.pauseBtnBike, ui, &flow::UIManager::PauseGame, pauseCar, "PauseGame");
  BindPanel(*hud.PauseButtonCar, ui, &flow::UIManager::PauseGame, pauseCar, "PauseGame");

  BuildRevivePanel(scene, canvas, ui, hud);

  engine::Button& skip = MakeButton(scene, canvas, "SkipButton", At({1, 0}, -110, 60, 180, 60), "Skip");
  Bind(skip, ui, &flow::UIManager::SkipCutscene, "SkipCutscene");
  // Hidden through its object, and that same object is given to the UIManager, so the manager can
  // switch the button on for a cutscene.
  skip.object().SetActive(false);
  ui->skipBtn = skip.object();

  engine::SceneObject& adLoading = MakeElement(scene, canvas, "AdLoading", At({0.5f, 1}, 0, -150, 420, 60));
  adLoading.AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  MakeText(scene, adLoading, "AdLoadingLabel", Centered(-40, 0, 300, 60), "Ad in", 28);
  // The counter is a text of its own beside the fixed "Ad in", so a countdown rewrites only the
  // number.
  ui->adTimeCounter = MakeText(scene, adLoading, "AdTimeCounter", Centered(120, 0, 60, 60), "", 28);
  adLoading.SetActive(false);
  ui->adLoading = adLoading;

  // Null only until the next call sets it. The cover fields further down are written through this
  // pointer, so BuildFailScreen has to come first.
  flow::FailScreen* failScreen = nullptr;
  BuildFailScreen(scene, canvas, ui, hud, failScreen);

  hud.fadeInPanel = &MakePanel(scene, canvas, "fadeInPanel", {0, 0, 0, 1}, false);
  hud.fadeOutPanel = &MakePanel(scene, canvas, "fadeOutPanel", {0, 0, 0, 0.6f}, false);

  // The toast's text is kept separately in hud.toastText: a caller sets the text there and
  // activates the toast object to show it.
  engine::SceneObject& toast = MakeElement(scene, canvas, "Toast", {{0.5f, 0}, {0.5f, 0}, {0, 120}, {700, 60}});
  toast.AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  hud.toastText = &MakeText(scene, toast, "ToastText", FullScreen(), "", 24);
  toast.AddComponent<flow::RemoveToast>();
  toast.SetActive(false);
  hud.toast = &toast;

  // Covers last, so they draw over the rest of the HUD.
  LoadingCover restartCover = MakeLoadingCover(scene, canvas, "LoadingPanel");
  // The restart cover belongs to the UIManager. The fail screen gets a separate cover with its own
  // bar and percentage, because it runs its own loading and must not write to the manager's.
  ui->LoadingPanel = *restartCover.panel;
  ui->loadingBar = restartCover.bar;
  ui->loadingPercentage = restartCover.percent;
  LoadingCover failCover = MakeLoadingCover(scene, canvas, "FailLoadingPanel");
  failScreen->LoadingPanel = *failCover.panel;
  failScreen->loadingBar = failCover.bar;
  failScreen->loadingPercentage = failCover.percent;
  failScreen->CurrentPlaceholder = sdk::Vantor::Placeholders::LevelFailed;
  failScreen->loadingDelay = 2.f;
  // Created last of the canvas's children and fully opaque, so when shown it hides the HUD and
  // both covers. It has no bar or percentage, only a fixed text.
  engine::SceneObject& settle = MakePanel(scene, canvas, "LoadingPanel2", {0.05f, 0.07f, 0.12f, 1}, false);
  MakeText(scene, settle, "LoadingPanel2Title", Centered(0, 0, 600, 80), "Loading...", 40);
  ui->LoadingPanel2 = settle;

  // Safe in draw order this late because it adds only a component to the canvas and puts its one
  // image inside the status layer.
  BuildPlayerHealth(scene, setup, ui, hud);
  return hud;
}

}  // namespace scenes
