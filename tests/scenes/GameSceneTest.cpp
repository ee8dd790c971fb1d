/*
 * Boots the registered game scene in a headless-style loop and checks the finished open world
 * through what a player would meet: parked cars, characters, camera, HUD and rescue from falls.
 * The fixture builds one engine per test and queues the game scene; a test then advances time with
 * Run, looks objects up by name and reads their components. Nothing is there to find until frames
 * have run, so tests call Run before their first lookup. Input and setting changes likewise need
 * further frames before their effect is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/AudioManager.h"
#include "flow/StageOrbitCamera.h"
#include "flow/StoredKeys.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/packages/CarController.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/packages/vShooterManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Widgets.h"
#include "riding/zvCarAssistant.h"
#include "riding/zvThirdPersonCamera.h"
#include "riding/zvVehicleRiderShooter.h"
#include "scenes/CityLayout.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/VehicleTemplates.h"
#include "world/DriftDetector.h"

namespace scenes {
namespace {

using engine::Vector3;

class GameSceneTest : public ::testing::Test {
 protected:
  // The order matters: the scenes have to be registered before StartWith can name one. The
  // landscape resolution is set first as well, because the camera test takes its reference
  // distance from a 16:9 screen and Screen is reached through static calls that another test may
  // have changed.
  GameSceneTest() {
    engine.time().fixedDeltaTime = 0.0334f;
    engine::Screen::SetResolution(1920, 1080, false);
    RegisterScenes(engine.scenes());
    engine.scenes().StartWith(kGameScene);
  }
  // Time is rounded to the nearest whole frame: Run(0.05f) gives 3.5, cut to 3 frames, and Run(20)
  // gives 1200. Three frames last 0.05 s, longer than one fixed step of 0.0334 s, so even the
  // short runs leave room for a physics step.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.RunFrame(1.0 / 60);
  }
  engine::Engine engine;
};

TEST_F(GameSceneTest, TheParkedCarsRestWhereTheyWereParkedClearOfThePlayground) {
  struct Parked {
    const char* name;
    Vector3 at;
  } cars[] = {{"SmallCar", {6, 0, 2}}, {"SportsCar", {11, 0, 2}}, {"MonsterTruck", {17, 0, 2}}, {"Bus", {-14, 0, 4}}};
  // Three seconds give the suspension time to settle and give overlapping colliders time to push a
  // car off its spot, which the distance check below would then show.
  Run(3);
  for (const Parked& c : cars) {
    engine::SceneObject* car = engine.Find(c.name);
    ASSERT_NE(car, nullptr) << c.name;
    // Parked positions are written relative to the yard, so the yard's origin is taken off first.
    // Height is dropped from the distance and judged separately, because a car's resting height
    // may differ from zero by much more than the 0.1 allowed sideways.
    const Vector3 p = car->transform().position() - CityLayout::kYardOrigin;
    EXPECT_LT(Vector3::Distance(Vector3{p.x, 0, p.z}, c.at), 0.1f) << c.name << " nudged by something it touches";
    EXPECT_LT(std::abs(p.y - c.at.y), 0.6f) << c.name << " resting on the ground, not on a block";
    // The y part of the up vector is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
    EXPECT_GT(car->transform().up().y, 0.999f) << c.name << " upright";
  }
}

// The yard's cars, the home defaults, the police car and the chosen car all rate drifts and hurt
// whom they run over, as the delivered ones do.
TEST_F(GameSceneTest, EveryDrivableCarOfTheWorldCarriesItsDriftDetectorAndItsDamage) {
  Run(1);
  int cars = 0;
  for (packages::CarController* c : engine.FindObjectsOfType<packages::CarController>(true)) {
    ++cars;
    EXPECT_NE(c->GetComponent<world::DriftDetector>(), nullptr) << c->object().name();
    EXPECT_NE(c->GetComponent<packages::vObjectDamage>(), nullptr) << c->object().name();
  }
  // A lower bound, 4 + 2 + 1 + 1 = 8, lets the world gain cars without touching this test, while
  // an empty search result cannot pass unnoticed.
  EXPECT_GE(cars, 8) << "four in the yard, two defaults, the police car and the chosen one";
}

TEST_F(GameSceneTest, TheParkedCarsStandWithTheirDoorsShut) {
  Run(3);
  for (const char* name : {"SmallCar", "SportsCar", "MonsterTruck", "Bus"}) {
    engine::SceneObject* v = engine.Find(name);
    ASSERT_NE(v, nullptr) << name;
    auto* car = v->GetComponent<com::brennix::games::zvCarAssistant>();
    ASSERT_NE(car, nullptr) << name;
    for (const auto& e : car->entryList) {
      ASSERT_TRUE(e->doorModel) << name;
      const engine::Transform& door = e->doorModel->transform();
      // The local rotation is compared, so the direction the car itself is parked in does not
      // count. Up to one degree of turn about any axis is tolerated.
      EXPECT_LT(engine::Quaternion::Angle(door.localRotation(), engine::Quaternion::identity()), 1.f)
          << name << " " << e->entryName << " door turned " << door.localEulerAngles().y;
    }
  }
}

TEST_F(GameSceneTest, TheAICharactersLeaveAPlayerStandingAtTheStartUnhurt) {
  Run(1);
  auto* health = engine.Find("Player")->GetComponent<packages::vHealthController>();
  ASSERT_NE(health, nullptr);
  // Both characters must exist, or the unhurt player below would prove nothing.
  ASSERT_NE(engine.Find("ShooterAI"), nullptr);
  ASSERT_NE(engine.Find("Pedestrian"), nullptr);
  // Twenty seconds is time enough for a hostile character to walk over and shoot. Health is then
  // compared exactly with its maximum, so a single lost point fails.
  Run(20);
  EXPECT_EQ(health->currentHealth(), static_cast<float>(health->maxHealth));
  EXPECT_GT(Vector3::Distance(engine.Find("ShooterAI")->transform().position(), CityLayout::kInitialPosition.position), 20.f)
      << "the shooter has not come for the player";
}

TEST_F(GameSceneTest, TheHudSliderSetsTheCameraSensitivityAndANarrowScreenStepsBack) {
  Run(1);
  auto* camera = com::brennix::games::zvThirdPersonCamera::Instance();
  ASSERT_NE(camera, nullptr);
  auto* slider = engine.Find("SensitivitySlider")->GetComponent<engine::Slider>();
  // The camera takes a quarter of the slider's value: 8 gives 2, 2 gives 0.5 and 4 gives 1. Ending
  // on 4 leaves the sensitivity neutral for the distance checks that follow.
  for (float value : {8.f, 2.f, 4.f}) {
    slider->SetValue(value);
    Run(0.05f);
    EXPECT_FLOAT_EQ(camera->customSensitivity, value / 4) << value;
  }

  // The landscape distance has to be read before the screen is turned, since the last check is a
  // ratio of the two. Turning 1920 by 1080 upright should multiply it by 16/9, about 1.78, and two
  // seconds let the camera arrive there.
  const float landscape = camera->distance();
  EXPECT_FLOAT_EQ(camera->distanceScale, 1.f);
  engine::Screen::SetResolution(1080, 1920, false);
  Run(2);
  EXPECT_FLOAT_EQ(camera->distanceScale, flow::NarrowScreenStepBack());
  EXPECT_NEAR(camera->distance() / landscape, 16.f / 9.f, 0.02f) << "a portrait screen stands back by its width";
}

TEST_F(GameSceneTest, ThePlayerStartsAtHomeFacingNorthBesideTheYard) {
  Run(1);
  engine::SceneObject* player = engine.Find("Player");
  ASSERT_NE(player, nullptr);
  const Vector3 p = player->transform().position();
  EXPECT_LT(Vector3::Distance({p.x, 0, p.z}, CityLayout::kInitialPosition.position), 0.3f);
  // Facing north means looking along +z; 0.99 allows about 8 degrees to either side.
  EXPECT_GT(player->transform().forward().z, 0.99f);
  EXPECT_LT(Vector3::Distance(engine.Find("Lever")->transform().position(), p), 60.f) << "the yard is across the road";
}

// Every static collider is in every query's broad phase and in the navigation grid's build; the
// city wants about sixty (buildings, the walls round it, the ground, the yard's props). The bound
// catches colliders multiplying by accident (one per window, tree or road piece would add hundreds).
TEST_F(GameSceneTest, TheCityKeepsItsStaticCollidersFew) {
  Run(0.1f);
  // A collider counts when it is neither a trigger nor attached to a rigidbody, so vehicles and
  // characters moved by physics stay out of the sum. The lower bound catches a city that failed to
  // build, which an upper bound alone would accept.
  int statics = 0;
  for (engine::Collider* c : engine.FindObjectsOfType<engine::Collider>())
    statics += !c->isTrigger() && !c->attachedRigidbody();
  EXPECT_GE(statics, 50) << statics;
  EXPECT_LE(statics, 75) << statics;
}

// Whatever falls below the world, on foot or driving, is put back in the lane of the nearest road.
TEST_F(GameSceneTest, ThePlayerAndACarBelowTheWorldComeBackOnTheNearestRoad) {
  Run(1);
  struct Case {
    const char* name;
    // Where the object is dropped and the lane point it should return to. The player falls at x
    // -70, z -45 and should come back at x -58, z -30, about 19 m away, so merely being lifted
    // straight up would fail.
    Vector3 fall, road;
  } cases[] = {{"Player", {-70, -40, -45}, {-58, 0, -30}}, {"SmallCar", {25, -35, 62}, {30, 0, 58}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* o = engine.Find(c.name);
    ASSERT_NE(o, nullptr);
    // Moving the rigidbody works for the walking player and the car alike, so one loop covers
    // both.
    o->GetComponent<engine::Rigidbody>()->setPosition(c.fall);
    Run(2);
    const Vector3 p = o->transform().position();
    EXPECT_LT(Vector3::Distance({p.x, 0, p.z}, c.road), 0.5f) << p.x << "," << p.z;
    EXPECT_NEAR(p.y, 0, 1.f);
  }
}

TEST_F(GameSceneTest, TheDriverPutsTheGunAwayAndHoldsTheWheelByItsRim) {
  Run(1);
  engine::SceneObject* player = engine.Find("Player");
  engine::SceneObject* v = engine.Find("SmallCar");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(v, nullptr);
  auto* car = v->GetComponent<com::brennix::games::zvCarAssistant>();
  const engine::Transform* wheel = v->transform().Find(VehicleAnchors::SteeringWheel);
  ASSERT_NE(wheel, nullptr) << "a car has a steering wheel";
  auto* shooter = player->GetComponent<packages::vShooterManager>();
  ASSERT_TRUE(shooter && shooter->rWeapon && shooter->rWeapon->object().activeInHierarchy()) << "on foot the pistol is in hand";
  const engine::Transform* exit = car->entryList.front()->exitCheckPoint.get();
  // The player is set 0.3 m to the -x side of the driver's exit point and turned to face +x. Half
  // a second then lets the rider pick up the car; pressing E before that would have no vehicle to
  // board.
  player->transform().SetPositionAndRotation(exit->position() + Vector3{-0.3f, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
  Run(0.5f);
  auto* rider = player->GetComponent<com::brennix::games::zvVehicleRiderShooter>();
  ASSERT_EQ(rider->vehicleAssistant, car) << "the trigger offers the driver's seat";
  engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = engine::KeyCode::E});
  // The key stays down for three frames before its release is queued, so the press spans more than
  // one fixed step. The four seconds after it cover the boarding until the state is Riding.
  Run(0.05f);
  engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = engine::KeyCode::E});
  Run(4);
  ASSERT_EQ(rider->VehicleRiderState(), com::brennix::games::VehicleRidingState::Riding);
  EXPECT_FALSE(shooter->rWeapon->object().activeInHierarchy()) << "no pistol in the hands while driving";
  const auto& rig = player->GetComponent<packages::vHumanoid>()->rig;
  for (auto [bone, side] : {std::pair{packages::HumanBone::LowerArmL, -1.f}, std::pair{packages::HumanBone::LowerArmR, 1.f}}) {
    // The hand is taken as a point 0.28 down the lower arm bone. It is compared with a point half
    // a unit out from the wheel's centre in the wheel's own space, x -0.5 for the left hand and
    // +0.5 for the right, so the check follows the wheel however it is tilted.
    const Vector3 hand = rig[bone].transform->TransformPoint({0, -0.28f, 0});
    const Vector3 rim = wheel->TransformPoint({side * 0.5f, 0, 0});
    EXPECT_LT(Vector3::Distance(hand, rim), 0.08f) << "the hand on side " << side << " holds the rim";
  }
}

// A run that starts in the open world, past the splash, meets the first session's settings as the menu
// shows them: shadows off, the slider at the sensitivity that leaves the camera as it is.
TEST_F(GameSceneTest, AFirstRunStartedInTheOpenWorldHasTheFirstSessionsSettings) {
  Run(0.1f);
  engine::SceneObject* sun = engine.Find("Directional Light");
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(sun->GetComponent<engine::Light>()->shadows, engine::Light::Shadows::None);
  EXPECT_FLOAT_EQ(com::brennix::games::zvThirdPersonCamera::Instance()->customSensitivity, 1.f);
}

// The HUD's slider is the settings panel's sensitivity: it shows what the menu stored, stores what the
// player sets in play, and the gameplay music plays on under it.
TEST_F(GameSceneTest, TheHudSliderStartsAtTheStoredSensitivityAndStoresItsChanges) {
  engine::StoredSettings& stored = engine::Settings();
  // These values are stored before the first frame runs, so the slider and the camera find them
  // when the scene comes up. Written later, they would test a change in play instead of the
  // starting value.
  stored.SetInt(flow::keys::FirstSession, 1);
  stored.SetInt(flow::keys::PrivacyAccepted, 1);
  stored.SetFloat(flow::keys::Sensitivity, 7.77f);
  engine.scenes().StartWith(kSplashScene);  // its audio manager goes on into the open world
  engine.scenes().LoadScene(kGameScene);
  Run(1);
  auto* camera = com::brennix::games::zvThirdPersonCamera::Instance();
  ASSERT_NE(camera, nullptr);
  auto* slider = engine.Find("SensitivitySlider")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 7.77f);
  ASSERT_TRUE(slider->valueText);
  // The text is rounded to one decimal, while the slider and the camera keep the full 7.77, which
  // makes a sensitivity of 1.9425.
  EXPECT_EQ(slider->valueText->text, "7.8") << "the slider shows its value";
  EXPECT_FLOAT_EQ(camera->customSensitivity, 7.77f / 4);
  // A change on the HUD has to reach two places, the stored setting as 9.43 and the camera as
  // 2.3575, within three frames.
  slider->SetValue(9.43f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(stored.GetFloat(flow::keys::Sensitivity), 9.43f);
  EXPECT_FLOAT_EQ(camera->customSensitivity, 9.43f / 4);
  flow::AudioManager* audio = flow::AudioManager::instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->bgmAudioSource->clip(), audio->gameplayBgm) << "the open world's music, not the menu's";
}

}  // namespace
}  // namespace scenes
