/*
 * Runs the world's GameManager in a small scene with a simulated ad network and checks vehicle
 * spawning, skins, deliveries, teleports, the police chase and resets. The fixture registers the
 * scene and starts the SDK object; Start loads the scene, which calls Build and points gm and the
 * other raw pointers at new objects. Rewarded actions happen in two steps: a manager call leaves a
 * pair of callbacks in Ads, and Watch or Fail then runs one of them. Checks read object states,
 * the log, the stored settings and the analytics journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flow/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/packages/CarAIDriver.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/packages/vFreeClimb.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/AnalyticsJournal.h"
#include "riding/zvCarAssistant.h"
#include "scenes/Scenes.h"
#include "sdk/FirebaseManager.h"
#include "sdk/Vantor.h"
#include "world/DoorChecker.h"
#include "world/GameManager.h"
#include "world/ObjectToEnable.h"
#include "world/PlayerTriggerHandler.h"
#include "tests/sdk/SdkWorld.h"

namespace world {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr const char* kScene = "ManagerTest";
// Searched for in the log as it stands, so its odd spelling is part of the match.
constexpr const char* kFailedText = "Vantor: Rewarded Video Not Complete..User Shal Not be rewarded.";

// A network with every ad loaded; a test plays the pending rewarded ads to the end or to a failure.
class Ads : public sdk::InterstitialAdManager, public sdk::RewardedAdManager {
 public:
  // Interstitials are reported as ready but showing one is refused, and the callback is dropped.
  bool ShowInterestitial(engine::Action) override { return false; }
  bool isInterestitialReadyToShow(sdk::Placeholders) override { return true; }
  // Accepts the ad without finishing it. Neither callback runs until the test calls Watch or Fail,
  // so a test can look at the state while the ad is still open.
  bool showRewardedVideoAds(engine::Action done, engine::Action failed) override {
    pending.emplace_back(std::move(done), std::move(failed));
    return true;
  }
  bool isRewardedVideoAdAvailable(sdk::Placeholders) override { return true; }
  void Watch() {
    for (auto& p : Take()) p.first();
  }
  void Fail() {
    for (auto& p : Take()) p.second();
  }
  // Empties the list before any callback runs, so an ad requested from inside a callback lands in
  // the new list and does not disturb the loop over the old one. Calling it alone discards the
  // pending ads.
  std::vector<std::pair<engine::Action, engine::Action>> Take() { return std::exchange(pending, {}); }
  std::vector<std::pair<engine::Action, engine::Action>> pending;
};

/// A seed whose first draw from [0, n) is `value`, so a test picks a delivery row.
uint64_t SeedDrawing(int value, int n) {
  // The search has no upper limit, so value must lie in 0..n-1 or it never ends. The seed fixes
  // the first draw alone: set it right before the call under test, with the same n as that draw
  // uses.
  for (uint64_t s = 0;; ++s)
    if (engine::RandomGenerator(s).Range(0, n) == value) return s;
}

bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }

// The open world in small: the manager with its lists and points, the player with its home-zone
// handler and delivery point, the home trigger, the police car and the HUD objects.
class GameManagerTest : public ::testing::Test {
 protected:
  // The SDK object is started in the Empty scene, before the test scene exists. The scene's
  // builder captures the fixture, so Build reads the settings a test has changed by the time of
  // loading, not those at construction.
  GameManagerTest() {
    engine::Log::ClearRecords();
    engine::AnalyticsJournal::SetCurrent(&journal);
    engine::Settings().SetInt("PrivacyAccepted", 1);
    scenes::RegisterScenes(engine.scenes());
    engine.scenes().Register("Empty", [](engine::Scene&) {});
    engine.scenes().Register(kScene, [this](engine::Scene&) { Build(); });
    engine.scenes().StartWith("Empty");
    vantor = &sdk::testing::StartKeptVantor(engine, ads);
  }
  // The journal is a member of this fixture, so the global pointer to it must not outlive the
  // test.
  ~GameManagerTest() override { engine::AnalyticsJournal::SetCurrent(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number does not
  // lose one: 0.15 s is 9 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  /// Loads the scene and runs its first frame: the manager has started.
  GameManager& Start() {
    // A test may call this repeatedly. Build then assigns new objects to gm, player, police and
    // the rest, so pointers kept from an earlier call must not be used.
    engine.scenes().LoadScene(kScene);
    Frames(2);
    EXPECT_EQ(GameManager::Instance(), gm);
    return *gm;
  }
  // Lasts for the rest of the test, since Start does not create the SDK object again.
  void NoSdk() { engine.DestroyImmediate(vantor->object()); }
  // Pass the journal's size from before an action as from, so that the same event sent earlier
  // does not count.
  bool Sent(const std::string& event, size_t from = 0) const { return journal.HasEvent(event, from); }

  SceneObject& Hidden(const char* name) {
    SceneObject& o = engine.CreateObject(name);
    o.SetActive(false);
    return o;
  }
  engine::Transform& Point(const char* name, Vector3 at, float yaw = 0) {
    SceneObject& o = engine.CreateObject(name);
    o.transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
    return o.transform();
  }
  /// A template of a body named `name`; `car` gives it a car assistant, `bike` a ridable-bike link on a child.
  static engine::Template Vehicle(std::string name, bool car, bool bike) {
    // The builder runs later, when the template is instantiated, so it captures its arguments by
    // value. Gravity is off to keep the body at the spot where it was placed.
    return engine::Template(name, [name, car, bike](engine::Scene& s, engine::Transform* parent) -> SceneObject& {
      SceneObject& o = s.CreateObject(name, parent);
      o.AddComponent<engine::Rigidbody>()->setUseGravity(false);
      if (car) o.AddComponent<com::brennix::games::zvCarAssistant>();
      if (bike) s.CreateObject("BikeTrigger", &o.transform()).AddComponent<ObjectToEnable>();
      return o;
    });
  }
  /// A car the player drives, registered as the package's active player vehicle.
  packages::CarController& PlayerCar() {
    SceneObject& o = engine.CreateObject("PlayerCar");
    o.AddComponent<engine::Rigidbody>()->setUseGravity(false);
    auto* car = o.AddComponent<packages::CarController>();
    packages::VehicleSceneManager::Instance().RegisterPlayerVehicle(car);
    return *car;
  }

  void Build() {
    SceneObject& home = engine.CreateObject("Home");
    home.setTag("Home");
    home.transform().setPosition({0, 1, 0});
    auto* zone = home.AddComponent<engine::BoxCollider>();
    // Centred on (0, 1, 0), the zone covers -10..10 in x and z and -1..3 in y. The player starts
    // inside it; (50, 0.5, 50) and the usual reset points at x = 40 lie outside.
    zone->setSize({20, 4, 20});
    zone->setIsTrigger(true);

    player = &engine.CreateObject("Player");
    player->setTag("Player");
    player->transform().setPosition({0, 1, 0});
    player->AddComponent<engine::BoxCollider>();
    player->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    player->AddComponent<PlayerTriggerHandler>();
    SceneObject& point = engine.CreateObject("DeliveryPoint", &player->transform());
    point.transform().setLocalPosition({3.5f, 0, 2});

    // Starts hidden, kinematic and with its driver off, so a chase has to change all three.
    police = &Hidden("PoliceCar");
    police->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    police->AddComponent<packages::CarAIDriver>()->setEnabled(false);

    hud = engine.CreateObject("HUD").AddComponent<flow::UIManager>();
    door = engine.CreateObject("DoorChecker").AddComponent<DoorChecker>();
    toastText = engine.CreateObject("ToastText").AddComponent<engine::Text>();

    gm = engine.CreateObject("GameManager").AddComponent<GameManager>();
    // Index 29 is where the names change to truck. With the usual 31 entries the list ends in
    // truck29 and truck30, the two that are expected at the monster truck point.
    for (int i = 0; i < carCount; ++i)
      gm->vehiclesData.spawnableCars.push_back(Vehicle((i < 29 ? "car" : "truck") + std::to_string(i), true, false));
    for (int i = 0; i < bikeCount; ++i) gm->bikesData.spawnableCars.push_back(Vehicle("bike" + std::to_string(i), false, true));
    for (int i = 0; i < 38; ++i) {
      // Products 15 to 23 and 32 to 37 are bikes, 15 in all, which matches the 15 rows a bike
      // delivery draws from. The rest carry a car assistant.
      const bool bike = (i >= 15 && i <= 23) || i >= 32;
      gm->products.push_back(Vehicle("product" + std::to_string(i), !bike, bike));
    }
    // The three points differ in x, so a vehicle's position alone tells which one was used.
    gm->carSpawnPos = Point("carSpawnPos", {10, 0, 0}, 90);
    gm->MTSpawnPos = Point("MTSpawnPos", {20, 0, 0}, 180);
    gm->bikeSpawnPos = Point("bikeSpawnPos", {30, 0, 0}, 270);
    gm->carToInstantiate = engine.CreateObject("carToInstantiate");
    gm->defaultCar = Hidden("defaultCar");
    gm->defaultMT = Hidden("defaultMT");
    gm->defaultBike = Hidden("defaultBike");
    gm->initialPosition = Point("initialPosition", {-4, 0, 5}, 45);
    // The inside positions lie within the home zone's box. They let a test move the player to the
    // reset point and still find them at home.
    gm->resetPosition = Point("resetPosition", resetInsideHome ? Vector3{2, 1, 2} : Vector3{40, 1, 0}, 90);
    gm->resetPosBike = Point("resetPosBike", resetInsideHome ? Vector3{-2, 1, 2} : Vector3{40, 1, 10}, 90);
    gm->player = *player;
    gm->realPlayer = player->transform();
    gm->transformToInstantiateProduct = point.transform();
    gm->instantiatedBike_Y = 0.15f;
    gm->policeCar = *police;
    // Three points give x = 100, 110 and 120 with headings of 30, 60 and 90 degrees, so both the
    // drawn position and the source of the heading can be recognised.
    for (int i = 0; i < policePoints; ++i)
      gm->transformToInstantiatePolice.push_back(Point("policePoint", {100.f + 10 * i, 0, 50}, 30.f * (i + 1)));
    gm->fadeInPanel = engine.CreateObject("fadeIn");
    gm->fadeOutPanel = engine.CreateObject("fadeOut");
    gm->clockObj = engine.CreateObject("clock");
    gm->Toast = Hidden("Toast");
    gm->toastText = toastText;
    // Each pair names a GameManager field and the hidden object stored in it. They start hidden so
    // that a button found showing was shown during the test.
    for (auto [field, name] : {std::pair{&GameManager::btnGangster, "btnGangster"}, {&GameManager::btnHero, "btnHero"},
                               {&GameManager::btnSkinAd, "btnSkinAd"}, {&GameManager::btnResetAd, "btnResetAd"},
                               {&GameManager::btnRefillFuel, "btnRefillFuel"}, {&GameManager::killPolicebtn, "kill"},
                               {&GameManager::killPolicebtnBike, "killBike"}})
      gm->*field = Hidden(name);
    gm->btnReset = engine.CreateObject("btnReset");
    gm->playerMat = skin;
    // The order matters: the stored SelectedPlayer is an index into this list, while currentSkin
    // is one higher, 1 for the gangster and 2 for the superhero.
    gm->playerTextures = {"gangster", "superhero"};
  }

  SceneObject* Found(const std::string& name) { return engine.Find(name); }
  /// The player's body as the game's: dynamic and drawn between physics steps (interpolated).
  void WalkingPlayer() {
    // Build makes the body kinematic. Tests that teleport the player use this dynamic one and look
    // again a frame later, to see that the new pose lasts. Without gravity the height stays as
    // set.
    auto* body = player->GetComponent<engine::Rigidbody>();
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  }

  // Declared before the engine and so destroyed after it: the journal still exists while the
  // engine's objects go away.
  engine::AnalyticsJournal journal;
  engine::Engine engine;
  Ads ads;
  sdk::Vantor* vantor = nullptr;
  std::shared_ptr<engine::Material> skin = engine::Material::Create("PlayerSkin");
  // Scene settings a test may change before Start.
  int carCount = 31, bikeCount = 3, policePoints = 3;
  bool resetInsideHome = false;
  // The scene's objects once built.
  GameManager* gm = nullptr;
  SceneObject* player = nullptr;
  SceneObject* police = nullptr;
  flow::UIManager* hud = nullptr;
  DoorChecker* door = nullptr;
  engine::Text* toastText = nullptr;
};

// Category 0 reads SelectedVehicle and category 1 reads SelectedBike. The default of the chosen
// kind stays hidden and the other two are shown, so a car leaves the default monster truck and
// bike. An index outside the list falls back to entry 0 with a warning; an empty list creates
// nothing.
TEST_F(GameManagerTest, TheChosenVehicleIsParkedAtItsPointHalfASecondAfterStart) {
  struct Case {
    const char* name;
    int category, vehicle, bike;
    int cars, bikes;
    const char* created;  // nullptr: nothing
    Vector3 at;
    bool car, mt, bikeShown;  // the defaults shown
    bool warns;
  } cases[] = {
      {"the first car", 0, 0, 0, 31, 3, "car0", {10, 0, 0}, false, true, false, false},
      {"a car", 0, 3, 0, 31, 3, "car3", {10, 0, 0}, false, true, false, false},
      {"the last monster truck", 0, 30, 0, 31, 3, "truck30", {20, 0, 0}, true, false, false, false},
      {"the first monster truck", 0, 29, 0, 31, 3, "truck29", {20, 0, 0}, true, false, false, false},
      {"a bike", 1, 0, 2, 31, 3, "bike2", {30, 0, 0}, true, true, false, false},
      {"a car just past the list", 0, 31, 0, 31, 3, "car0", {10, 0, 0}, false, true, false, true},
      {"a car past the list", 0, 40, 0, 31, 3, "car0", {10, 0, 0}, false, true, false, true},
      {"a negative car", 0, -1, 0, 31, 3, "car0", {10, 0, 0}, false, true, false, true},
      {"the first bike", 1, 0, 0, 31, 3, "bike0", {30, 0, 0}, true, true, false, false},
      {"a bike just past the list", 1, 0, 3, 31, 3, "bike0", {30, 0, 0}, true, true, false, true},
      {"a bike past the list", 1, 0, 7, 31, 3, "bike0", {30, 0, 0}, true, true, false, true},
      {"a negative bike", 1, 0, -3, 31, 3, "bike0", {30, 0, 0}, true, true, false, true},
      {"no cars", 0, 3, 0, 0, 3, nullptr, {}, false, false, false, true},
      {"no bikes", 1, 0, 2, 31, 0, nullptr, {}, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::ClearRecords();
    engine::Settings().SetInt("Category", c.category);
    engine::Settings().SetInt("SelectedVehicle", c.vehicle);
    engine::Settings().SetInt("SelectedBike", c.bike);
    carCount = c.cars;
    bikeCount = c.bikes;
    GameManager& m = Start();
    EXPECT_EQ(packages::VehicleSceneManager::Find()->behaviorIndex(), 6);
    EXPECT_FALSE(m.fadeInPanel->activeSelf());
    EXPECT_FALSE(m.fadeOutPanel->activeSelf());
    EXPECT_FALSE(m.carToInstantiate->activeSelf());
    // The checks at 0.4 s and 0.55 s lie on either side of the half-second delay. Before it, none
    // of the defaults may show.
    Seconds(0.4);
    EXPECT_FALSE(m.defaultBike->activeSelf() || m.defaultCar->activeSelf() || m.defaultMT->activeSelf());
    Seconds(0.15);
    SceneObject* made = c.created ? Found(c.created) : nullptr;
    if (c.created) {
      ASSERT_NE(made, nullptr);
      EXPECT_TRUE(Near(made->transform().position(), c.at));
    }
    EXPECT_EQ(m.defaultCar->activeSelf(), c.car);
    EXPECT_EQ(m.defaultMT->activeSelf(), c.mt);
    EXPECT_EQ(m.defaultBike->activeSelf(), c.category == 0);
    EXPECT_EQ(engine::Log::Contains("the first is used") || engine::Log::Contains("the list is empty"), c.warns);
    if (c.category == 0 && made) {
      EXPECT_EQ(m.tempVehicle.get(), made);
      // Placed at about 0.5 s, the car should become kinematic at about 1.3 s. The two checks fall
      // near 1.25 s and 1.4 s, just before and just after.
      Seconds(0.7);
      EXPECT_FALSE(made->GetComponent<engine::Rigidbody>()->isKinematic());
      Seconds(0.15);
      EXPECT_TRUE(made->GetComponent<engine::Rigidbody>()->isKinematic()) << "parked 0.8 s after it was placed";
    }
    EXPECT_EQ(engine::Settings().GetInt("SelectedVehicle"), c.vehicle) << "the stored choice is left as it was";
  }
}

TEST_F(GameManagerTest, TheStoredSkinIsWornAndItsOtherSkinIsOffered) {
  struct Case {
    int stored;
    const char* texture;
    int skin;
    bool hero, gangster;  // shown at start
    bool warns;
  } cases[] = {
      {0, "gangster", 1, true, false, false},
      {1, "superhero", 2, false, true, false},
      {2, "gangster", 1, true, false, true},
      {7, "gangster", 1, true, false, true},
      {-2, "gangster", 1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Log::ClearRecords();
    engine::Settings().SetInt("SelectedPlayer", c.stored);
    GameManager& m = Start();
    EXPECT_EQ(skin->mainTexture(), c.texture);
    EXPECT_EQ(m.currentSkin, c.skin);
    EXPECT_EQ(m.btnHero->activeSelf(), c.hero);
    EXPECT_EQ(m.btnGangster->activeSelf(), c.gangster);
    EXPECT_EQ(engine::Log::Contains("names no skin"), c.warns);
    EXPECT_EQ(engine::Settings().GetInt("SelectedPlayer"), c.stored) << "the stored key is not rewritten";
    // Both buttons are set the wrong way round: with skin 1 worn, the hero button is hidden and
    // the gangster button shown. GunBackCheckSkin has to correct both from currentSkin.
    m.btnHero->SetActive(c.skin != 1);  // whatever the HUD shows meanwhile
    m.btnGangster->SetActive(c.skin != 2);
    m.GunBackCheckSkin();  // a gun was taken
    EXPECT_EQ(m.btnHero->activeSelf(), c.skin == 1);
    EXPECT_EQ(m.btnGangster->activeSelf(), c.skin == 2);
  }
}

TEST_F(GameManagerTest, TwoSkinSwitchesAreFreeThenTheAdButtonCoversThem) {
  GameManager& m = Start();
  struct Step {
    void (GameManager::*call)();
    const char* texture;
    int worn;
    int stored;
    const char* event;
    bool adShown;
    bool hero, gangster;  // the skin buttons shown after it
  } steps[] = {
      {&GameManager::ChangeToSuperhero, "superhero", 2, 1, "SuperheroSkin", false, false, true},
      {&GameManager::ChangeToGangster, "gangster", 1, 0, "Gangster_Skin", true, false, false},
  };
  // The second round shows that a watched ad resets the count: again the first switch leaves the
  // ad button hidden and the second one brings it up.
  for (int round = 0; round < 2; ++round) {
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.event) + " in round " + std::to_string(round));
      const size_t from = journal.Entries().size();
      (m.*s.call)();
      EXPECT_EQ(skin->mainTexture(), s.texture);
      EXPECT_EQ(m.currentSkin, s.worn);
      EXPECT_EQ(engine::Settings().GetInt("SelectedPlayer"), s.stored);
      EXPECT_TRUE(Sent(s.event, from));
      EXPECT_EQ(m.btnSkinAd->activeSelf(), s.adShown);
      EXPECT_EQ(m.btnHero->activeSelf(), s.hero) << "the ad button takes the skin button's place";
      EXPECT_EQ(m.btnGangster->activeSelf(), s.gangster);
    }
    m.SkinChangeAd();
    ads.Fail();
    EXPECT_TRUE(engine::Log::Contains(kFailedText));
    EXPECT_TRUE(m.btnSkinAd->activeSelf()) << "a failed ad changes nothing";
    // The count must stay at 2 after a failed ad; a reset here would give free switches without a
    // watched ad.
    EXPECT_EQ(m.skinsChanged, 2);
    EXPECT_FALSE(m.btnHero->activeSelf() || m.btnGangster->activeSelf());
    m.SkinChangeAd();
    ads.Watch();
    EXPECT_FALSE(m.btnSkinAd->activeSelf());
    EXPECT_TRUE(m.btnHero->activeSelf()) << "the gangster is worn: the hero's button is back";
    EXPECT_FALSE(m.btnGangster->activeSelf());
    EXPECT_EQ(m.skinsChanged, 0);
  }
}

// The drawn number is a row, not a product index. Car row 15 is product24, because products 15 to
// 23 are bikes, and bike row 2 is product32. The logged event can differ from the object's name
// too, as with policecar and sira.
TEST_F(GameManagerTest, ADeliveredVehicleIsTheDrawnRowAtTheDeliveryPoint) {
  struct Case {
    bool bike;
    int draw;
    const char* product;
    const char* name;
    const char* event;
  } cases[] = {
      {false, 0, "product0", "ferrari", "ferrari"},
      {false, 6, "product6", "policecar", "sira"},
      {false, 15, "product24", "newRaceCar", "newRaceCar"},
      {false, 20, "product29", "ambulance", "ambulance"},
      {true, 2, "product32", "bikeblue1", "bike_new4"},
      {true, 0, "product15", "bikeblue", "bike_new1"},
      {true, 14, "product37", "bikektm2", "bike_new5_2"},
  };
  GameManager& m = Start();
  player->transform().SetPositionAndRotation({50, 0.5f, 50}, engine::Quaternion::Euler(0, 90, 0));
  Frames(2);  // out of the home zone
  engine::Transform& point = *m.transformToInstantiateProduct;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t from = journal.Entries().size();
    if (c.bike) m.getRandomBike();
    else m.getRandomCar();
    EXPECT_TRUE(Sent(c.bike ? "Btn_Random_Bike" : "Btn_Random_Car", from));
    ASSERT_EQ(ads.pending.size(), 1u) << "asked at once outside the home zone";
    // The row is drawn when the ad completes, not when it is requested, so the seed is set just
    // before Watch. Cars draw from 21 rows and bikes from 15.
    engine::Random::InitState(SeedDrawing(c.draw, c.bike ? 15 : 21));
    // Read before the delivery. With the player at (50, 0.5, 50) facing +x, the local offset (3.5,
    // 0, 2) puts the point at (52, 0.5, 46.5). A car appears there, and a bike at the same x and z
    // but at the fixed height 0.15.
    const Vector3 at = point.position();
    ads.Watch();
    EXPECT_EQ(m.num, c.draw);
    SceneObject* made = Found(c.name);
    ASSERT_NE(made, nullptr);
    const Vector3 expected = c.bike ? Vector3{at.x, 0.15f, at.z} : at;
    EXPECT_TRUE(Near(made->transform().position(), expected));
    EXPECT_NEAR(made->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_EQ(made->GetComponentInChildren<com::brennix::games::zvCarAssistant>(true) != nullptr, !c.bike);
    if (c.bike) EXPECT_TRUE(made->GetComponentInChildren<ObjectToEnable>(true)->isRewardVehicle);
    else EXPECT_TRUE(made->GetComponent<com::brennix::games::zvCarAssistant>()->isRewardVehicle);
    EXPECT_TRUE(Sent(c.event, from));
    EXPECT_EQ(toastText->text, c.bike ? "Congrats! A new Bike Spawned " : "Congrats! A new Car Spawned ");
    EXPECT_TRUE(m.Toast->activeSelf());
    EXPECT_EQ(point.parent(), &player->transform()) << "the point goes back to the player";
    EXPECT_TRUE(Near(point.localPosition(), {3.5f, 0, 2}));
    made->setName("delivered");
    // Hidden again so that the next delivery has to show it itself.
    m.Toast->SetActive(false);
  }
}

TEST_F(GameManagerTest, ASecondCompletionOfTheSameAdDeliversNothing) {
  GameManager& m = Start();
  player->transform().setPosition({50, 0.5f, 50});
  Frames(2);
  m.getRandomCar();
  ASSERT_EQ(ads.pending.size(), 1u);
  // A copy of the completion callback, so the test can run it twice. The first run sets
  // isVehicleSpawned; the second must leave the scene's object count unchanged.
  engine::Action done = ads.pending[0].first;
  done();
  EXPECT_TRUE(m.isVehicleSpawned);
  const size_t objects = engine.scenes().activeScene().objectCount();
  done();
  EXPECT_EQ(engine.scenes().activeScene().objectCount(), objects);
}

TEST_F(GameManagerTest, ADeliveredCarTakesThePlayerOutOfTheCarTheyAreIn) {
  struct Case {
    bool inCar, bike, exits;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bike ? "a bike" : "a car") + (c.inCar ? " while in a car" : " on foot"));
    GameManager& m = Start();
    // Cleared after Start, so an exit line found later comes from the delivery.
    engine::Log::ClearRecords();
    door->InCar = c.inCar;
    // GetCar and GetBike are called directly, without an ad, so the test opens the one-delivery
    // gate itself.
    m.isVehicleSpawned = false;
    if (c.bike) m.GetBike();
    else m.GetCar();
    EXPECT_EQ(door->InCar, c.inCar && !c.exits);
    EXPECT_EQ(engine::Log::Contains("exit"), c.exits);
  }
}

TEST_F(GameManagerTest, AtHomeTheRequestMovesThePlayerOutFirstAndAsksHalfASecondLater) {
  struct Case {
    bool bike;
    bool resetInside;
    bool asks;
  } cases[] = {{false, false, true}, {false, true, false}, {true, false, true}, {true, true, false}};
  // When the reset point is itself inside the home zone, the player is still at home after the
  // move and no ad may be requested.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bike ? "bike" : "car") + (c.resetInside ? ", still inside" : ""));
    resetInsideHome = c.resetInside;
    GameManager& m = Start();
    WalkingPlayer();
    Frames(2);
    ASSERT_TRUE(PlayerTriggerHandler::isInsideHome());
    // The request comes before a frame without a physics step: only the drawn pose moves then.
    for (int i = 0; i < 6 && engine.time().physicsAccumulator + 1.0 / 60 >= engine.time().fixedDeltaTime; ++i) Frames(1);
    const size_t from = journal.Entries().size();
    if (c.bike) m.getRandomBike();
    else m.getRandomCar();
    engine::Transform& reset = *(c.bike ? m.resetPosBike : m.resetPosition);
    Frames(1);
    EXPECT_TRUE(Near(player->transform().position(), reset.position())) << "still there a frame later";
    EXPECT_NEAR(player->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(Sent(c.bike ? "Btn_Random_Bike" : "Btn_Random_Car", from));
    // With the frame above, this is about 0.47 s after the request, just short of the half second;
    // the next 0.1 s passes it.
    Seconds(0.45);
    EXPECT_TRUE(ads.pending.empty());
    Seconds(0.1);
    EXPECT_EQ(ads.pending.size(), c.asks ? 1u : 0u);
    // Drops the request unanswered, so the next case counts from an empty list.
    ads.Take();
  }
}

TEST_F(GameManagerTest, ARandomCarAdFreezesThePlayersCarAndAFailureReleasesIt) {
  GameManager& m = Start();
  player->transform().setPosition({50, 0.5f, 50});
  packages::CarController& car = PlayerCar();
  // Gives the trigger time to notice that the player has left home; inside the zone the ad would
  // not be requested at once.
  Frames(2);
  engine::Rigidbody& body = *car.rigidbody();
  m.getRandomCar();
  EXPECT_TRUE(body.isKinematic()) << "held while the ad plays";
  ads.Fail();
  EXPECT_TRUE(engine::Log::Contains(kFailedText));
  EXPECT_FALSE(body.isKinematic());
  EXPECT_FALSE(m.isVehicleSpawned);

  NoSdk();
  m.getRandomCar();
  EXPECT_FALSE(body.isKinematic()) << "no SDK, no ad: nothing would release it";
}

TEST_F(GameManagerTest, HomeFadesAndTeleportsOnlyWithTheSdk) {
  // The pass with the SDK has to come first, because NoSdk cannot be undone within a test.
  for (bool sdk : {true, false}) {
    SCOPED_TRACE(sdk ? "with the SDK" : "without");
    if (!sdk) NoSdk();
    GameManager& m = Start();
    WalkingPlayer();
    auto* climb = player->AddComponent<packages::vFreeClimb>();
    climb->EnterClimb();
    player->transform().SetPositionAndRotation({50, 0.5f, 50}, engine::Quaternion::Euler(0, 10, 0));
    const size_t from = journal.Entries().size();
    m.onHomeClick();
    EXPECT_EQ(Sent("Go_to_Home", from), sdk);
    EXPECT_FALSE(climb->isClimbing()) << "a climber lets go of the wall";
    EXPECT_EQ(m.fadeInPanel->activeSelf(), sdk);
    // The move comes about 2 s after the click: at 1.95 s the player has not moved, and at 2.05 s
    // they are home. By 3.05 s the fade-out panel has replaced the fade-in panel, and by 4.05 s
    // both are hidden.
    Seconds(1.95);
    EXPECT_TRUE(Near(player->transform().position(), {50, 0.5f, 50}));
    Seconds(0.1);
    const Vector3 home = sdk ? Vector3{-4, 0, 5} : Vector3{50, 0.5f, 50};
    EXPECT_TRUE(Near(player->transform().position(), home)) << "and still there a frame later";
    // The home point has a heading of 45 degrees, so finding 10 here proves that only the position
    // was taken from it.
    EXPECT_NEAR(player->transform().eulerAngles().y, 10, 0.01f) << "the heading is kept";
    Seconds(1);
    EXPECT_FALSE(m.fadeInPanel->activeSelf());
    EXPECT_EQ(m.fadeOutPanel->activeSelf(), sdk);
    Seconds(1);
    EXPECT_FALSE(m.fadeOutPanel->activeSelf());
  }
}

TEST_F(GameManagerTest, ADamagingCollisionStartsOneChaseUntilThePoliceAreKilled) {
  GameManager& m = Start();
  auto* damager = engine.CreateObject("car").AddComponent<packages::vObjectDamage>();
  damager->damage.damageValue = 1;
  SceneObject& pedestrian = engine.CreateObject("pedestrian");
  pedestrian.AddComponent<packages::vHealthController>();
  auto* ai = police->GetComponent<packages::CarAIDriver>();
  auto* body = police->GetComponent<engine::Rigidbody>();
  // The second pass shows that killing the police opens the gate again, so new damage can start
  // another chase.
  for (int chase = 0; chase < 2; ++chase) {
    SCOPED_TRACE(chase);
    // The count of log lines below covers this pass alone.
    engine::Log::ClearRecords();
    const size_t from = journal.Entries().size();
    // Two hits in a row: the first starts the chase and closes the gate, so the second must not
    // log another start.
    damager->ApplyDamage(pedestrian, {});
    damager->ApplyDamage(pedestrian, {});
    int lines = 0;
    for (const auto& r : engine::Log::Records()) lines += r.text == "can spawn: True";
    EXPECT_EQ(lines, 1) << "the gate keeps a second chase from starting";
    EXPECT_FALSE(packages::vObjectDamage::canSpawnPolice());
    EXPECT_TRUE(police->activeSelf());
    EXPECT_TRUE(m.killPolicebtn->activeSelf());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(ai->enabled());
    EXPECT_TRUE(m.isPoliceSpawned);
    EXPECT_TRUE(Sent("Police_AI_Active", from));
    ASSERT_TRUE(hud->world.isPoliceSpawned);
    EXPECT_TRUE(hud->world.isPoliceSpawned());
    // The first flag makes the police body kinematic and the second enables its driver. (true,
    // false) holds the car still, and (false, true) lets the chase go on.
    hud->world.AiControls(true, false);  // the pause
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(ai->enabled());
    hud->world.AiControls(false, true);
    // The chase shows the other kill button. This one is shown by hand to check that ending the
    // chase hides both.
    m.killPolicebtnBike->SetActive(true);
    m.KillPolice();
    ads.Fail();
    EXPECT_TRUE(m.isPoliceSpawned) << "a failed ad leaves the chase on";
    m.KillPolice();
    ads.Watch();
    EXPECT_FALSE(m.isPoliceSpawned);
    EXPECT_FALSE(hud->world.isPoliceSpawned());
    EXPECT_FALSE(police->activeSelf() || m.killPolicebtn->activeSelf() || m.killPolicebtnBike->activeSelf());
    EXPECT_TRUE(Sent("Police_AI_Inactive", from));
    EXPECT_TRUE(packages::vObjectDamage::canSpawnPolice());
  }
  EXPECT_EQ(hud->world.clockObj.get(), m.clockObj.get());
}

TEST_F(GameManagerTest, ThePoliceCarGoesBackToADrawnPointWithTheFirstPointsHeading) {
  for (int points : {3, 0}) {
    SCOPED_TRACE(points);
    policePoints = points;
    GameManager& m = Start();
    police->transform().setPosition({7, 0, 7});
    // Draw 2 of 3 picks the third point, x = 100 + 10 * 2 = 120. The heading expected is still 30,
    // the first point's, and not the third point's 90.
    engine::Random::InitState(SeedDrawing(2, 3));
    m.PoliceAIPosition();
    if (points == 0) {
      EXPECT_TRUE(Near(police->transform().position(), {7, 0, 7})) << "no points: the car stays put";
      continue;
    }
    EXPECT_TRUE(Near(police->transform().position(), {120, 0, 50}));
    EXPECT_NEAR(police->transform().eulerAngles().y, 30, 0.01f);
  }
}

TEST_F(GameManagerTest, RefillAndResetActOnTheFollowedVehicle) {
  for (bool followed : {true, false}) {
    SCOPED_TRACE(followed ? "driving" : "no vehicle");
    GameManager& m = Start();
    packages::CarController* car = followed ? &PlayerCar() : nullptr;
    Frames(1);
    if (car) {
      car->fuelTank = 0;
      car->fuelInput = 0;
      car->engineRunning = false;
      Frames(1);
      EXPECT_TRUE(m.btnRefillFuel->activeSelf()) << "an empty tank offers the refill";
      // Tilted on purpose: a reset must remove the pitch of 20 and the roll of 10 but keep the
      // heading of 90.
      car->transform().SetPositionAndRotation({5, 1, 5}, engine::Quaternion::Euler(20, 90, 10));
    }
    // Shown by hand so that the pass without a vehicle also proves the button is hidden after the
    // ad.
    m.btnRefillFuel->SetActive(true);
    m.AdRefill();
    ads.Watch();
    EXPECT_FALSE(m.btnRefillFuel->activeSelf());
    // The first reset leaves the free button up; the second swaps it for the ad button. A watched
    // ad swaps them back and sets resetCount to 0.
    for (int reset = 1; reset <= 2; ++reset) {
      m.ResetCarCustom();
      EXPECT_EQ(m.btnReset->activeSelf(), reset == 1);
      EXPECT_EQ(m.btnResetAd->activeSelf(), reset == 2);
    }
    m.ResetAd();
    ads.Watch();
    EXPECT_TRUE(m.btnReset->activeSelf());
    EXPECT_FALSE(m.btnResetAd->activeSelf());
    EXPECT_EQ(m.resetCount, 0);
    if (!car) continue;
    EXPECT_FLOAT_EQ(car->fuelTank, 62);
    EXPECT_EQ(car->fuelInput, 1);
    EXPECT_TRUE(car->engineRunning);
    engine::Transform& t = car->transform();
    // (5, 1, 5) plus twice (2, 3, -2) is (9, 7, 1). No frame has run since the refill and the
    // resets, so these are the values as the calls left them.
    EXPECT_TRUE(Near(t.position(), {9, 7, 1})) << "moved twice by (2, 3, -2)";
    const Vector3 e = t.eulerAngles();
    EXPECT_NEAR(e.x, 0, 0.01f);
    EXPECT_NEAR(e.y, 90, 0.01f);
    EXPECT_NEAR(e.z, 0, 0.01f);
    // The next pass must find no vehicle to follow.
    engine.DestroyImmediate(car->object());
  }
}

TEST_F(GameManagerTest, AResetHoldsOnTheDrivenCarsInterpolatedBody) {
  GameManager& m = Start();
  packages::CarController& car = PlayerCar();
  engine::Rigidbody& body = *car.rigidbody();
  body.setInterpolation(engine::RigidbodyInterpolation::Interpolate);  // as a driven car's
  car.transform().SetPositionAndRotation({5, 1, 5}, engine::Quaternion::Euler(0, 90, 0));
  Frames(2);
  // Before a frame without a physics step only the drawn pose moves.
  for (int i = 0; i < 6 && engine.time().physicsAccumulator + 1.0 / 60 >= engine.time().fixedDeltaTime; ++i) Frames(1);
  const Vector3 before = car.transform().position();
  m.ResetCarCustom();
  Frames(1);
  // The shift is about 4.1 long, so the 0.05 allowance permits a little drift but still fails if
  // the body pulls the car back to where it was.
  EXPECT_LT((car.transform().position() - (before + Vector3{2, 3, -2})).magnitude(), 0.05f)
      << "moved by (2, 3, -2), and still so a frame later";
}

TEST_F(GameManagerTest, AReloadKeepsOneManagerTheNewOne) {
  GameManager& first = Start();
  // The reload destroys the first manager, so the plain reference must not be used after it. The
  // Ref can still be tested, and turns false once its object is gone.
  engine::Ref<GameManager> old(first);
  engine.scenes().ReloadActiveScene();
  Frames(2);
  EXPECT_FALSE(old) << "gone with its scene";
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance(), gm) << "the new scene's manager, not destroyed as a second copy";
  EXPECT_EQ(engine.FindObjectsOfType<GameManager>(true).size(), 1u);
  Seconds(0.6);
  EXPECT_NE(Found("car0"), nullptr) << "the new manager started and parked the car";

  // Held by a Ref because the object is expected to destroy itself within the next frame.
  engine::Ref<SceneObject> second(engine.CreateObject("SecondManager"));
  second->AddComponent<GameManager>();
  Frames(1);
  EXPECT_FALSE(second) << "a second manager beside a live one removes itself";
  EXPECT_EQ(GameManager::Instance(), gm);
}

}  // namespace
}  // namespace world
