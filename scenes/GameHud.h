#pragma once
// The open world's HUD: the UIManager's canvas with its pause, revive, fail, toast and loading
// panels, the six control groups, the clock, the minimap, the in-car and on-bike controls, the
// fade panels and the player's health. The world's components (game manager, door checker,
// cameras, bike handler) are built elsewhere and bind the buttons and objects returned here.
#include <array>
#include <vector>

#include "platform/engine/Light.h"
#include "platform/engine/Scene.h"
#include "platform/packages/Minimap.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Widgets.h"

namespace flow {
class UIManager;
}
namespace world {
class PlayerHealthLink;
}

namespace scenes {

/// Indices of the HUD's control groups.
enum class HudGroup : int { OnFoot = 0, TopBar = 1, Spawn = 2, Side = 3, Status = 4, Actions = 5 };
inline constexpr int kHudGroupCount = 6;

/// Everything the HUD builder made; the pointers hold while the scene is built.
struct GameHud {
  engine::SceneObject* canvas = nullptr;
  flow::UIManager* ui = nullptr;
  /// The control groups, by `HudGroup`, each a canvas group on its own object.
  std::array<engine::CanvasGroup*, kHudGroupCount> groups{};

  // 0 on foot: the touch look pad and the character's buttons, each pushing the player's input.
  engine::HoldButton* MC = nullptr;
  engine::HoldButton *jumpBtn = nullptr, *sprintBtn = nullptr, *fireBtn = nullptr, *aimBtn = nullptr;
  engine::Button *EnterBtn = nullptr, *bikeBtn = nullptr;
  // 1 top bar.
  engine::Button *pauseBtn = nullptr, *homeBtn = nullptr, *PhoneButton = nullptr;
  engine::Button *btnGangster = nullptr, *btnHero = nullptr, *btnSkinAd = nullptr;
  // 2 spawn.
  engine::Button *randomCarBtn = nullptr, *randomBikeBtn = nullptr;
  // 3 side.
  engine::Button *btnReset = nullptr, *btnResetAd = nullptr, *btnRefillFuel = nullptr, *killPolicebtn = nullptr;
  // 4 status.
  engine::Image *playerHealthBar = nullptr, *vehicleHealthBar = nullptr;
  engine::Text* tripText = nullptr;
  // 5 actions: the power buttons come with the powers; the area, the ad buttons and the weapon sets are here.
  engine::SceneObject *powerButtons = nullptr, *adsBtns = nullptr, *armed = nullptr, *unarmed = nullptr;

  /// The clock panel: "hh:mm" and "AM/PM", the mission timer under them.
  engine::SceneObject* clockObj = nullptr;
  engine::Text *timeText = nullptr, *amPmText = nullptr, *timerText = nullptr;
  packages::Minimap* miniMap = nullptr;

  /// The in-car controls (inactive): pedals, steering and handbrake push the axes and the key the car reads.
  engine::SceneObject* vehicleCanvas = nullptr;
  engine::HoldButton *acceleratorBtn = nullptr, *brakeBtn = nullptr, *steerLeftBtn = nullptr,
                     *steerRightBtn = nullptr, *handbrakeBtn = nullptr;
  engine::Button *ExitBtn = nullptr, *radioBtn = nullptr, *changecamera = nullptr, *PauseButtonCar = nullptr;
  engine::SceneObject* musicUI = nullptr;
  /// The drag surface of the camera's orbit (the camera puts its drag handler on it).
  engine::SceneObject* cameraDragSurface = nullptr;
  /// The driving presets: normal, drift, sport.
  engine::Button *normalBtn = nullptr, *driftBtn = nullptr, *sportBtn = nullptr;

  /// The on-bike controls (inactive).
  engine::SceneObject* bikeHud = nullptr;
  engine::Button *getOffBtn = nullptr, *killPolicebtnBike = nullptr, *pauseBtnBike = nullptr;

  engine::SceneObject *fadeInPanel = nullptr, *fadeOutPanel = nullptr;
  /// The full-screen image the camera fade darkens (the fade component goes on it).
  engine::SceneObject* cameraFade = nullptr;
  engine::SceneObject *revivePanel = nullptr, *failScreen = nullptr, *toast = nullptr;
  engine::Text* toastText = nullptr;
  engine::Button *reviveBtn = nullptr, *noThanksBtn = nullptr;

  /// The player's health on the HUD (bar, hit marks, death and revive); null without a player.
  world::PlayerHealthLink* playerHealth = nullptr;
};

/// What the HUD is built for.
struct GameHudSetup {
  /// The open world's main light, whose shadows the HUD's setting applies.
  engine::Light* sun = nullptr;
  /// The player: its health, its input bindings for the on-screen buttons, the minimap's centre. May be null.
  engine::SceneObject* player = nullptr;
  /// The streets the minimap draws, world rectangles on the ground.
  std::vector<packages::Minimap::Street> streets;
};

/// Builds the HUD canvas of the open world and binds what exists on it today (the UIManager's buttons).
GameHud BuildGameHud(engine::Scene& scene, const GameHudSetup& setup);

}  // namespace scenes
