#pragma once
// The player's in-car state: the enter button while the rider's door probe sees a door, the
// whole HUD, cameras and radio switched when the car assistant hands a car to the player or
// takes it back, a traffic driver thrown out of a hijacked car, and `InCar`, which most of the
// open world reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"
#include "riding/zvThirdPersonCamera.h"
#include "riding/zvVehicleRider.h"

namespace world {

class DoorChecker : public engine::Component {
 public:
  /// Set when created, if none is live.
  static DoorChecker* instance();

  engine::Ref<engine::SceneObject> scopeBtn, characterMesh, EnterBtn, ExitBtn, musicUI, vehicleCamera, vehicleCanvas;
  engine::Ref<com::brennix::games::zvVehicleRider> zvVehicleRider;
  int UpdateFrameInterval = 0;
  engine::Ref<engine::AudioSource> carMusic, aSource;
  std::vector<std::shared_ptr<const engine::AudioClip>> carMusicClips;
  std::shared_ptr<const engine::AudioClip> driverShout;
  int musicCount = 0;
  engine::Ref<engine::CanvasGroup> MobileUI_ShooterCanves, hUD;
  /// The on-screen control group 5 (the actions) that a car blocks and an exit restores.
  engine::Ref<engine::CanvasGroup> actionsGroup;
  engine::Ref<com::brennix::games::zvThirdPersonCamera> PlayerCam;
  bool InCar = false;
  float time = 1.5f;

  void OnCreated() override;
  /// Fills the riding framework's links to this checker.
  void OnStarted() override;
  /// After the frame hooks, so the buttons follow this frame's door probe of the rider.
  void OnLateFrame() override;
  void OnDestroyed() override;

  void OnEnter();
  void OnExit();
  void OnExitOnSpawn();
  /// Puts song `num` on the radio without playing it.
  void PlayMusic(int num);
  void PlayMusicRadioBtn();
  void RadioBtnFirebase(const std::string& eventname);
  void TRUNoFF();

 private:
  /// The riders' exits make the on-screen control group `group` usable again.
  void RestoreControlGroup(int group);
};

}  // namespace world
