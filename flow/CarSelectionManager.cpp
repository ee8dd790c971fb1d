/*
 * Runs the vehicle selection screen: it puts one model on the stage, shows that model's unlock
 * progress, adds to it for watched videos and stores the choice before the next scene loads. The
 * select methods set the current model and its unlock record, which the reward callbacks later
 * work on. The category buttons change just a shared index, and that index decides which record a
 * video rewards and which choice NextBtn stores. Leaving the screen shows the loading panel,
 * waits, then starts the load routine.
 */
#include "flow/CarSelectionManager.h"

#include "flow/AudioManager.h"
#include "flow/SceneLoadRoutine.h"
#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/StoredSettings.h"
#include "platform/physics/Physics.h"
#include "sdk/Vantor.h"

namespace flow {
namespace {

using Known = engine::SingleInstance<CarSelectionManager>;

// Kept in the engine's context and not in the manager, so the static categoryIndex can reach it
// without an instance. 0 covers cars and monster trucks, 1 covers bikes.
struct Category {
  int32_t index = 0;
};

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

void Click() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClickSound();
}

}  // namespace

int32_t& CarSelectionManager::categoryIndex() { return engine::Engine::Get().context().get<Category>().index; }

CarSelectionManager* CarSelectionManager::instance() { return Known::Get(); }

void CarSelectionManager::OnStarted() {
  Known::Set(this);
  SetActive(LoadingPanel2, true);
  Invoke(&CarSelectionManager::LoadingFalseStart, 3.f);
  categoryIndex() = 0;
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->ShowBanner(sdk::Vantor::Placeholders::Default, services::AdSize::Banner(), services::AdPosition::Top,
                  services::BannerPosition::TopCenter);
  // The first model of each list is noted as last shown, so the first selection hides it. An empty
  // list leaves its references as they were.
  if (!vehicles.empty()) lastSelectedVeh = tempVehicle = vehicles.front();
  if (!monsterTrucks.empty()) lastSelectedMT = monsterTrucks.front();
  if (!bikes.empty()) lastSelectedBike = tempBike = bikes.front();
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySelectionBGM();
  // Gravity is set for the physics as a whole, not for this screen's models alone, and nothing in
  // this class puts it back.
  engine::Physics::setGravity({0, -40.f, 0});
  RefreshList();
}

void CarSelectionManager::RefreshList() {
  // A vehicle and a bike can both be marked at once, as the two choices are kept apart. The test
  // for a model stops an entry without one from matching an unset choice.
  for (const engine::Ref<VehicleListEntry>& e : listEntries)
    if (VehicleListEntry* entry = e.get()) entry->Refresh(entry->model && (entry->model == tempVehicle || entry->model == tempBike));
}

void CarSelectionManager::LoadingFalseStart() { SetActive(LoadingPanel2, false); }

engine::SceneObject* CarSelectionManager::Show(const std::vector<engine::Ref<engine::SceneObject>>& list, int n,
                                               engine::Ref<engine::SceneObject>& lastSelected) {
  // Checked before anything is hidden, so a bad index or an empty slot leaves the present model on
  // the stage. In a list of 5, n = 5 is refused.
  if (n < 0 || static_cast<size_t>(n) >= list.size() || !list[static_cast<size_t>(n)]) return nullptr;
  // One model on the stage: whichever category showed last gives way.
  for (engine::Ref<engine::SceneObject>* shown : {&lastSelectedVeh, &lastSelectedMT, &lastSelectedBike})
    SetActive(*shown, false);
  engine::SceneObject* o = list[static_cast<size_t>(n)].get();
  // Must come after the hiding loop: when the same model is picked again, the loop has just
  // switched it off.
  o->SetActive(true);
  lastSelected = o;
  return o;
}

// Reads the stored state first, so the counts and buttons show saved progress. Exactly one of the
// select and unlock buttons is asked to be active. Callers set tempVehicle or tempBike beforehand,
// because RefreshList compares the entries with them.
void CarSelectionManager::ShowRecord(UnlockRecord& record) {
  record.ReadStored();
  if (engine::Text* t = rewardWatched.get()) t->text = std::to_string(record.rewardsWatched);
  if (engine::Text* t = rewardTarget.get()) t->text = std::to_string(record.rewardsTarget);
  SetActive(selectBtn, record.isUnlocked);
  SetActive(unlockBtn, !record.isUnlocked);
  RefreshList();
}

void CarSelectionManager::CarSelect(int n) {
  engine::SceneObject* o = Show(vehicles, n, lastSelectedVeh);
  if (!o) return;
  tempVehicle = o;
  currentVehicle = n;
  // Replaced even when the model has no record, so a later reward cannot be credited to the model
  // shown before.
  _vehicleUnlockData = o->GetComponent<VehicleUnlockData>();
  if (VehicleUnlockData* r = _vehicleUnlockData.get()) ShowRecord(*r);
}

void CarSelectionManager::MTSelect(int n) {
  engine::SceneObject* o = Show(monsterTrucks, n, lastSelectedMT);
  if (!o) return;
  tempVehicle = o;
  // Trucks share one number range with the cars, starting at kFirstMonsterTruck: MTSelect(2) gives
  // kFirstMonsterTruck + 2. That is why one stored vehicle number is enough for both.
  currentVehicle = kFirstMonsterTruck + n;
  _vehicleUnlockData = o->GetComponent<VehicleUnlockData>();
  if (VehicleUnlockData* r = _vehicleUnlockData.get()) ShowRecord(*r);
}

void CarSelectionManager::BikeSelect(int n) {
  engine::SceneObject* o = Show(bikes, n, lastSelectedBike);
  if (!o) return;
  tempBike = o;
  currentBike = n;
  _bikeUnlockData = o->GetComponent<BikeUnlockData>();
  if (BikeUnlockData* r = _bikeUnlockData.get()) ShowRecord(*r);
}

void CarSelectionManager::CarsBtn() {
  Click();
  categoryIndex() = 0;
}

void CarSelectionManager::MTrucksBtn() {
  Click();
  // The same index as for cars, since trucks use the same unlock reference and the same stored
  // vehicle number.
  categoryIndex() = 0;
}

void CarSelectionManager::BikesBtn() {
  Click();
  categoryIndex() = 1;
}

void CarSelectionManager::WatchVideo() {
  Click();
  sdk::Vantor* v = sdk::Vantor::Instance();
  if (!v) return;
  // The category is read when the video is asked for, but the record is looked up when the reward
  // arrives, so the reward goes to the model selected at that moment.
  engine::Action reward = categoryIndex() == 1 ? engine::Action(this, &CarSelectionManager::VideoRewardBike)
                                             : engine::Action(this, &CarSelectionManager::VideoReward);
  v->showRewardedVideoAds(sdk::Vantor::Placeholders::Reward, std::move(reward),
                          engine::Action(this, &CarSelectionManager::RewardedVideoFailedCallback));
}

void CarSelectionManager::VideoReward() { Reward(_vehicleUnlockData.get()); }
void CarSelectionManager::VideoRewardBike() { Reward(_bikeUnlockData.get()); }

void CarSelectionManager::Reward(UnlockRecord* record) {
  if (!record) return;
  ++record->rewardsWatched;
  if (engine::Text* t = rewardWatched.get()) t->text = std::to_string(record->rewardsWatched);
  // With a target of 3, the second video updates the text and returns here; the third brings the
  // count to 3 and goes on to unlock. Unlock comes before RefreshList so that the entries are
  // refreshed against the new state.
  if (record->rewardsWatched < record->rewardsTarget) return;
  record->Unlock();
  RefreshList();
  SetActive(confettiObj, true);
  if (AudioManager* audio = AudioManager::instance()) audio->EnableMusic();
  Invoke(&CarSelectionManager::Deactivate_Confetti, 3.f);
}

void CarSelectionManager::RewardedVideoFailedCallback() {
  if (sdk::Vantor* v = sdk::Vantor::Instance()) v->log("Rewarded Video Not Complete..User Shal Not be rewarded.");
}

void CarSelectionManager::Deactivate_Confetti() {
  SetActive(confettiObj, false);
  if (AudioManager* audio = AudioManager::instance()) audio->EnableMusic();
}

void CarSelectionManager::NextBtn() {
  Click();
  engine::StoredSettings& s = engine::Settings();
  sdk::Vantor* v = sdk::Vantor::Instance();
  // Stores the chosen number, sets the other kind's number to 0 and records the category. The
  // category is needed because 0 is also a valid choice: bike 2 is stored as bike 2, vehicle 0,
  // category 1.
  if (categoryIndex() == 1) {
    s.SetInt(keys::SelectedBike, currentBike);
    if (v) v->logEvent("Selected_Bike_" + std::to_string(currentBike));
    s.SetInt(keys::SelectedVehicle, 0);
    s.SetInt(keys::Category, 1);
  } else {
    s.SetInt(keys::SelectedVehicle, currentVehicle);
    if (v) v->logEvent("Selected_Vehicle_" + std::to_string(currentVehicle));
    s.SetInt(keys::SelectedBike, 0);
    s.SetInt(keys::Category, 0);
  }
  LoadNewScene();
}

void CarSelectionManager::LoadNewScene() {
  SetActive(LoadingPanel, true);
  // The panel is shown before the wait, so it already covers the screen when the load routine
  // starts.
  Invoke(&CarSelectionManager::LoadSceneWithDelay, loadingDelay);
}

void CarSelectionManager::LoadSceneWithDelay() {
  StartRoutine(LoadSceneRoutine(sceneToLoad, operation, loadingBar, loadingText, true));
}

// The way back: the same panel and delay as LoadNewScene, but ending at the menu instead of
// sceneToLoad.
void CarSelectionManager::LoadNewScene1() {
  SetActive(LoadingPanel, true);
  Invoke(&CarSelectionManager::LoadSceneWithDelay1, loadingDelay);
}

void CarSelectionManager::LoadSceneWithDelay1() { LoadSceneAsync("Menu"); }

void CarSelectionManager::LoadSceneAsync(const std::string& scene) {
  StartRoutine(LoadSceneRoutine(scene, operation, loadingBar, loadingText));
}

void CarSelectionManager::OrbitCamProp(int index) {
  StageOrbitCamera* cam = camOrbitScript.get();
  if (!cam || index < 0 || static_cast<size_t>(index) >= camTargets.size()) return;
  cam->target = camTargets[static_cast<size_t>(index)];
  // The distances have their own bounds check, as that list may be shorter. With 4 targets and 3
  // distances, index 3 moves the target and keeps the current distance.
  if (static_cast<size_t>(index) < camDistance.size()) cam->distance = camDistance[static_cast<size_t>(index)];
}

void CarSelectionManager::DeactivateRotate() { SetActive(rotateScript, false); }

}  // namespace flow
