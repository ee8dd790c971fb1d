/*
 * Wires the open world's behaviour onto a city, HUD and player that already exist. The game
 * manager comes first with its vehicles, spots, police car and buttons; the cameras follow, and
 * the driving camera they return goes to the door checker on the player. The bike handler then
 * takes the radio source and song list set up for the car. Parked bikes, the water probe and the
 * ambience come last. A button the HUD does not have is skipped when listeners are bound.
 */
#include "scenes/GameWorld.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Layers.h"
#include "platform/packages/AmbienceSource.h"
#include "platform/packages/CarAIDriver.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vFreeClimb.h"
#include "riding/zvControlAIMelee.h"
#include "riding/zvThirdPersonCamera.h"
#include "riding/zvVehicleRider.h"
#include "scenes/CityLayout.h"
#include "scenes/DrivingCameraRig.h"
#include "scenes/PlayerSkin.h"
#include "scenes/UiBuilder.h"
#include "scenes/VehicleLists.h"
#include "world/AutoRotateCameraOnRun.h"
#include "world/BikeHandler.h"
#include "world/CameraFade.h"
#include "world/CameraRotation.h"
#include "world/ChangeCameraAngle.h"
#include "world/DoorChecker.h"
#include "world/GameManager.h"
#include "world/LookAtPlayer.h"
#include "world/PlayerTriggerHandler.h"
#include "world/Ref.h"
#include "world/SphereCastExample.h"
#include "world/TouchLookPad.h"

namespace scenes {

namespace {

using engine::Vector3;
using world::GameManager;

/// The radio's songs: the same list for the car and the bike.
std::vector<std::shared_ptr<const engine::AudioClip>> RadioSongs() {
  return {engine::AudioClip::Create("RadioSong1", 180), engine::AudioClip::Create("RadioSong2", 200),
          engine::AudioClip::Create("RadioSong3", 160)};
}

/// `o` moved to where `spot` stands and turned its way, shown or hidden.
engine::SceneObject& Place(engine::SceneObject& o, const engine::Transform& spot, bool active) {
  // The spot is copied from and does not become the parent, so moving the spot later does not
  // carry the object along. One spot can therefore serve several objects, as the car spot does
  // below.
  o.transform().setPosition(spot.position());
  o.transform().setRotation(spot.rotation());
  o.SetActive(active);
  return o;
}

// Turns a HUD control into the object the components store; a control the HUD lacks gives null
// instead of a call through a null pointer.
engine::SceneObject* ObjectOf(engine::Component* c) { return c ? &c->object() : nullptr; }

// Binds a button only if the HUD has it, so a HUD without that control still builds. `T` is
// deduced from both the owner and the method, so the two must name the same class.
template <class T>
void BindIf(engine::Button* b, T* owner, void (T::*m)(), const char* name) {
  if (b) Bind(*b, owner, m, name);
}

/// The delivery points beside the player: the manager's on its right, the phone's on its left.
engine::Transform& DeliveryPoint(engine::Scene& scene, engine::SceneObject& player, const char* name, Vector3 local) {
  // Made as the player's child, so the offset is in the player's axes and the point moves and
  // turns with the player.
  engine::SceneObject& p = scene.CreateObject(name, &player.transform());
  p.transform().setLocalPosition(local);
  return p.transform();
}

// Creates the manager and fills it group by group, ending with the button listeners, which need
// its pointer. The city's vehicle and police spots must already be set, because Place reads them
// at once.
GameManager& BuildManager(engine::Scene& scene, const CitySpots& city, const GameHud& hud,
                          engine::SceneObject& player) {
  engine::SceneObject& o = scene.CreateObject("GameManager");
  auto* gm = o.AddComponent<GameManager>();
  gm->vehiclesData = VehiclesData();
  gm->bikesData = BikesData();
  gm->products = ManagerProducts();
  gm->carSpawnPos = city.carSpawnPos;
  gm->MTSpawnPos = city.MTSpawnPos;
  gm->bikeSpawnPos = city.bikeSpawnPos;
  gm->initialPosition = city.initialPosition;
  gm->resetPosition = city.resetPosition;
  gm->resetPosBike = city.resetPosBike;

  // The default of the kind not chosen fills that kind's place at home; named for their part, not
  // their model, so they are told from the same models parked elsewhere.
  engine::SceneObject& car = ParkWorldCar(scene, VehicleKind::SmallCar, {}, 0, {1, {0.85f, 0.85f, 0.88f, 1}, 0});
  car.setName("defaultCar");
  gm->defaultCar = Place(car, *city.carSpawnPos, false);
  engine::SceneObject& truck = ParkWorldCar(scene, VehicleKind::MonsterTruck, {}, 0);
  truck.setName("defaultMT");
  gm->defaultMT = Place(truck, *city.MTSpawnPos, false);
  // Calling `front()` on an empty list is undefined, so with no bikes in the data defaultBike
  // simply keeps its initial value. Otherwise entry 0 becomes the default.
  if (!gm->bikesData.spawnableCars.empty()) {
    engine::SceneObject& bike = gm->bikesData.spawnableCars.front().Build(scene, nullptr);
    bike.setName("defaultBike");
    gm->defaultBike = Place(bike, *city.bikeSpawnPos, false);
  }
  // A bare object with no car on it, standing at the car spot; unlike the defaults it starts
  // active.
  gm->carToInstantiate = Place(scene.CreateObject("carToInstantiate"), *city.carSpawnPos, true);

  gm->player = player;
  gm->realPlayer = &player.transform();
  gm->transformToInstantiateProduct = &DeliveryPoint(scene, player, "transformToInstantiateProduct", {3.5f, 0, 2});
  DeliveryPoint(scene, player, "transformToInstantiateProduct1", {-3.5f, 0, 2});
  gm->instantiatedBike_Y = 0.15f;

  engine::SceneObject& police = ParkWorldCar(scene, VehicleKind::PoliceCar, {}, 0);
  police.setName("policeCar");
  auto* chase = police.AddComponent<packages::CarAIDriver>();
  chase->target = &player.transform();
  // The chase has its target from the start but is held back twice: the driver component is
  // disabled here and Place hides the whole car. Both must be switched on before it can follow the
  // player.
  chase->setEnabled(false);
  gm->policeCar = Place(police, *city.PoliceCarSpot, false);
  for (const auto& p : city.PolicePoints) gm->transformToInstantiatePolice.push_back(p);

  gm->killPolicebtn = ObjectOf(hud.killPolicebtn);
  gm->killPolicebtnBike = ObjectOf(hud.killPolicebtnBike);
  gm->fadeInPanel = hud.fadeInPanel;
  gm->fadeOutPanel = hud.fadeOutPanel;
  gm->clockObj = hud.clockObj;
  gm->Toast = hud.toast;
  gm->toastText = hud.toastText;
  gm->btnGangster = ObjectOf(hud.btnGangster);
  gm->btnHero = ObjectOf(hud.btnHero);
  gm->btnSkinAd = ObjectOf(hud.btnSkinAd);
  gm->btnReset = ObjectOf(hud.btnReset);
  gm->btnResetAd = ObjectOf(hud.btnResetAd);
  gm->btnRefillFuel = ObjectOf(hud.btnRefillFuel);

  // The manager and PlayerSkin are given this one material, not one each. It is set on the skin
  // component before Collect runs, so Collect can rely on it.
  gm->playerMat = engine::Material::Create("PlayerSkin");
  // Textures are added in the order of kPlayerSkins, so an index means the same skin in both
  // lists; the player starts from entry 0.
  for (const Skin& s : kPlayerSkins) gm->playerTextures.emplace_back(s.texture);
  auto* skin = player.AddComponent<PlayerSkin>();
  skin->playerMat = gm->playerMat;
  skin->Collect(kPlayerSkins[0]);

  BindIf(hud.randomCarBtn, gm, &GameManager::getRandomCar, "getRandomCar");
  BindIf(hud.randomBikeBtn, gm, &GameManager::getRandomBike, "getRandomBike");
  BindIf(hud.homeBtn, gm, &GameManager::onHomeClick, "onHomeClick");
  BindIf(hud.btnGangster, gm, &GameManager::ChangeToGangster, "ChangeToGangster");
  BindIf(hud.btnHero, gm, &GameManager::ChangeToSuperhero, "ChangeToSuperhero");
  BindIf(hud.btnSkinAd, gm, &GameManager::SkinChangeAd, "SkinChangeAd");
  BindIf(hud.btnReset, gm, &GameManager::ResetCarCustom, "ResetCarCustom");
  BindIf(hud.btnResetAd, gm, &GameManager::ResetAd, "ResetAd");
  BindIf(hud.btnRefillFuel, gm, &GameManager::AdRefill, "AdRefill");
  // The side group's button and the bike controls' button share one handler, so police are dealt
  // with the same way from either.
  BindIf(hud.killPolicebtn, gm, &GameManager::KillPolice, "KillPolice");
  BindIf(hud.killPolicebtnBike, gm, &GameManager::KillPolice, "KillPolice");
  // The driving presets, each also counted as its own event.
  const struct {
    engine::Button* button;
    int preset;
    const char* event;
  } presets[] = {{hud.normalBtn, 6, "Ctrl_Normal"}, {hud.driftBtn, 2, "Ctrl_Drift"}, {hud.sportBtn, 4, "Ctrl_Sport"}};
  // Each button gets two listeners: a tap on driftBtn, for example, calls Control(2) and
  // ControlsEevents("Ctrl_Drift"). A preset whose button is null is left out.
  for (const auto& p : presets) {
    if (!p.button) continue;
    p.button->onClick.AddListener(gm, &GameManager::Control, p.preset, "Control", std::to_string(p.preset));
    p.button->onClick.AddListener(gm, &GameManager::ControlsEevents, std::string(p.event), "ControlsEevents", p.event);
  }
  return *gm;
}

// Puts the door, radio, bike, climbing and home components on the player and binds their buttons.
// The radio source is made first because the door checker and the bike handler both hold it.
// `vehicleCamera` is the driving rig's object from BuildCameras.
void BuildDriverSide(engine::Scene& scene, const GameHud& hud, engine::SceneObject& player,
                     engine::SceneObject& camera, engine::SceneObject* vehicleCamera) {
  namespace riding = com::brennix::games;
  auto* rider = player.GetComponent<riding::zvVehicleRider>();
  auto* thirdPerson = camera.GetComponent<riding::zvThirdPersonCamera>();

  // The radio has a child object of its own, so it can be switched off as a whole while the shout
  // source, which sits on the player itself, stays usable.
  engine::SceneObject& radio = scene.CreateObject("CarRadio", &player.transform());
  auto* music = radio.AddComponent<engine::AudioSource>();
  // With this off, activating the radio object does not start a song by itself; something has to
  // call for playback.
  music->playOnAwake = false;
  music->loop = true;
  radio.SetActive(false);
  auto* shout = player.AddComponent<engine::AudioSource>();
  shout->playOnAwake = false;

  auto* door = player.AddComponent<world::DoorChecker>();
  door->zvVehicleRider = rider;
  // The object of the hips bone is what the door checker gets as the character's mesh; without a
  // humanoid the field keeps its default.
  if (auto* humanoid = player.GetComponent<packages::vHumanoid>())
    door->characterMesh = &humanoid->rig[packages::HumanBone::Hips].transform->object();
  door->EnterBtn = ObjectOf(hud.EnterBtn);
  door->ExitBtn = ObjectOf(hud.ExitBtn);
  door->musicUI = hud.musicUI;
  door->vehicleCanvas = hud.vehicleCanvas;
  door->vehicleCamera = vehicleCamera;
  door->carMusic = music;
  door->carMusicClips = RadioSongs();
  door->aSource = shout;
  door->driverShout = engine::AudioClip::Create("DriverShout", 0.8f);
  // The group enum doubles as the array index: OnFoot is slot 0, TopBar 1 and Actions 5. Changing
  // the order of `groups` without the enum would hand the door checker the wrong groups.
  door->MobileUI_ShooterCanves = hud.groups[static_cast<int>(HudGroup::OnFoot)];
  door->hUD = hud.groups[static_cast<int>(HudGroup::TopBar)];
  door->actionsGroup = hud.groups[static_cast<int>(HudGroup::Actions)];
  door->PlayerCam = thirdPerson;
  // A player without a rider still gets a door checker, but its enter and exit buttons stay
  // unbound.
  if (rider) {
    BindIf(hud.EnterBtn, static_cast<riding::zvVehicleRider*>(rider), &riding::zvVehicleRider::EnterVehicle,
           "EnterVehicle");
    BindIf(hud.ExitBtn, static_cast<riding::zvVehicleRider*>(rider), &riding::zvVehicleRider::ExitVehicle,
           "ExitVehicle");
  }
  // The radio button gets two listeners, one for the music and one that passes "Radio_Next" as an
  // event name.
  BindIf(hud.radioBtn, door, &world::DoorChecker::PlayMusicRadioBtn, "PlayMusicRadioBtn");
  if (hud.radioBtn)
    hud.radioBtn->onClick.AddListener(door, &world::DoorChecker::RadioBtnFirebase, std::string("Radio_Next"),
                                      "RadioBtnFirebase", "Radio_Next");

  auto* bikes = player.AddComponent<world::BikeHandler>();
  bikes->bikeBtn = ObjectOf(hud.bikeBtn);
  bikes->player = player;
  bikes->tpCam = camera;
  bikes->musicUI = hud.musicUI;
  // Car and bike use one audio source and one song list. The clips are read back from `door`, so
  // its list must be filled before this point.
  bikes->carMusic = music;
  bikes->carMusicClips = door->carMusicClips;
  bikes->bikeCanvas = hud.bikeHud;
  BindIf(hud.bikeBtn, bikes, &world::BikeHandler::GetInBike, "GetInBike");
  BindIf(hud.getOffBtn, bikes, &world::BikeHandler::GetOutBike, "GetOutBike");

  // The climb the home button lets go of.
  player.AddComponent<packages::vFreeClimb>();

  auto* home = player.AddComponent<world::PlayerTriggerHandler>();
  home->homeButton = ObjectOf(hud.homeBtn);
  home->mobileBtn = ObjectOf(hud.PhoneButton);
}

/// The driving camera and the small camera components round the player's views.
engine::SceneObject& BuildCameras(engine::Scene& scene, const GameHud& hud, engine::SceneObject& player,
                                  engine::SceneObject& camera) {
  // The rig comes first because the drag surface, the camera button and the Ref object all point
  // to it.
  DrivingCameraRig rig = MakeDrivingCameraRig(scene);
  if (hud.cameraDragSurface) hud.cameraDragSurface->AddComponent<world::CameraRotation>()->camScr = rig.customCamera;
  BindIf(hud.changecamera, rig.customCamera.get(), &world::CustomCamera::changecamera, "changecamera");

  auto* views = scene.CreateObject("Ref").AddComponent<world::Ref>();
  views->CarCamera = rig.object;
  views->CarCanvas = hud.vehicleCanvas;
  views->TPCCamera = camera;

  auto* distance = player.AddComponent<world::ChangeCameraAngle>();
  distance->cameraScr = camera.GetComponent<com::brennix::games::zvThirdPersonCamera>();
  distance->animator = player.GetComponent<engine::Animator>();
  // The pad is added before AutoRotateCameraOnRun, which holds a pointer to it. Without a look pad
  // neither component is added.
  if (hud.MC) {
    auto* pad = hud.MC->object().AddComponent<world::TouchLookPad>();
    hud.MC->object().AddComponent<world::AutoRotateCameraOnRun>()->MC = pad;
  }
  // The fade drives the Image on its own object, so that object must already carry one for
  // fadeImage to be set.
  if (hud.cameraFade)
    hud.cameraFade->AddComponent<world::CameraFade>()->fadeImage = hud.cameraFade->GetComponent<engine::Image>();

  // Characters that stroll nearby turn their heads to the player.
  for (engine::SceneObject* root : scene.roots())
    for (auto* melee : root->GetComponentsInChildren<com::brennix::games::zvControlAIMelee>(true))
      if (auto* humanoid = melee->object().GetComponent<packages::vHumanoid>())
        humanoid->rig[packages::HumanBone::Head].transform->object().AddComponent<world::LookAtPlayer>()->playerTransform =
            &player.transform();
  return *rig.object;
}

}  // namespace

void BuildGameWorld(engine::Scene& scene, const CitySpots& city, const GameHud& hud, engine::SceneObject& player,
                    engine::SceneObject& camera) {
  BuildManager(scene, city, hud, player);
  // BuildCameras is an argument here, so it finishes before BuildDriverSide starts. It gives the
  // head turn only to characters already in the scene, so strollers must be built before this
  // call.
  BuildDriverSide(scene, hud, player, camera, &BuildCameras(scene, hud, player, camera));

  // Two bikes parked on the plaza's sidewalk, a third in the home's yard.
  const std::vector<engine::Template> bikes = BikesData().spawnableCars;
  // `entry` is an index into the bike list and `yaw` a turn in degrees about the vertical axis.
  // Entry 0 is not used here; it is the model of the manager's default bike.
  const struct {
    int entry;
    Vector3 at;
    float yaw;
  } parked[] = {{1, {14, 0, 22}, 90}, {3, {14, 0, 26}, 90}, {4, {-104, 0, -80}, 0}};
  for (const auto& p : parked) {
    // Guards against a shorter list: with four bikes, entries 1 and 3 are placed and entry 4 is
    // skipped.
    if (p.entry >= static_cast<int>(bikes.size())) continue;
    engine::SceneObject& b = bikes[static_cast<size_t>(p.entry)].Build(scene, nullptr);
    b.transform().setPosition(p.at);
    b.transform().setRotation(engine::Quaternion::Euler(0, p.yaw, 0));
  }

  // The plaza's water probe: says what lies under it when the scene starts.
  if (city.pond) {
    engine::SceneObject& probe = scene.CreateObject("WaterProbe");
    probe.transform().setPosition(city.pond->transform().position() + Vector3{0, 1.5f, 0});
    auto* cast = probe.AddComponent<world::SphereCastExample>();
    cast->castOrigin = &probe.transform();
    // The mask holds one bit per layer, so shifting 1 by the layer's index selects Water alone;
    // the plain index would select other layers.
    cast->layerMask = 1u << engine::Layers::Water;
  }

  // The ambience stands on a root object of its own and keeps the component's default settings.
  scene.CreateObject("CityAmbience").AddComponent<packages::AmbienceSource>();
}

}  // namespace scenes
