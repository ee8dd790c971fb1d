#pragma once
// The player's motorbike rides: the ride button while the player stands at a parked bike,
// the parked model swapped for its ridable template on mounting, the radio and the bike HUD
// while riding, and back on foot where the ride ended. `InBike` is read by the open world.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/physics/Collider.h"
#include "world/InsideTracker.h"

namespace world {

class BikeHandler : public engine::Component {
 public:
  /// Set when created, if none is live.
  static BikeHandler* instance();

  engine::Ref<engine::SceneObject> bikeBtn, player, tpCam;
  /// The ridable bike of the parked bike in range, and that parked bike.
  engine::Template objectToEnable;
  engine::Ref<engine::SceneObject> tempBikeObject;
  bool InBike = false;
  engine::Ref<engine::SceneObject> musicUI;
  engine::Ref<engine::AudioSource> carMusic;
  std::vector<std::shared_ptr<const engine::AudioClip>> carMusicClips;
  int musicCount = 0;
  /// The ridable bike made for this ride.
  engine::Ref<engine::SceneObject> temp;
  /// The riding HUD, shown while on the bike.
  engine::Ref<engine::SceneObject> bikeCanvas;

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The ride button: mounts the bike in range; ignored while riding or with none in range.
  void GetInBike();
  /// The bike's get-off action: back on foot beside the bike, where the ride ended.
  void GetOutBike();
  void PlayMusicRadioBtn();

 private:
  /// Forgets the bike in range and hides the ride button.
  void LeaveRange();

  InsideTracker inside_;
  /// The parked bike in range was delivered after a rewarded ad.
  bool rewardBike_ = false;
};

}  // namespace world
