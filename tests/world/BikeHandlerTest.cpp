/*
 * Drives BikeHandler through a whole ride: walking into a parked bike's trigger shows the ride
 * button, GetInBike swaps the parked bike and the player for a ridable bike, and the E key swaps
 * them back. The fixture builds the world and wires the handler's fields by hand; its helpers then
 * move the player or press keys and run frames so that physics and the handler can react. The
 * tests read the outcome from the handler's public fields and from which objects are active.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Layers.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/VehicleTemplates.h"
#include "tests/sdk/SdkWorld.h"
#include "world/BikeHandler.h"
#include "world/ObjectToEnable.h"

namespace world {
namespace {

using engine::Vector3;

// Flat ground, a parked bike (model root with a "Bike" trigger child and its ridable template)
// and the player with the bike handler, standing away from it.
class BikeHandlerTest : public ::testing::Test {
 public:
  BikeHandlerTest() {
    // Matches the frame length used by Frames, so physics advances in step with the frames.
    e.time().fixedDeltaTime = 1.f / 60;
    e.system<engine::PhysicsWorld>();
    e.BeginBuild();
    engine::SceneObject& g = e.CreateObject("ground");
    g.transform().setPosition({0, -1, 0});
    g.AddComponent<engine::BoxCollider>()->setSize({400, 2, 400});
    parked = &e.CreateObject("bikeblue 1");
    // The yaw of 30 degrees lets a test tell a copied heading from a default one.
    parked->transform().SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 30, 0));
    ridable = parked->AddComponent<ObjectToEnable>();
    // The template is only a recipe here; a ridable bike is built when it is instantiated, under
    // whichever parent is passed in.
    ridable->tempObj = engine::Template("RideBike", [](engine::Scene& s, engine::Transform* parent) -> engine::SceneObject& {
      return scenes::BuildMotorbike(s, parent, "RideBike", scenes::VehicleLook{});
    });
    // The trigger is a child of the parked bike, so it moves and is hidden with it. The handler
    // has to get from this tagged child to the bike itself, which is what tempBikeObject is
    // compared with.
    engine::SceneObject& trigger = e.CreateObject("BikeTrigger", &parked->transform());
    trigger.setTag("Bike");
    auto* box = trigger.AddComponent<engine::BoxCollider>();
    box->setSize({3, 2, 3});
    box->setIsTrigger(true);
    player = &e.CreateObject("Player");
    player->setTag("Player");
    player->setLayer(engine::Layers::Player);
    player->AddComponent<engine::CapsuleCollider>();
    player->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    bikes = player->AddComponent<BikeHandler>();
    bikes->player = player;
    bikes->tpCam = &e.CreateObject("tpCam");
    bikes->bikeBtn = &e.CreateObject("bikeBtn");
    // The button, canvas, music UI and radio all start off, so finding them on later shows that
    // the handler switched them.
    bikes->bikeBtn->SetActive(false);
    bikes->musicUI = &e.CreateObject("musicUI");
    bikes->musicUI->SetActive(false);
    bikes->bikeCanvas = &e.CreateObject("bikeCanvas");
    bikes->bikeCanvas->SetActive(false);
    bikes->carMusic = e.CreateObject("radio").AddComponent<engine::AudioSource>();
    bikes->carMusic->setEnabled(false);
    bikes->carMusicClips = {engine::AudioClip::Create("song0", 100)};
    e.EndBuild();
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.RunFrame(1.0 / 60);
  }
  void MovePlayer(Vector3 to) {
    player->transform().setPosition(to);
    // A new position is noticed only through the trigger contact, which needs frames to run before
    // the button can change.
    Frames(2);
  }
  void AtTheBike() {
    // Call this with the parked bike active. A failed ASSERT here leaves only this helper, and the
    // calling test carries on.
    MovePlayer(parked->transform().position());
    ASSERT_TRUE(bikes->bikeBtn->activeSelf());
  }
  packages::MotorbikeController* Ridden() const {
    // Null while no ridable bike exists, or if it lacks the controller.
    return bikes->temp ? bikes->temp->GetComponent<packages::MotorbikeController>() : nullptr;
  }
  void PressGetOff() {
    // Press and release fall in separate frames, so the key is seen going down and is up again
    // before the next press.
    e.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = engine::KeyCode::E});
    Frames(1);
    e.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = engine::KeyCode::E});
    Frames(2);
  }

  // Must stay declared before e, which binds to its engine, since members are initialised in
  // declaration order.
  sdk::testing::SdkWorld sdkWorld;
  engine::Engine& e = sdkWorld.engine;
  engine::SceneObject* parked = nullptr;
  ObjectToEnable* ridable = nullptr;
  engine::SceneObject* player = nullptr;
  BikeHandler* bikes = nullptr;
};

TEST_F(BikeHandlerTest, TheRideButtonShowsAtAParkedBikeAndGoesWhenThePlayerWalksOff) {
  EXPECT_FALSE(bikes->bikeBtn->activeSelf());
  AtTheBike();
  EXPECT_EQ(bikes->tempBikeObject.get(), parked);
  MovePlayer({-10, 0, 0});
  EXPECT_FALSE(bikes->bikeBtn->activeSelf());
  EXPECT_FALSE(bikes->tempBikeObject);
  // Calls the handler directly, as a tap would, to show that it refuses by itself and does not
  // rely on the button being hidden.
  bikes->GetInBike();
  EXPECT_FALSE(bikes->InBike) << "no bike in range";
}

TEST_F(BikeHandlerTest, GettingOnSwapsTheParkedBikeForTheRidableOneOnce) {
  AtTheBike();
  bikes->GetInBike();
  EXPECT_TRUE(bikes->InBike);
  EXPECT_FALSE(bikes->bikeBtn->activeSelf());
  packages::MotorbikeController* bike = Ridden();
  ASSERT_NE(bike, nullptr);
  EXPECT_TRUE(bike->isRidden());
  EXPECT_EQ(bike->rider(), &player->transform());
  EXPECT_EQ(bike->parkedBike(), &parked->transform()) << "the parked bike travels along";
  EXPECT_LT(Vector3::Distance(bike->transform().position(), {10, 0, 0}), 1e-4f);
  EXPECT_NEAR(bike->transform().eulerAngles().y, 30, 1e-3f);
  EXPECT_FALSE(parked->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(bikes->tpCam->activeSelf());
  EXPECT_TRUE(bikes->bikeCanvas->activeSelf());
  EXPECT_TRUE(bikes->musicUI->activeSelf());
  EXPECT_TRUE(bikes->carMusic->isPlaying());
  Frames(3);
  engine::SceneObject* first = bikes->temp.get();
  bikes->GetInBike();
  // Both checks are needed: the first catches a replaced bike, the second an extra one left in the
  // scene.
  EXPECT_EQ(bikes->temp.get(), first) << "a second tap while riding makes no second bike";
  EXPECT_EQ(e.FindObjectsOfType<packages::MotorbikeController>().size(), 1u);
}

TEST_F(BikeHandlerTest, GettingOffStandsThePlayerAndTheParkedBikeWhereTheRideEnded) {
  AtTheBike();
  bikes->GetInBike();
  // A separate Ref to the ridden bike, kept because it tests false once that object is destroyed,
  // whatever happens to temp.
  engine::Ref<engine::SceneObject> ride = bikes->temp;
  // The ride ends far from the start, pitched by 10 degrees and turned to 90, so the upright check
  // below would fail if the whole rotation were copied to the player.
  ride->transform().SetPositionAndRotation({40, 0, 5}, engine::Quaternion::Euler(10, 90, 0));
  Frames(2);
  PressGetOff();
  EXPECT_FALSE(bikes->InBike);
  EXPECT_FALSE(ride) << "the ridable bike is gone";
  EXPECT_TRUE(player->activeSelf());
  EXPECT_EQ(player->transform().parent(), nullptr);
  const Vector3 up = player->transform().up();
  EXPECT_NEAR(up.y, 1, 1e-4f) << "upright, only the heading kept";
  EXPECT_TRUE(bikes->tpCam->activeSelf());
  EXPECT_TRUE(parked->activeSelf());
  EXPECT_EQ(parked->transform().parent(), nullptr);
  EXPECT_LT(Vector3::Distance(parked->transform().position(), {40, 0, 5}), 1.f);
  EXPECT_FALSE(bikes->bikeCanvas->activeSelf());
  EXPECT_FALSE(bikes->musicUI->activeSelf());
  EXPECT_FALSE(bikes->carMusic->isPlaying());
  EXPECT_TRUE(bikes->bikeBtn->activeSelf()) << "standing at the bike again";
  bikes->GetInBike();
  EXPECT_TRUE(bikes->InBike) << "and it rides again";
}

// The engine ends a contact without an exit when a collider goes away; the ride button must
// not stay up for a bike that is no longer in reach.
TEST_F(BikeHandlerTest, ABikeOutOfReachWithoutAnExitHidesTheRideButton) {
  // One way of losing the bike: a label for the failure trace and a captureless lambda, which
  // converts to the plain function pointer.
  struct Way {
    const char* how;
    void (*leave)(BikeHandlerTest&);
  };
  const Way ways[] = {
      {"the player deactivated and moved away",
       [](BikeHandlerTest& t) {
         // Deactivated before the move, so the collider is already gone when the position changes
         // and no ordinary exit takes place.
         t.player->SetActive(false);
         t.player->transform().setPosition({-30, 0, 0});
         t.Frames(2);
         t.player->SetActive(true);
       }},
      {"the parked bike hidden", [](BikeHandlerTest& t) { t.parked->SetActive(false); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.how);
    // Undoes the previous way, which may have left the bike hidden, then walks off and back to
    // make a fresh contact.
    parked->SetActive(true);
    MovePlayer({-10, 0, 0});
    AtTheBike();
    w.leave(*this);
    Frames(2);
    EXPECT_FALSE(bikes->bikeBtn->activeSelf());
    bikes->GetInBike();
    EXPECT_FALSE(bikes->InBike);
  }
}

TEST_F(BikeHandlerTest, MountingARewardBikeLogsItsEvent) {
  sdkWorld.Start();
  ASSERT_TRUE(sdkWorld.FirebaseReady());
  // The plain bike goes first, so zero events are expected before the reward ride adds its one.
  // The event name carries the parked object's name without its space: "bikeblue 1" gives
  // "bikeblue1".
  for (bool reward : {false, true}) {
    SCOPED_TRACE(reward);
    ridable->isRewardVehicle = reward;
    MovePlayer({-10, 0, 0});
    AtTheBike();
    bikes->GetInBike();
    ASSERT_TRUE(bikes->InBike);
    EXPECT_EQ(sdkWorld.Events("rad_E_bikeblue1", "firebase"), reward ? 1u : 0u);
    // The next pass needs the player on foot and the parked bike active again.
    PressGetOff();
    ASSERT_FALSE(bikes->InBike);
  }
}

TEST_F(BikeHandlerTest, TheRadioButtonPlaysTheSongsInTurn) {
  bikes->carMusicClips.push_back(engine::AudioClip::Create("song1", 100));
  // The fixture leaves the radio disabled, and no ride switches it on in this test.
  bikes->carMusic->setEnabled(true);
  // Two clips and three presses: the first press plays song0 without skipping it, and the third
  // wraps round to it.
  for (const char* song : {"song0", "song1", "song0"}) {
    bikes->PlayMusicRadioBtn();
    EXPECT_EQ(bikes->carMusic->clip()->name(), song);
    EXPECT_TRUE(bikes->carMusic->isPlaying());
  }
}

}  // namespace
}  // namespace world
