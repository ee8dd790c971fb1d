/*
 * Switches the game between its on-foot and in-car set-ups: HUD groups, buttons, radio, cameras
 * and the layer of the character's mesh. The riding links call OnEnter and OnExit through the
 * handlers set in OnStarted. Both record the result in InCar, and OnLateFrame reads that flag to
 * choose whether the door probe drives the enter button or the car's speed drives the exit button.
 */
#include "world/DoorChecker.h"

#include "world/CustomCamera.h"

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/packages/CarController.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/packages/VehicleSceneManager.h"
#include "riding/zvRidingLinks.h"
#include "sdk/Vantor.h"
#include "world/CarRadio.h"

namespace world {
namespace {

using Known = engine::SingleInstance<DoorChecker>;
using com::brennix::games::zvRidingLinks;

/// The on-screen actions, blocked in a car and given back by every exit.
constexpr int kActionsGroup = 5;
/// km/h under which the car may be left.
constexpr float kExitSpeed = 2;

void SetActive(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Hides a group without deactivating its object. The three values change together, since an alpha
// of 0 alone would leave an unseen group taking touches.
void Show(engine::CanvasGroup* g, bool on) {
  if (!g) return;
  g->alpha = on ? 1.f : 0.f;
  g->interactable = on;
  g->blocksRaycasts = on;
}

}  // namespace

DoorChecker* DoorChecker::instance() { return Known::Get(); }

void DoorChecker::OnCreated() { Known::SetIfNone(*this); }

void DoorChecker::OnDestroyed() { Known::Release(*this); }

void DoorChecker::OnStarted() {
  InCar = false;
  // A second checker stops here, so it does not set its own handlers on the shared links.
  if (instance() != this) return;
  zvRidingLinks& links = zvRidingLinks::world();
  links.doorCheckerOnEnter.Set(*this, [this] { OnEnter(); });
  links.doorCheckerOnExit.Set(*this, [this] { OnExit(); });
  links.restoreControlGroup.Set(*this, [this](int group) { RestoreControlGroup(group); });
}

void DoorChecker::OnLateFrame() {
  // The rider probes for a door every frame on foot; one probe a frame serves both.
  if (zvVehicleRider && zvVehicleRider->tr && !InCar) SetActive(EnterBtn.get(), zvVehicleRider->doorCheckCaster.isDetected);
  // The package keeps its last vehicle after the player leaves it: on foot there is nothing to leave.
  if (!InCar) return;
  const packages::VehicleSceneManager* manager = packages::VehicleSceneManager::Find();
  // At 1.9 km/h the button shows and at 2 it hides. Without an active vehicle it keeps its last
  // state.
  if (manager && manager->activePlayerVehicle) SetActive(ExitBtn.get(), manager->activePlayerVehicle->speed() < kExitSpeed);
}

void DoorChecker::OnEnter() {
  engine::Log::Info("enter");
  if (actionsGroup) {
    // The group still catches touches while its controls do not respond, so a touch on it does not
    // fall through to what lies behind.
    actionsGroup->blocksRaycasts = true;
    actionsGroup->interactable = false;
  }
  // Hides the scope button a second from now; OnExit schedules the same.
  Invoke(&DoorChecker::TRUNoFF, 1.f);
  if (characterMesh) characterMesh->setLayer(engine::Layers::CharacterInVehicle);
  SetActive(vehicleCanvas.get(), true);
  Show(MobileUI_ShooterCanves.get(), false);
  Show(hUD.get(), false);
  SetActive(EnterBtn.get(), false);
  CarRadio::PlayRandom(carMusic.get(), carMusicClips);
  SetActive(musicUI.get(), true);
  SetActive(ExitBtn.get(), true);
  if (PlayerCam) PlayerCam->setEnabled(false);
  SetActive(vehicleCamera.get(), true);
  if (packages::VehicleSceneManager* manager = packages::VehicleSceneManager::Find()) {
    // The argument true includes inactive children in the search. With no chase camera found, the
    // manager's camera is cleared.
    auto* chase = vehicleCamera ? vehicleCamera->GetComponentInChildren<packages::ChaseCamera>(true) : nullptr;
    manager->activePlayerCamera = chase;
    if (packages::CarController* car = manager->activePlayerVehicle.get()) {
      // Detaches the car from its parent while keeping its place in the world.
      car->transform().SetParent(nullptr, true);
      if (chase) {
        chase->target = &car->transform();
        // Puts the camera behind the car at once, so it does not travel there from where it last
        // stood.
        chase->SnapBehindTarget();
      }
      // The game's chase camera drives the package camera: it follows the same car.
      if (auto* custom = vehicleCamera->GetComponentInChildren<CustomCamera>(true)) custom->AssignPlayerCar(car->object());
    }
  }
  // From now on OnLateFrame leaves the enter button alone and drives the exit button.
  InCar = true;
}

void DoorChecker::OnExit() {
  if (characterMesh) characterMesh->setLayer(engine::Layers::Player);
  Invoke(&DoorChecker::TRUNoFF, 1.f);
  Show(MobileUI_ShooterCanves.get(), true);
  Show(hUD.get(), true);
  // Shown for the moment only: once InCar is false, OnLateFrame sets it from the rider's door
  // probe, if there is a tracked rider.
  SetActive(EnterBtn.get(), true);
  CarRadio::Stop(carMusic.get());
  SetActive(musicUI.get(), false);
  SetActive(ExitBtn.get(), false);
  SetActive(vehicleCanvas.get(), false);
  if (PlayerCam) {
    PlayerCam->setEnabled(true);
    // Enabling the component is not enough when its object is inactive. This switches on the
    // object itself, but not an inactive parent.
    if (!PlayerCam->object().activeInHierarchy()) PlayerCam->object().SetActive(true);
  }
  SetActive(vehicleCamera.get(), false);
  InCar = false;
}

void DoorChecker::OnExitOnSpawn() {
  OnExit();
  if (zvVehicleRider) {
    zvVehicleRider->ExitVehicle();
    zvVehicleRider->EnterVehicle();
  }
  engine::Log::Info("exit");
}

void DoorChecker::PlayMusic(int num) {
  if (num < 0 || num >= static_cast<int>(carMusicClips.size())) {
    engine::Log::Warning("DoorChecker: no radio song " + std::to_string(num));
    return;
  }
  // Only sets the clip and does not call Play. A number outside the list has already returned with
  // a warning, leaving the clip unchanged.
  if (carMusic) carMusic->setClip(carMusicClips[static_cast<size_t>(num)]);
}

void DoorChecker::PlayMusicRadioBtn() { CarRadio::PlayNext(carMusic.get(), carMusicClips, musicCount); }

void DoorChecker::RadioBtnFirebase(const std::string& eventname) {
  if (sdk::Vantor* vantor = sdk::Vantor::Instance()) vantor->logEvent(eventname);
}

void DoorChecker::TRUNoFF() { SetActive(scopeBtn.get(), false); }

void DoorChecker::RestoreControlGroup(int group) {
  // Other group numbers are ignored. This undoes the block made in OnEnter, which OnExit does not
  // lift itself.
  if (group != kActionsGroup || !actionsGroup) return;
  actionsGroup->blocksRaycasts = true;
  actionsGroup->interactable = true;
}

}  // namespace world
