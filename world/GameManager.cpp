/*
 * Serves the open world's player through short chains of engine hooks, timers and ad callbacks.
 * `OnCreated` claims the single instance, and `OnStarted` reads the stored choices, links the HUD
 * and schedules the home vehicle. Paid services pass through `AskForReward`, which gives the SDK
 * two member callbacks, and the reward itself is granted in the `completed` one.
 * `isVehicleSpawned`, `skinsChanged`, `resetCount` and the shared police flag carry state from a
 * request to its callback. The player's car is looked up afresh through `FollowedVehicle`, so
 * callers must expect nullptr.
 */
#include "world/GameManager.h"

#include <span>
#include <string>

#include "flow/StoredKeys.h"
#include "flow/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"
#include "platform/packages/CarAIDriver.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/packages/vFreeClimb.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvCarAssistant.h"
#include "sdk/Vantor.h"
#include "world/DoorChecker.h"
#include "world/ObjectToEnable.h"
#include "world/PlayerTriggerHandler.h"

namespace world {

namespace {
using Known = engine::SingleInstance<GameManager>;
using sdk::Vantor;

/// Selection numbers from here on are monster trucks.
constexpr int kFirstMonsterTruck = 29;
/// Litres a refill adds.
constexpr float kRefillLitres = 62.f;

// `product` indexes `GameManager::products` and is not the row's own position: a car draw of 15
// picks the row with product 24, and a bike draw of 2 the one with product 32.
struct Row {
  int product;
  const char* name;
  const char* event;
};

// A car draw 0..20 picks its row.
constexpr Row kCars[] = {
    {0, "ferrari", "ferrari"},         {1, "ferrari1", "ferrari_1"},     {2, "ferrari2", "ferrari_2"},
    {3, "jeep", "jeep"},               {4, "jeep1", "jeep_1"},           {5, "jeep2", "jeep_2"},
    {6, "policecar", "sira"},          {7, "policecar1", "kopic"},       {8, "policecar2", "cubara"},
    {9, "porche", "porche"},           {10, "porche1", "porche_1"},      {11, "porche2", "porche_2"},
    {12, "thar", "thar"},              {13, "thar1", "thar_1"},          {14, "thar2", "thar_2"},
    {24, "newRaceCar", "newRaceCar"},  {25, "bigbus", "bigbus"},         {26, "firetruck", "firetruck"},
    {27, "garbagetruck", "garbagetruck"}, {28, "icecreamtruck", "icecreamtruck"}, {29, "ambulance", "ambulance"},
};

// A bike draw 0..14 picks its row.
constexpr Row kBikes[] = {
    {15, "bikeblue", "bike_new1"},    {16, "bikeblue1", "bike_new1_1"}, {32, "bikeblue1", "bike_new4"},
    {17, "bikeblue2", "bike_new1_2"}, {18, "bikefixi", "bike_new2"},    {19, "bikefixi1", "bike_new2_1"},
    {20, "bikefixi2", "bike_new2_2"}, {21, "bikektm", "bike_new3"},     {22, "bikektm1", "bike_new3_1"},
    {23, "bikektm2", "bike_new3_2"},  {33, "bikefixi1", "bike_new4_1"}, {34, "bikefixi2", "bike_new4_2"},
    {35, "bikektm", "bike_new5"},     {36, "bikektm1", "bike_new5_1"},  {37, "bikektm2", "bike_new5_2"},
};

// An empty reference is skipped, so callers may pass HUD objects that the scene does not have.
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

// Without the SDK the event is dropped.
void LogEvent(const std::string& name) {
  if (Vantor* v = Vantor::Instance()) v->logEvent(name);
}

/// Draws `m.num` for `rows` and creates that row's product at the delivery point, named and
/// logged as the row says, with the toast; bikes stand at the fixed bike height. The delivered
/// object, or nullptr when the scene lacks the point or the template.
engine::SceneObject* DeliverDrawn(GameManager& m, std::span<const Row> rows, bool atBikeHeight, const char* toast) {
  // The upper bound is exclusive: the 21 car rows give draws 0 to 20, the 15 bike rows 0 to 14.
  m.num = engine::Random::Range(0, static_cast<int>(rows.size()));
  const Row& r = rows[m.num];
  engine::Transform* point = m.transformToInstantiateProduct.get();
  // All checks come before the point is detached or a toast shown, so a failed delivery changes
  // nothing but `num`. The size test must precede the indexing: product 37 needs at least 38
  // templates.
  if (!point || r.product >= static_cast<int>(m.products.size()) || !m.products[r.product]) {
    engine::Log::Warning("No delivery point or template " + std::to_string(r.product) + "; nothing is delivered");
    return nullptr;
  }
  // The point has no parent until the end of the delivery, when it goes back under `realPlayer` so
  // that it travels with the player again.
  point->SetParent(nullptr, true);
  engine::Vector3 at = point->position();
  // Only the height is replaced: a point at (10, 3, 7) with `instantiatedBike_Y` 1 creates the
  // bike at (10, 1, 7).
  if (atBikeHeight) at.y = m.instantiatedBike_Y;
  engine::SceneObject& o = engine::Engine::Get().Instantiate(m.products[r.product], at, point->rotation());
  o.setName(r.name);
  LogEvent(r.event);
  if (engine::Text* t = m.toastText.get()) t->text = toast;
  Show(m.Toast, true);
  if (m.realPlayer) point->SetParent(m.realPlayer.get(), true);
  return &o;
}

// Accepts nullptr and objects without a body, so callers can pass a reference's `get()` unchecked.
void SetKinematic(engine::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* rb = o->GetComponent<engine::Rigidbody>()) rb->setIsKinematic(on);
}
}  // namespace

GameManager* GameManager::Instance() { return Known::Get(); }

// The first manager wins. A later one destroys its own object, and `OnStarted` tests the instance
// again so that a duplicate leaves the HUD and the settings alone.
void GameManager::OnCreated() {
  if (!Known::SetIfNone(*this)) {
    engine::Engine::Get().Destroy(object());
    return;
  }
  resetCount = 0;
}

void GameManager::OnStarted() {
  if (Instance() != this) return;
  Control(6);
  Show(fadeInPanel, false);
  Show(fadeOutPanel, false);
  Show(carToInstantiate, false);
  // The delay lets the rest of this method run first: `InstaniateHomeCar` needs `currentVehicle`
  // and `currentBike`, which are read below.
  Invoke(&GameManager::InstaniateHomeCar, 0.5f);

  int s = engine::Settings().GetInt(flow::keys::SelectedPlayer);
  if (s < 0 || s >= static_cast<int>(playerTextures.size())) {
    engine::Log::Warning("Stored " + std::string(flow::keys::SelectedPlayer) + " " + std::to_string(s) +
                         " names no skin; the first skin is worn");
    // The fallback is not written back; the stored number stays until a skin button is pressed.
    s = 0;
  }
  SetSkin(s);
  // `currentSkin` is one ahead of the texture index: texture 0 gives 1, texture 1 gives 2. The
  // button shown next is the one for the other skin.
  currentSkin = s == 1 ? 2 : 1;
  if (s == 0) Show(btnHero, true);
  if (s == 1) Show(btnGangster, true);

  isPoliceSpawned = false;
  skinsChanged = 0;
  currentVehicle = engine::Settings().GetInt(flow::keys::SelectedVehicle);
  currentBike = engine::Settings().GetInt(flow::keys::SelectedBike);
  LinkHud();
}

void GameManager::LinkHud() {
  // Set before the HUD check, so the police can be called even when there is no HUD.
  packages::vObjectDamage::spawnPoliceCar() = engine::Action(this, &GameManager::SpawnPoliceCar);
  flow::UIManager* hud = flow::UIManager::instance();
  if (!hud) return;
  // The callbacks capture a reference instead of `this`: once the manager is gone,
  // `isPoliceSpawned` answers false and `AiControls` does nothing.
  engine::Ref<GameManager> self(this);
  hud->world.isPoliceSpawned = [self] { return self && self->isPoliceSpawned; };
  hud->world.AiControls = [self](bool kinematic, bool aiDriver) {
    if (self) self->AiControls(kinematic, aiDriver);
  };
  hud->world.clockObj = clockObj;
}

void GameManager::OnFrame() {
  packages::CarController* v = FollowedVehicle();
  // This only shows the button; `RefillFuel` hides it, and it stays hidden because the tank is
  // then above zero.
  if (v && v->fuelTank <= 0) Show(btnRefillFuel, true);
}

packages::CarController* GameManager::FollowedVehicle() {
  packages::VehicleSceneManager* m = packages::VehicleSceneManager::Find();
  return m ? m->activePlayerVehicle.get() : nullptr;
}

// The chosen vehicle at home.

void GameManager::InstaniateHomeCar() {
  // A stored category other than 0 means a bike. The default vehicles of the kinds not chosen are
  // shown, and the chosen kind gets the created vehicle instead. With category 0 and vehicle 30,
  // `defaultBike` and `defaultCar` appear and vehicle 30 is created at `MTSpawnPos`.
  engine::Engine& e = engine::Engine::Get();
  if (engine::Settings().GetInt(flow::keys::Category) != 0) {
    Show(defaultMT, true);
    Show(defaultCar, true);
    const int i = bikesData.CheckedIndex(currentBike, flow::keys::SelectedBike);
    if (i >= 0 && bikeSpawnPos)
      e.Instantiate(bikesData.spawnableCars[i], bikeSpawnPos->position(), bikeSpawnPos->rotation());
    return;
  }
  Show(defaultBike, true);
  const int i = vehiclesData.CheckedIndex(currentVehicle, flow::keys::SelectedVehicle);
  // A negative index means there is nothing to create; only `defaultBike` has been shown and no
  // timer is started.
  if (i < 0) return;
  const bool truck = i >= kFirstMonsterTruck;
  if (engine::Transform* at = (truck ? MTSpawnPos : carSpawnPos).get())
    tempVehicle = e.Instantiate(vehiclesData.spawnableCars[i], at->position(), at->rotation());
  Show(truck ? defaultCar : defaultMT, true);
  // Only cars and trucks are made kinematic later; the bike branch has returned and keeps no
  // reference to its bike.
  Invoke(&GameManager::VehicleKinematic, 0.8f);
}

void GameManager::VehicleKinematic() { SetKinematic(tempVehicle.get(), true); }

// Random deliveries.

void GameManager::getRandomCar() {
  // Opens a new request, since `GetCar` refuses to deliver while this is set. A player inside the
  // home zone is moved out first, and the zone is tested again half a second later.
  isVehicleSpawned = false;
  if (!PlayerTriggerHandler::isInsideHome()) {
    AskForCarAd();
  } else {
    if (resetPosition) goNewLocation(*resetPosition);
    Invoke(&GameManager::getRandomcarTemp, 0.5f);
  }
  LogEvent("Btn_Random_Car");
}

void GameManager::getRandomcarTemp() {
  // If the player is still inside, for instance because `resetPosition` is not set, the request
  // ends here without an ad.
  if (!PlayerTriggerHandler::isInsideHome()) AskForCarAd();
}

void GameManager::AskForCarAd() {
  Vantor* v = Vantor::Instance();
  // Without the SDK no ad can release the car again, so it is not frozen either.
  if (!v) return;
  if (packages::CarController* car = FollowedVehicle())
    if (engine::Rigidbody* rb = car->rigidbody()) {
      rb->setIsKinematic(true);
      // Remembers this very car, because the followed vehicle may be another one by the time the
      // ad reports back.
      frozenForAd_ = car;
    }
  AskForReward(&GameManager::GetCar, &GameManager::CarAdFailed);
}

// Without the SDK neither callback runs. A caller that changes state before asking must therefore
// check for the SDK itself, as `AskForCarAd` does.
void GameManager::AskForReward(void (GameManager::*completed)(), void (GameManager::*failed)()) {
  if (Vantor* v = Vantor::Instance())
    v->showRewardedVideoAds(Vantor::Placeholders::Reward, engine::Action(this, completed), engine::Action(this, failed));
}

void GameManager::CarAdFailed() {
  RewardedVideoFailedCallback();
  // The reference is empty when no car was followed at the request or the car has since been
  // destroyed; then only the log entry is made.
  if (packages::CarController* car = frozenForAd_.get())
    if (engine::Rigidbody* rb = car->rigidbody()) rb->setIsKinematic(false);
  frozenForAd_.reset();
}

void GameManager::getRandomBike() {
  // Follows the same path as `getRandomCar`, but no vehicle is frozen, so the default failure
  // callback is enough.
  isVehicleSpawned = false;
  if (!PlayerTriggerHandler::isInsideHome()) {
    AskForReward(&GameManager::GetBike);
  } else {
    if (resetPosBike) goNewLocation(*resetPosBike);
    Invoke(&GameManager::getRandomBikeTemp, 0.5f);
  }
  LogEvent("Btn_Random_Bike");
}

void GameManager::getRandomBikeTemp() {
  if (!PlayerTriggerHandler::isInsideHome()) AskForReward(&GameManager::GetBike);
}

void GameManager::GetCar() {
  // A second completion for the same request stops here. The flag is set before the delivery, so a
  // delivery that fails uses up the request too.
  if (isVehicleSpawned) return;
  isVehicleSpawned = true;
  // Success only drops the reference; making the body dynamic again is the part of `CarAdFailed`.
  frozenForAd_.reset();
  if (engine::SceneObject* car = DeliverDrawn(*this, kCars, false, "Congrats! A new Car Spawned "))
    if (auto* assistant = car->GetComponentInChildren<com::brennix::games::zvCarAssistant>(true))
      assistant->isRewardVehicle = true;
  if (DoorChecker* door = DoorChecker::instance(); door && door->InCar) door->OnExitOnSpawn();
}

void GameManager::GetBike() {
  if (isVehicleSpawned) return;
  isVehicleSpawned = true;
  if (engine::SceneObject* bike = DeliverDrawn(*this, kBikes, true, "Congrats! A new Bike Spawned "))
    if (auto* ridable = bike->GetComponentInChildren<ObjectToEnable>(true)) ridable->isRewardVehicle = true;
}

// Home.

void GameManager::onHomeClick() {
  LogEvent("Go_to_Home");
  if (Vantor* v = Vantor::Instance()) {
    // The fade does not wait for the ad to close: `interAdClosed` only logs, and the move home
    // runs on the timers of `FadeHome`.
    v->ShowInterestitial(Vantor::Placeholders::Default, engine::Action(this, &GameManager::interAdClosed));
    StartRoutine(FadeHome());
  }
  // A climber taken home must let go of the wall, or it would hang there.
  if (engine::SceneObject* p = player.get())
    if (auto* climb = p->GetComponent<packages::vFreeClimb>(); climb && (climb->climbUp || climb->isClimbing()))
      climb->ExitClimb();
}

void GameManager::TempMethod() { StartRoutine(FadeHome()); }

// The player is moved at 2 s, while `fadeInPanel` is still shown; that panel gives way to
// `fadeOutPanel` at 3 s, which goes at 4 s.
engine::Routine GameManager::FadeHome() {
  Show(fadeInPanel, true);
  co_await engine::WaitForSeconds{2.f};
  goHome();
  co_await engine::WaitForSeconds{1.f};
  Show(fadeInPanel, false);
  Show(fadeOutPanel, true);
  co_await engine::WaitForSeconds{1.f};
  Show(fadeOutPanel, false);
}

// The player's body is interpolated between physics steps: moved through the body, the move
// holds; a move of its transform alone is drawn over by the next frame's interpolation.
void GameManager::goHome() {
  // Only the position changes; the player keeps the present rotation, unlike in `goNewLocation`.
  if (!player || !initialPosition) return;
  if (auto* body = player->GetComponent<engine::Rigidbody>())
    body->setPosition(initialPosition->position());
  else
    player->transform().setPosition(initialPosition->position());
}

void GameManager::goNewLocation(engine::Transform& t) {
  if (!player) return;
  if (auto* body = player->GetComponent<engine::Rigidbody>()) {
    body->setPosition(t.position());
    body->setRotation(t.rotation());
  } else {
    player->transform().SetPositionAndRotation(t.position(), t.rotation());
  }
}

// Skins.

void GameManager::SetSkin(int texture) {
  // An index outside the list leaves the worn texture as it is.
  if (playerMat && texture >= 0 && texture < static_cast<int>(playerTextures.size()))
    playerMat->setMainTexture(playerTextures[texture]);
}

void GameManager::ChangeToGangster() { SwitchSkin(0, "Gangster_Skin"); }

void GameManager::ChangeToSuperhero() { SwitchSkin(1, "SuperheroSkin"); }

void GameManager::SwitchSkin(int skin, const char* event) {
  ++skinsChanged;
  SetSkin(skin);
  // Must stay the texture index plus one, as `GunBackCheckSkin` expects: skin 1 gives 2, which
  // brings up `btnGangster`.
  currentSkin = skin + 1;
  LogEvent(event);
  engine::Settings().SetInt(flow::keys::SelectedPlayer, skin);
  // The button of the other skin takes the place of this one's; after two switches the ad
  // button takes it, until the ad is watched.
  if (skinsChanged > 1) {
    Show(btnSkinAd, true);
    Show(btnHero, false);
    Show(btnGangster, false);
  } else {
    GunBackCheckSkin();
  }
}

void GameManager::SkinChangeAd() { AskForReward(&GameManager::SkinChangeReward); }

void GameManager::SkinChangeReward() {
  Show(btnSkinAd, false);
  // Must be cleared, or the next switch would bring the ad button straight back; from zero, the
  // second switch does so.
  skinsChanged = 0;
  GunBackCheckSkin();
}

void GameManager::GunBackCheckSkin() {
  if (currentSkin == 1) {
    Show(btnHero, true);
    Show(btnGangster, false);
  } else if (currentSkin == 2) {
    Show(btnHero, false);
    Show(btnGangster, true);
  }
}

// Police.

void GameManager::SpawnPoliceCar() {
  // A reference to the flag in `vObjectDamage`, not a copy: clearing it below blocks further calls
  // until `KillPoliceReward` sets it again.
  bool& canSpawn = packages::vObjectDamage::canSpawnPolice();
  if (!canSpawn) return;
  engine::Log::Info(std::string("can spawn: ") + (canSpawn ? "True" : "False"));
  canSpawn = false;
  // The body and the driver are set before the car is shown, so it is ready to drive once active.
  AiControls(false, true);
  Show(policeCar, true);
  Show(killPolicebtn, true);
  isPoliceSpawned = true;
  LogEvent("Police_AI_Active");
}

void GameManager::AiControls(bool kinematic, bool aiDriver) {
  engine::SceneObject* car = policeCar.get();
  if (!car) return;
  SetKinematic(car, kinematic);
  if (auto* driver = car->GetComponent<packages::CarAIDriver>()) driver->setEnabled(aiDriver);
}

void GameManager::PoliceAIPosition() {
  engine::SceneObject* car = policeCar.get();
  // The empty test protects both the draw and the access to element 0 below.
  if (!car || transformToInstantiatePolice.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(transformToInstantiatePolice.size()));
  engine::Transform* point = transformToInstantiatePolice[i].get();
  engine::Transform* first = transformToInstantiatePolice[0].get();
  if (!point) return;
  // With four points a draw of 2 takes the position of point 2 and the rotation of point 0; if
  // point 0 is gone, the car keeps its own rotation.
  car->transform().SetPositionAndRotation(point->position(), first ? first->rotation() : car->transform().rotation());
}

void GameManager::KillPolice() { AskForReward(&GameManager::KillPoliceReward); }

void GameManager::KillPoliceReward() {
  // Runs only after a watched ad, so a failed one leaves the chase running. The car is hidden, not
  // destroyed, and `SpawnPoliceCar` shows the same one again.
  isPoliceSpawned = false;
  Show(policeCar, false);
  Show(killPolicebtn, false);
  Show(killPolicebtnBike, false);
  LogEvent("Police_AI_Inactive");
  packages::vObjectDamage::canSpawnPolice() = true;
}

// Fuel and reset.

void GameManager::AdRefill() { AskForReward(&GameManager::RefillFuel); }

void GameManager::RefillFuel() {
  // Fills the vehicle followed when the ad completes, not at the request. The litres are added
  // without an upper limit: 10 becomes 72.
  if (packages::CarController* car = FollowedVehicle()) {
    car->engineRunning = true;
    car->fuelTank += kRefillLitres;
    car->fuelInput = 1;
  }
  Show(btnRefillFuel, false);
}

void GameManager::ResetCarCustom() {
  ++resetCount;
  if (packages::CarController* car = FollowedVehicle()) {
    engine::Transform& t = car->transform();
    // Keeps the heading and drops pitch and roll, so an overturned car lands on its wheels.
    const engine::Quaternion upright = engine::Quaternion::Euler(0, t.eulerAngles().y, 0);
    // The offset is along the world axes, whatever way the car faces: from (10, 1, 5) it goes to
    // (12, 4, 3). The added height leaves room to turn it upright.
    const engine::Vector3 to = t.position() + engine::Vector3{2, 3, -2};
    // Through the body, as the player is moved: a driven car is interpolated too.
    if (engine::Rigidbody* body = car->rigidbody()) {
      body->setRotation(upright);
      body->setPosition(to);
    } else {
      t.SetPositionAndRotation(to, upright);
    }
  }
  // The first reset leaves the button in place; the second swaps it for the ad button. The count
  // rises even when no vehicle is followed.
  if (resetCount > 1) {
    Show(btnReset, false);
    Show(btnResetAd, true);
  }
}

void GameManager::ResetAd() { AskForReward(&GameManager::ResetAdReward); }

void GameManager::ResetAdReward() {
  Show(btnReset, true);
  Show(btnResetAd, false);
  // Without this the very next reset would ask for an ad again.
  resetCount = 0;
}

void GameManager::Control(int n) { packages::VehicleSceneManager::Instance().SetBehavior(n); }

void GameManager::ControlsEevents(const std::string& s) { LogEvent(s); }

void GameManager::interAdClosed() {
  if (Vantor* v = Vantor::Instance()) v->log("InterAd has been closed.....");
}

// The default `failed` callback of `AskForReward`: it changes no state, so a request that altered
// something needs its own, as the car ad has.
void GameManager::RewardedVideoFailedCallback() {
  if (Vantor* v = Vantor::Instance()) v->log("Rewarded Video Not Complete..User Shal Not be rewarded.");
}

}  // namespace world
