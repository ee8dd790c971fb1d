/*
 * Plays a player getting in and out of a parked car and checks what the door checker switches:
 * buttons, canvases, cameras, mesh layer and radio. PlayerAtACar builds the full setting and waits
 * for the rider to become available; GetIn and GetOut then press keys and run frames until the
 * rider reaches the wanted state. Tests that need no rider call Checker alone and invoke OnEnter,
 * OnExit or the music methods directly. The radio event test uses its own SDK world instead of the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/VehicleEntries.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/sdk/SdkWorld.h"
#include "world/DoorChecker.h"

namespace world {
namespace {

using com::brennix::games::VehicleRidingState;
using com::brennix::games::zvCarAssistant;
using com::brennix::games::zvVehicleRider;
using engine::Vector3;

// A parked car and, at its driver's door, the player with its rider and the door checker with
// every object it switches.
class DoorCheckerTest : public engine::test::EngineTest {
 public:
  // The fixture's members are public because the plain function pointers in the exit test reach
  // them through a DoorCheckerTest reference, which protected access from a derived test class
  // would not allow.
  DoorCheckerTest() {
    // A step of 0.0334 s spans about two frames at 60 a second, so some frames pass without a
    // physics step. The ground box below is 2 high and centred at y = -1, which puts its top at y
    // = 0.
    engine.time().fixedDeltaTime = 0.0334f;
    engine.system<engine::PhysicsWorld>();
    engine::SceneObject& g = scene().CreateObject("ground");
    g.transform().setPosition({0, -1, 0});
    g.AddComponent<engine::BoxCollider>()->setSize({400, 2, 400});
  }

  engine::SceneObject& Ui(const char* name, bool active) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.SetActive(active);
    return o;
  }
  engine::CanvasGroup& Group(const char* name) { return *scene().CreateObject(name).AddComponent<engine::CanvasGroup>(); }

  /// The door checker on `on`, its objects as a scene shows them on foot.
  DoorChecker& Checker(engine::SceneObject& on) {
    // The starting states are the opposite of the ones expected in a car: the scope button shown,
    // the vehicle objects hidden, the radio disabled. A switch that does nothing therefore fails
    // the checks made after getting in.
    DoorChecker& d = *on.AddComponent<DoorChecker>();
    d.scopeBtn = &Ui("scopeBtn", true);
    d.characterMesh = &scene().CreateObject("characterMesh", &on.transform());
    d.characterMesh->setLayer(engine::Layers::Player);
    d.EnterBtn = &Ui("EnterBtn", false);
    d.ExitBtn = &Ui("ExitBtn", false);
    d.musicUI = &Ui("musicUI", false);
    d.vehicleCanvas = &Ui("vehicleCanvas", false);
    d.vehicleCamera = &Ui("vehicleCamera", false);
    d.vehicleCamera->AddComponent<engine::Camera>();
    chase = d.vehicleCamera->AddComponent<packages::ChaseCamera>();
    d.carMusic = scene().CreateObject("radio").AddComponent<engine::AudioSource>();
    d.carMusic->setEnabled(false);
    d.carMusicClips = {engine::AudioClip::Create("song0", 120), engine::AudioClip::Create("song1", 90)};
    d.MobileUI_ShooterCanves = &Group("shooterControls");
    d.hUD = &Group("hud");
    d.actionsGroup = &Group("actions");
    d.PlayerCam = scene().CreateObject("PlayerCam").AddComponent<com::brennix::games::zvThirdPersonCamera>();
    return d;
  }

  /// A small car parked under a lot object, and the player at its driver's door facing it.
  void PlayerAtACar() {
    // The car gets a parent so that a test can see it being detached when the player gets in.
    // SetParent is told to keep the world pose, so the car stays at the origin.
    engine::SceneObject& lot = scene().CreateObject("lot");
    car = scenes::ParkVehicle(scene(), scenes::VehicleKind::SmallCar, {0, 0, 0}, 0).GetComponent<zvCarAssistant>();
    car->transform().SetParent(&lot.transform(), true);
    engine::SceneObject& p = scene().CreateObject("Player");
    p.setTag("Player");
    p.setLayer(engine::Layers::Player);
    // The player stands 0.3 further out on -x than the door's exit point and is turned by 90
    // degrees to face +x, towards the door.
    p.transform().setPosition(car->entryList.front()->exitCheckPoint->position() + Vector3{-0.3f, 0, 0});
    p.transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
    packages::AddHumanoidCapsule(p, 0.3f);
    p.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
    auto controller = packages::MakeCharacterAnimatorController();
    scenes::AddRiderStates(*controller);
    p.AddComponent<engine::Animator>()->setController(controller);
    p.AddComponent<com::brennix::games::zvThirdPersonController>();
    p.AddComponent<com::brennix::games::zvShooterMeleeInput>();
    rider = &scenes::AddRider(p);
    checker = &Checker(p);
    checker->zvVehicleRider = rider;
    Frames(30);
    // A failed ASSERT returns from this helper alone, and the calling test carries on. The same
    // holds for GetIn and GetOut, so a first failure here can bring others after it.
    ASSERT_TRUE(rider->IsAvailable());
  }

  // Counts records whose whole text equals the line; a longer message that merely contains it is
  // not counted.
  static int Logged(std::string_view line) {
    int n = 0;
    for (const engine::LogRecord& r : engine::Log::Records()) n += r.text == line;
    return n;
  }
  // The release is queued after the frame has run, so the key still counts as held when this
  // returns and goes up with the next frame.
  void Press(engine::KeyCode key) {
    engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = key});
    Frames(1);
    engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = key});
  }
  template <class F>
  bool RunUntil(F done, float seconds) {
    // The condition is tested before each frame, so nothing runs if it already holds. A limit of 4
    // seconds gives at most 240 frames, and the final call reports whether the state was reached
    // or time ran out.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  void GetIn() {
    Press(engine::KeyCode::E);
    ASSERT_TRUE(RunUntil([&] { return rider->VehicleRiderState() == VehicleRidingState::Riding; }, 4));
  }
  void GetOut() {
    Press(engine::KeyCode::Q);
    ASSERT_TRUE(RunUntil([&] { return rider->VehicleRiderState() == VehicleRidingState::None; }, 4));
  }

  zvCarAssistant* car = nullptr;
  zvVehicleRider* rider = nullptr;
  DoorChecker* checker = nullptr;
  packages::ChaseCamera* chase = nullptr;
};

// One door probe a frame: the button shows what the rider's own probe found, and nothing else.
TEST_F(DoorCheckerTest, TheEnterButtonFollowsTheRidersDoorProbe) {
  PlayerAtACar();
  ASSERT_TRUE(rider->doorCheckCaster.isDetected) << "the player faces the door";
  EXPECT_TRUE(checker->EnterBtn->activeSelf());
  // The door stays in front of the player while the rider's probe is off. A button that still
  // showed would mean the checker had looked for the door by itself.
  rider->doorCheckCaster.useCast = false;  // the rider's probe now reports nothing, the door still in front
  Frames(1);
  EXPECT_FALSE(checker->EnterBtn->activeSelf()) << "no probe of its own";
  rider->doorCheckCaster.useCast = true;
  Frames(1);
  EXPECT_TRUE(checker->EnterBtn->activeSelf());
}

TEST_F(DoorCheckerTest, GettingInAndOutSwitchesTheHudCamerasAndRadio) {
  PlayerAtACar();
  DoorChecker& d = *checker;
  GetIn();
  EXPECT_EQ(Logged("enter"), 1) << "told once, by the car's own enter event";
  struct Row {
    const char* what;
    bool (*state)(const DoorChecker&);
    bool inCar, onFoot;
  };
  // One table serves both halves of the test: inCar is compared after getting in, onFoot after
  // getting out. Shown and hidden have separate rows because a group with just one of its three
  // settings changed is neither, and negating one check would let that pass.
  const Row rows[] = {
      {"InCar", [](const DoorChecker& c) { return c.InCar; }, true, false},
      {"ExitBtn", [](const DoorChecker& c) { return c.ExitBtn->activeSelf(); }, true, false},
      {"musicUI", [](const DoorChecker& c) { return c.musicUI->activeSelf(); }, true, false},
      {"vehicleCanvas", [](const DoorChecker& c) { return c.vehicleCanvas->activeSelf(); }, true, false},
      {"vehicleCamera", [](const DoorChecker& c) { return c.vehicleCamera->activeSelf(); }, true, false},
      {"PlayerCam", [](const DoorChecker& c) { return c.PlayerCam->enabled(); }, false, true},
      {"radio on", [](const DoorChecker& c) { return c.carMusic->enabled(); }, true, false},
      {"radio playing", [](const DoorChecker& c) { return c.carMusic->isPlaying(); }, true, false},
      {"mesh on the player layer",
       [](const DoorChecker& c) { return c.characterMesh->layer() == engine::Layers::Player; }, false, true},
      {"mesh on the in-vehicle layer",
       [](const DoorChecker& c) { return c.characterMesh->layer() == engine::Layers::CharacterInVehicle; }, true, false},
      {"shooter controls shown",
       [](const DoorChecker& c) {
         const engine::CanvasGroup& g = *c.MobileUI_ShooterCanves;
         return g.alpha == 1 && g.interactable && g.blocksRaycasts;
       },
       false, true},
      {"shooter controls hidden",
       [](const DoorChecker& c) {
         const engine::CanvasGroup& g = *c.MobileUI_ShooterCanves;
         return g.alpha == 0 && !g.interactable && !g.blocksRaycasts;
       },
       true, false},
      {"hud shown",
       [](const DoorChecker& c) { return c.hUD->alpha == 1 && c.hUD->interactable && c.hUD->blocksRaycasts; }, false, true},
      {"hud hidden",
       [](const DoorChecker& c) { return c.hUD->alpha == 0 && !c.hUD->interactable && !c.hUD->blocksRaycasts; }, true,
       false},
      {"actions usable", [](const DoorChecker& c) { return c.actionsGroup->interactable; }, false, true},
      {"actions catch touches", [](const DoorChecker& c) { return c.actionsGroup->blocksRaycasts; }, true, true},
  };
  for (const Row& r : rows) EXPECT_EQ(r.state(d), r.inCar) << "in the car: " << r.what;
  EXPECT_FALSE(d.EnterBtn->activeSelf());
  // Getting in may start either song, so the test accepts both names.
  const std::string& song = d.carMusic->clip()->name();
  EXPECT_TRUE(song == "song0" || song == "song1") << song;
  auto& manager = *packages::VehicleSceneManager::Find();
  EXPECT_EQ(manager.activePlayerCamera.get(), chase);
  EXPECT_EQ(chase->target.get(), &car->transform()) << "the chase camera follows the car";
  EXPECT_EQ(car->transform().parent(), nullptr) << "the car left its parent";
  EXPECT_TRUE(d.scopeBtn->activeSelf());
  Frames(60);
  EXPECT_FALSE(d.scopeBtn->activeSelf()) << "the scope button goes a second after getting in";

  // Both are put in the wrong state on purpose: the scope button must be hidden a second time, and
  // the player camera's object must be made active again by getting out.
  d.scopeBtn->SetActive(true);
  d.PlayerCam->object().SetActive(false);
  GetOut();
  Frames(1);
  for (const Row& r : rows) EXPECT_EQ(r.state(d), r.onFoot) << "on foot: " << r.what;
  EXPECT_EQ(d.EnterBtn->activeSelf(), rider->doorCheckCaster.isDetected) << "back with the door probe";
  EXPECT_TRUE(d.PlayerCam->object().activeInHierarchy());
  Frames(60);
  EXPECT_FALSE(d.scopeBtn->activeSelf()) << "and a second after getting out";
}

// Every way out gives the on-screen actions back, the crash too.
TEST_F(DoorCheckerTest, EveryExitGivesTheActionsBack) {
  // A way out is a plain function taking the fixture, so its lambda captures nothing and works on
  // the car and rider of the current pass.
  struct Way {
    const char* how;
    void (*leave)(DoorCheckerTest&);
  };
  const Way ways[] = {
      {"by the door", [](DoorCheckerTest& t) { t.GetOut(); }},
      {"in a crash",
       [](DoorCheckerTest& t) {
         // The car's own crashDamage and ragdollMass are passed in, so the case follows those
         // settings if they change. No frame runs between this call and the checks on the rider
         // and the actions group.
         t.car->ApplyRagdollForce(t.car->crashDamage, t.car->ragdollMass, t.car->transform().forward(), 10);
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.how);
    PlayerAtACar();
    GetIn();
    // Shows that getting in did lock the actions; otherwise the checks after leaving would pass
    // without anything being given back.
    ASSERT_FALSE(checker->actionsGroup->interactable);
    w.leave(*this);
    EXPECT_NE(rider->VehicleRiderState(), VehicleRidingState::Riding);
    EXPECT_TRUE(checker->actionsGroup->interactable);
    EXPECT_TRUE(checker->actionsGroup->blocksRaycasts);
    Frames(120);
    EXPECT_FALSE(checker->InCar);
    // The next pass builds another player and car at the same spot, so this pair has to be gone
    // first.
    engine.DestroyImmediate(rider->object());
    engine.DestroyImmediate(car->object());
  }
}

TEST_F(DoorCheckerTest, TakenOutOfTheCarAtOnceTheHudIsOnFootAndTheRiderLeaves) {
  PlayerAtACar();
  GetIn();
  // The HUD changes within this call, while the rider still has to pass through Exit before
  // reaching None. The extra 30 frames further down check that the rider is not put back in.
  checker->OnExitOnSpawn();
  EXPECT_FALSE(checker->InCar);
  EXPECT_TRUE(checker->hUD->interactable);
  EXPECT_FALSE(checker->vehicleCanvas->activeSelf());
  EXPECT_EQ(Logged("exit"), 1);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Exit) << "on its way out";
  ASSERT_TRUE(RunUntil([&] { return rider->VehicleRiderState() == VehicleRidingState::None; }, 4));
  Frames(30);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None) << "and stays out";
  EXPECT_FALSE(checker->InCar);
}

// The exit button in a car follows the car's speed; on foot it stays down, though the package
// keeps the car as its active vehicle.
TEST_F(DoorCheckerTest, TheExitButtonShowsBelowTwoKilometresAnHourAndOnlyInACar) {
  engine::SceneObject& o = scene().CreateObject("car");
  auto* carController = o.AddComponent<packages::CarController>();
  packages::CarSettings settings;
  // With no downforce and no gravity, the speed stays at what the test sets.
  settings.downforce = 0;
  carController->Configure(settings);
  carController->rigidbody()->setUseGravity(false);
  packages::VehicleSceneManager::Instance().RegisterPlayerVehicle(carController);
  DoorChecker& d = Checker(scene().CreateObject("player"));
  Frames(1);
  d.OnEnter();
  struct Row {
    float kmh;
    bool shown;
  };
  // The limit is strict: 1.9 shows the button and exactly 2 hides it. The final 0 checks that the
  // button comes back after being hidden.
  for (const Row r : {Row{1.9f, true}, Row{2.f, false}, Row{5.f, false}, Row{0.f, true}}) {
    carController->rigidbody()->setVelocity(o.transform().forward() * (r.kmh * engine::Mathf::Kmh2Ms));
    Frames(2);  // a physics step measures the speed
    ASSERT_NEAR(carController->speed(), r.kmh, 1e-4f);
    EXPECT_EQ(d.ExitBtn->activeSelf(), r.shown) << r.kmh << " km/h";
  }
  d.OnExit();
  // The car stands at 0 km/h, which would show the button by speed alone, so being out of the car
  // is what keeps it hidden.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_FALSE(d.ExitBtn->activeSelf()) << "on foot beside a standing car";
  }
}

TEST_F(DoorCheckerTest, TheRadioButtonPlaysTheSongsInTurnAndSelectingOneDoesNotPlayIt) {
  DoorChecker& d = Checker(scene().CreateObject("player"));
  d.carMusic->setEnabled(true);
  d.PlayMusic(1);
  EXPECT_EQ(d.carMusic->clip()->name(), "song1");
  EXPECT_FALSE(d.carMusic->isPlaying());
  d.PlayMusic(2);
  EXPECT_TRUE(engine::Log::Contains("no radio song 2"));
  EXPECT_EQ(d.carMusic->clip()->name(), "song1") << "an unknown song changes nothing";
  // The turn continues from the selected song: after song1 comes song0, then song1, then song0
  // again. The rejected index 2 must not have moved it.
  for (const char* song : {"song0", "song1", "song0"}) {
    d.PlayMusicRadioBtn();
    EXPECT_EQ(d.carMusic->clip()->name(), song);
    EXPECT_TRUE(d.carMusic->isPlaying());
  }
}

TEST(DoorCheckerRadio, TheRadioControlsLogTheirEventsWhenTheSdkRuns) {
  sdk::testing::SdkWorld world;
  // This checker has none of its scene objects assigned, so logging a radio event must not depend
  // on them.
  DoorChecker& d = *world.engine.CreateObject("player").AddComponent<DoorChecker>();
  d.RadioBtnFirebase("Radio_Next");
  EXPECT_EQ(world.Events("Radio_Next"), 0u) << "no SDK: nothing to log through, and no failure";
  world.Start();
  ASSERT_TRUE(world.FirebaseReady());
  d.RadioBtnFirebase("Radio_Next");
  EXPECT_EQ(world.Events("Radio_Next", "firebase"), 1u);
}

}  // namespace
}  // namespace world
