#pragma once
// The open world's one manager. At scene start it dresses the player in the stored skin and
// parks the vehicle chosen on the selection screen at home; during play it serves the HUD:
// a random car or bike delivered beside the player after a rewarded ad, the way home with a
// fade, the skin switch, the police chase, fuel refill and the vehicle reset. Other parts of
// the world reach the player, the police car and several HUD objects through `Instance()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/packages/CarController.h"
#include "platform/ui/Widgets.h"
#include "world/CarsData.h"

namespace world {

class OpenWorldVehicleUnlocker;

class GameManager : public engine::Component {
 public:
  /// The live manager, or nullptr.
  static GameManager* Instance();

  // The chosen vehicle at home.
  /// Cars 0 to 28 and monster trucks from 29 on (the selection's numbers), and the bikes.
  CarsData vehiclesData, bikesData;
  engine::Ref<engine::Transform> carSpawnPos, MTSpawnPos, bikeSpawnPos;
  engine::Ref<engine::SceneObject> carToInstantiate;
  /// Parked at home, hidden until start decides which to show.
  engine::Ref<engine::SceneObject> defaultCar, defaultMT, defaultBike;

  // Teleport points: home, and outside the home zone before a delivery.
  engine::Ref<engine::Transform> initialPosition, resetPosition, resetPosBike;

  // Characters and HUD.
  engine::Ref<engine::SceneObject> player;
  /// The player's transform that carries the delivery point.
  engine::Ref<engine::Transform> realPlayer;
  /// The one police pursuit car, inactive until a chase starts.
  engine::Ref<engine::SceneObject> policeCar;
  engine::Ref<engine::SceneObject> killPolicebtn, killPolicebtnBike, fadeInPanel, fadeOutPanel, clockObj;
  engine::Ref<engine::SceneObject> radVehicleUnlockPanelOnFoot, radVehicleUnlockPanelOnCar;
  /// The locked world vehicle whose offer is open.
  engine::Ref<OpenWorldVehicleUnlocker> openWorldVehicleUnlocker;
  engine::Ref<engine::SceneObject> Toast;
  engine::Ref<engine::Text> toastText;
  engine::Ref<engine::SceneObject> btnGangster, btnHero, btnSkinAd, btnReset, btnResetAd, btnRefillFuel;

  // Deliveries.
  /// What the random deliveries create, by the rows of GetCar and GetBike (at least 38).
  std::vector<engine::Template> products;
  /// A child of `realPlayer` beside the player.
  engine::Ref<engine::Transform> transformToInstantiateProduct;
  /// World height at which delivered bikes are created.
  float instantiatedBike_Y = 0;

  /// Where the police car is put back (the first one's rotation is used).
  std::vector<engine::Ref<engine::Transform>> transformToInstantiatePolice;

  // Skin: texture 0 the gangster, 1 the superhero.
  std::shared_ptr<engine::Material> playerMat;
  std::vector<std::string> playerTextures;

  // State.
  /// One delivery per request: the requests clear it, a delivery sets it.
  bool isVehicleSpawned = false;
  int32_t currentVehicle = 0, currentBike = 0;
  /// The vehicle created at home.
  engine::Ref<engine::SceneObject> tempVehicle;
  /// The last random draw.
  int num = 0;
  int resetCount = 0;
  bool isPoliceSpawned = false;
  /// 1 the gangster is worn, 2 the superhero.
  int currentSkin = 1;
  /// Free skin switches since the scene started or the last skin ad.
  int skinsChanged = 0;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  void InstaniateHomeCar();
  void VehicleKinematic();

  void getRandomCar();
  void getRandomcarTemp();
  void getRandomBike();
  void getRandomBikeTemp();
  void GetCar();
  void GetBike();

  void onHomeClick();
  void TempMethod();
  void goHome();
  void goNewLocation(engine::Transform& t);

  void ChangeToGangster();
  void ChangeToSuperhero();
  void SkinChangeAd();
  void SkinChangeReward();
  void GunBackCheckSkin();

  void SpawnPoliceCar();
  /// The police car's body kinematic or not, and its AI driver on or off.
  void AiControls(bool kinematic, bool aiDriver);
  void PoliceAIPosition();
  void KillPolice();
  void KillPoliceReward();

  void AdRefill();
  void RefillFuel();
  void ResetCarCustom();
  void ResetAd();
  void ResetAdReward();

  /// The vehicle physics package's behaviour preset `n`.
  void Control(int n);
  /// Logs `s` as an analytics event.
  void ControlsEevents(const std::string& s);

  void interAdClosed();
  void RewardedVideoFailedCallback();

  /// The vehicle the package camera follows (the player's car), or nullptr.
  static packages::CarController* FollowedVehicle();

 private:
  engine::Routine FadeHome();
  /// Freezes the player's car, then asks for the car ad.
  void AskForCarAd();
  /// A rewarded ad at `Reward` when the SDK is there: `completed` when watched, else `failed`.
  void AskForReward(void (GameManager::*completed)(),
                    void (GameManager::*failed)() = &GameManager::RewardedVideoFailedCallback);
  /// The car ad failed: logs the failure and releases the car that request froze.
  void CarAdFailed();
  void SetSkin(int texture);
  /// A skin button: texture `skin` (0 gangster, 1 superhero) worn and stored, `event` logged.
  void SwitchSkin(int skin, const char* event);
  void LinkHud();

  /// The player's car frozen for the pending car ad.
  engine::Ref<packages::CarController> frozenForAd_;
};

}  // namespace world
