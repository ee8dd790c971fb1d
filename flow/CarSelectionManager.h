#pragma once
// The vehicle screen: one car, monster truck or bike at a time on the stage, each free or
// behind a number of rewarded ads; next stores the choice and loads the open world.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/StageOrbitCamera.h"
#include "flow/UnlockRecord.h"
#include "flow/VehicleListEntry.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace flow {

class CarSelectionManager : public engine::Component {
 public:
  /// The screen that started last, or nullptr once it is gone.
  static CarSelectionManager* instance();
  /// 0 cars and monster trucks, 1 bikes; kept by the running engine across its scenes.
  static int32_t& categoryIndex();
  /// Monster trucks follow the cars in the game's vehicle list.
  static constexpr int32_t kFirstMonsterTruck = 29;

  std::vector<engine::Ref<engine::SceneObject>> vehicles, monsterTrucks, bikes;
  engine::Ref<engine::SceneObject> lastSelectedVeh, lastSelectedMT, lastSelectedBike, tempVehicle, tempBike;
  int32_t currentVehicle = 0;
  int32_t currentBike = 0;
  engine::Ref<VehicleUnlockData> _vehicleUnlockData;
  engine::Ref<BikeUnlockData> _bikeUnlockData;

  engine::Ref<engine::SceneObject> selectBtn, unlockBtn;
  engine::Ref<engine::Text> rewardWatched, rewardTarget;
  engine::Ref<engine::SceneObject> confettiObj, rotateScript, LoadingPanel, LoadingPanel2;

  engine::Ref<StageOrbitCamera> camOrbitScript;
  std::vector<engine::Ref<engine::Transform>> camTargets;
  std::vector<float> camDistance;

  engine::Ref<engine::ParticleSystem> fallEffect, fallEffectBike;
  /// The lists' entries, refreshed whenever the shown vehicle or its unlock state changes.
  std::vector<engine::Ref<VehicleListEntry>> listEntries;

  float loadingDelay = 1.f;
  std::string sceneToLoad;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingText;

  void OnStarted() override;

  void CarSelect(int n);
  void MTSelect(int n);
  void BikeSelect(int n);
  void CarsBtn();
  void MTrucksBtn();
  void BikesBtn();
  void WatchVideo();
  void VideoReward();
  void VideoRewardBike();
  void RewardedVideoFailedCallback();
  void Deactivate_Confetti();
  void NextBtn();
  void LoadNewScene();
  void LoadSceneWithDelay();
  void LoadNewScene1();
  void LoadSceneWithDelay1();
  void LoadSceneAsync(const std::string& scene);
  void OrbitCamProp(int index);
  void DeactivateRotate();
  void LoadingFalseStart();
  /// The arrows do nothing on this screen.
  void Left() {}
  void Right() {}

 private:
  /// Shows entry n of `list` in place of every model on the stage; nullptr when n is out of range.
  engine::SceneObject* Show(const std::vector<engine::Ref<engine::SceneObject>>& list, int n,
                            engine::Ref<engine::SceneObject>& lastSelected);
  void ShowRecord(UnlockRecord& record);
  void RefreshList();
  void Reward(UnlockRecord* record);
};

}  // namespace flow
