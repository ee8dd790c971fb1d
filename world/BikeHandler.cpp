#include "world/BikeHandler.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/packages/MotorbikeController.h"
#include "sdk/Vantor.h"
#include "world/CarRadio.h"
#include "world/ObjectToEnable.h"

namespace world {
namespace {

using Known = engine::SingleInstance<BikeHandler>;

void SetActive(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

/// The reward event of a bike named `name`: "rad_E_" and the name without blanks.
std::string RewardEvent(std::string name) {
  std::erase(name, ' ');
  return "rad_E_" + name;
}

}  // namespace

BikeHandler* BikeHandler::instance() { return Known::Get(); }

void BikeHandler::OnCreated() { Known::SetIfNone(*this); }

void BikeHandler::OnDestroyed() { Known::Release(*this); }

// A deactivated player leaves its triggers without an exit; activated again inside one, it enters anew.
void BikeHandler::OnDisabled() {
  inside_.Clear();
  LeaveRange();
}

void BikeHandler::OnFrame() {
  // A parked bike hidden or removed while the player stands at it raises no exit.
  if (tempBikeObject && !InBike && !inside_.Any()) LeaveRange();
}

void BikeHandler::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(engine::Tags::Bike)) return;
  const ObjectToEnable* ridable = other.object().GetComponentInParent<ObjectToEnable>();
  if (!ridable) return;
  inside_.Enter(other);
  engine::Transform* parent = other.transform().parent();
  tempBikeObject = parent ? &parent->object() : &other.object();
  objectToEnable = ridable->tempObj;
  rewardBike_ = ridable->isRewardVehicle;
  if (!InBike) SetActive(bikeBtn.get(), true);
}

void BikeHandler::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag(engine::Tags::Bike)) return;
  inside_.Exit(other);
  if (!inside_.Any()) LeaveRange();
}

void BikeHandler::LeaveRange() {
  SetActive(bikeBtn.get(), false);
  tempBikeObject.reset();
  objectToEnable = {};
  rewardBike_ = false;
}

void BikeHandler::GetInBike() {
  if (InBike || !tempBikeObject || !objectToEnable) return;
  InBike = true;
  SetActive(bikeBtn.get(), false);
  CarRadio::PlayRandom(carMusic.get(), carMusicClips);
  SetActive(musicUI.get(), true);
  engine::Transform& parked = tempBikeObject->transform();
  temp = &engine::Engine::Get().Instantiate(objectToEnable, parked.position(), parked.rotation());
  if (rewardBike_)
    if (sdk::Vantor* vantor = sdk::Vantor::Instance()) vantor->logEvent(RewardEvent(tempBikeObject->name()));
  SetActive(bikeCanvas.get(), true);
  if (auto* bike = temp->GetComponent<packages::MotorbikeController>()) {
    if (player) bike->Mount(player->transform(), &parked);
    bike->onGetOff.AddListener(this, &BikeHandler::GetOutBike, "GetOutBike");
  }
  tempBikeObject->SetActive(false);
  SetActive(tpCam.get(), false);
  SetActive(player.get(), false);
}

void BikeHandler::GetOutBike() {
  if (!InBike) return;
  InBike = false;
  CarRadio::Stop(carMusic.get());
  SetActive(musicUI.get(), false);
  SetActive(bikeCanvas.get(), false);
  auto* bike = temp ? temp->GetComponent<packages::MotorbikeController>() : nullptr;
  engine::Ref<engine::SceneObject> parked = bike && bike->parkedBike() ? &bike->parkedBike()->object() : nullptr;
  // Lets the player and the parked bike go where they are.
  if (bike) bike->Dismount();
  if (player) {
    engine::Transform& t = player->transform();
    t.SetParent(nullptr, true);
    t.setRotation(engine::Quaternion::Euler(0, t.eulerAngles().y, 0));
    player->SetActive(true);
  }
  SetActive(tpCam.get(), true);
  // The parked bike travelled with the ride: it stands again where the ride ended.
  if (parked) parked->SetActive(true);
  if (temp) engine::Engine::Get().Destroy(*temp);
  temp.reset();
}

void BikeHandler::PlayMusicRadioBtn() { CarRadio::PlayNext(carMusic.get(), carMusicClips, musicCount); }

}  // namespace world
