/*
 * Checks the parts around the character controller: input bindings, camera states and placement,
 * animator state behaviours, a top-down follow camera and hashed parameter names. The tests set
 * fields, keys or axes, run frames and read what the components made of them. State behaviours are
 * configured in the callback given to AddBehaviour and read back from the animator that plays the
 * controller. The engine's time scale is shared, so the test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "riding/zvAnimatorParameters.h"
#include "riding/zvSimpleFollowTopDown.h"
#include "riding/zvTimeScaleSMB.h"
#include "riding/zvTriggerSoundSMB.h"
#include "tests/riding/CharacterWorld.h"

namespace com::brennix::games::test {
namespace {

using engine::GenericInput;
using engine::Vector3;

TEST_F(CharacterWorld, ShooterMeleeInputHasTheGameBindings) {
  struct Row {
    const char* name;
    // Refers to a member of the input object below, which therefore has to be declared before the
    // rows and outlive them.
    const GenericInput& input;
    const char *keyboard, *joystick, *mobile;
    // True for the rows bound to LT or RT, analog triggers that report an axis value rather than a
    // button. The stick rows name an axis themselves and keep it false.
    bool joystickAxis;
  };
  zvShooterMeleeInput in;
  // Several keys serve two rows: Mouse0 is both shot and weak attack, Mouse1 aim and block, Tab
  // camera side and strafe. A changed key has to be checked against its partner.
  const Row rows[] = {
      {"aim", in.aimInput, "Mouse1", "LT", "LT", true},
      {"shot", in.shotInput, "Mouse0", "RT", "RT", true},
      {"reload", in.reloadInput, "R", "LB", "LB", false},
      {"switch camera side", in.switchCameraSideInput, "Tab", "RightStickClick", "RightStickClick", false},
      {"scope view", in.scopeViewInput, "Z", "RB", "RB", false},
      {"weak attack", in.weakAttackInput, "Mouse0", "RB", "RB", false},
      {"strong attack", in.strongAttackInput, "Alpha1", "RT", "RT", true},
      {"block", in.blockInput, "Mouse1", "LB", "LB", false},
      {"horizontal", in.horizontalInput, "Horizontal", "LeftAnalogHorizontal", "Horizontal", false},
      {"vertical", in.verticalInput, "Vertical", "LeftAnalogVertical", "Vertical", false},
      {"sprint", in.sprintInput, "LeftShift", "LeftStickClick", "LeftStickClick", false},
      {"crouch", in.crouchInput, "C", "Y", "Y", false},
      {"strafe", in.strafeInput, "Tab", "RightStickClick", "RightStickClick", false},
      {"jump", in.jumpInput, "Space", "X", "X", false},
      {"roll", in.rollInput, "Q", "B", "B", false},
      {"camera x", in.rotateCameraXInput, "Mouse X", "RightAnalogHorizontal", "Mouse X", false},
      {"camera y", in.rotateCameraYInput, "Mouse Y", "RightAnalogVertical", "Mouse Y", false},
      {"zoom", in.cameraZoomInput, "Mouse ScrollWheel", "", "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.input.keyboard, r.keyboard);
    EXPECT_EQ(r.input.joystick, r.joystick);
    EXPECT_EQ(r.input.mobile, r.mobile);
    EXPECT_EQ(r.input.joystickAxis, r.joystickAxis);
    EXPECT_FALSE(r.input.mobileAxis);
  }
  EXPECT_EQ(in.toggleWalkKeyCode, 301);
}

TEST_F(CharacterWorld, CameraStatesFollowTheStanceAimAndCustomState) {
  zvThirdPersonController& c = Player({0, 0, 0});
  auto* manager = c.object().AddComponent<packages::vShooterManager>();
  engine::SceneObject& gun = scene().CreateObject("Pistol", &c.transform());
  auto* weapon = gun.AddComponent<packages::vShooterWeapon>();
  // Gives the components added after the player a frame to start before the rows drive them.
  Frames(1);
  struct Case {
    const char* name;
    bool crouch, strafe, aim, custom;
    std::string weaponState;
    // A custom state beats the stance: its row also crouches, yet expects the boarding state and
    // not Crouch. Crouching and aiming together have a state of their own.
    std::string expected;
  } cases[] = {
      {"standing", false, false, false, false, "", "Default"},
      {"crouching", true, false, false, false, "", "Crouch"},
      {"strafing", false, true, false, false, "", "Strafing"},
      {"aiming", false, false, true, false, "", "Aiming"},
      {"crouched aiming", true, false, true, false, "", "CrouchingAiming"},
      {"the weapon's aim state", false, false, true, false, "Aiming", "Aiming"},
      {"custom state wins", true, false, false, true, "", "CarRider_Boarding"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The aiming rows get a weapon along with the key; the others have neither.
    manager->rWeapon = k.aim ? weapon : nullptr;
    weapon->customAimCameraState = k.weaponState;
    c.isCrouching = k.crouch;
    c.isStrafing = k.strafe;
    // Rows without a custom state reset it, so none can carry over into a row that expects a
    // stance.
    if (k.custom)
      input->ChangeCameraState("CarRider_Boarding", false);
    else
      input->ResetCameraState();
    Key(engine::KeyCode::Mouse1, k.aim);
    Frames(2);
    EXPECT_EQ(input->isAiming, k.aim);
    EXPECT_EQ(camera->currentState().Name, k.expected);
    // Released for a frame, so the next row does not start out aiming.
    Key(engine::KeyCode::Mouse1, false);
    Frames(1);
  }
  input->SetLockShooterInput(true);
  // The last row took the weapon away. It is given back with the key held, so that the lock is
  // what prevents aiming.
  manager->rWeapon = weapon;
  Key(engine::KeyCode::Mouse1, true);
  Frames(2);
  EXPECT_FALSE(input->isAiming) << "locked shooter input ends aiming";
}

TEST_F(CharacterWorld, CameraSnapsBehindItsTargetAndComesInFrontOfWalls) {
  zvThirdPersonController& c = Player({0, 0, 0});
  EXPECT_EQ(zvThirdPersonCamera::Instance(), camera);
  c.rigidbody->setRotation(engine::Quaternion::Euler(0, 90, 0));
  Frames(1);
  // Sent by name, so the string has to match the camera's method exactly.
  camera->object().SendMessage("SnapBehindTarget");
  // Runs from the camera to the point it looks at, so a positive x means the camera stands at a
  // smaller x than that point.
  Vector3 back = camera->lookPoint() - camera->transform().position();
  EXPECT_GT(back.x, 2.f) << "behind a target that faces +x: the camera sits on its -x side";
  EXPECT_NEAR(camera->distance(), camera->defaultDistance, 1e-4f);

  // Centre -1.5 and thickness 0.4 put the near face at x = -1.3, between the target and the
  // camera. Hence the limits of -1.3 and 1.4 below.
  Box("WallBehind", {-1.5f, 1.5f, 0}, {0.4f, 3, 6});
  Frames(2);
  EXPECT_LT(camera->distance(), 1.4f) << "pulled in front of the wall";
  EXPECT_GT(camera->transform().position().x, -1.3f);
  Vector3 before = camera->transform().position();
  camera->lockCamera = true;
  // Without the lock this turn would swing the camera round its target.
  camera->RotateCamera(100, 0);
  Frames(1);
  EXPECT_NEAR(Vector3::Distance(camera->transform().position(), before), 0, 1e-3f) << "locked";
}

// Each row: the behaviour's trigger; the engine's time scale is put back to 1 before every
// frame, so a frame where it reads the target is a frame the behaviour acted on.
TEST_F(CharacterWorld, StateBehavioursActOnEnterEveryStepPastTheirMarkOrOnExit) {
  struct Case {
    zvSMBTriggerType type;
    // Entering and leaving happen once each. The time mark acts on every step past it: of the 60
    // steps in a second about half lie beyond 0.5.
    int expectedActs;  // over 1 s in a 1 s looping state with the mark at 0.5, then leaving it
  } cases[] = {{zvSMBTriggerType::EnterState, 1}, {zvSMBTriggerType::NormalizedTime, 29}, {zvSMBTriggerType::ExitState, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    auto ctl = std::make_shared<engine::AnimatorController>();
    auto& base = ctl->AddLayer("Base");
    // Gives the animator a place to be before and after SlowMotion, so that both entering and
    // leaving can be seen.
    base.AddState("Idle", 1).loop = true;
    auto& slow = base.AddState("SlowMotion", 1);
    slow.loop = true;
    slow.AddBehaviour<zvTimeScaleSMB>([&](zvTimeScaleSMB& b) {
      b.triggerType = k.type;
      b.targetTimeScale = 0.5f;
    });
    auto* a = scene().CreateObject("Animated").AddComponent<engine::Animator>();
    a->setController(ctl);
    Frames(1);
    a->Play("SlowMotion");
    int acts = 0;
    for (int i = 0; i < 61; ++i) {
      // A scale left at 0.5 would also move the state on by only half a step.
      engine::Time::setTimeScale(1);
      // The 61st step leaves the state. It also parks this animator in Idle, so it does not act
      // during the rows that follow.
      if (i == 60) a->Play("Idle");
      Frames(1, 1.0 / 60);
      if (engine::Time::timeScale() == 0.5f) ++acts;
    }
    // One step of tolerance covers rounding at the mark; entering and leaving have to be exact.
    EXPECT_NEAR(acts, k.expectedActs, k.type == zvSMBTriggerType::NormalizedTime ? 1 : 0);
    EXPECT_FALSE(a->GetBehaviour<zvTimeScaleSMB>()->hasTriggered) << "cleared after acting";
  }
  // The exit row acts on its last frame and so leaves the scale at 0.5, which would slow down
  // whatever test runs next.
  engine::Time::setTimeScale(1);
}

TEST_F(CharacterWorld, SoundBehaviourPlaysARandomClipThroughOneSourceAtARandomPitch) {
  auto clip = engine::AudioClip::Create("Step", 0.3f);
  auto ctl = std::make_shared<engine::AnimatorController>();
  auto& step = ctl->AddLayer("Base").AddState("Step", 1);
  step.loop = true;
  // Counts the sources built by the factory below; a new source for each play would push it above
  // 1.
  int made = 0;
  step.AddBehaviour<zvTriggerSoundSMB>([&](zvTriggerSoundSMB& b) {
    b.triggerType = zvSMBTriggerType::NormalizedTime;
    // With a single clip the random choice has one outcome, which the test can name.
    b.clipList = {clip};
    b.audioSourceTemplate = engine::Template("StepSound", [&made](engine::Scene& s, engine::Transform* parent) -> engine::SceneObject& {
      ++made;
      engine::SceneObject& o = s.CreateObject("StepSound", parent);
      // Off, so that a playing source is the work of the behaviour and not of its creation.
      o.AddComponent<engine::AudioSource>()->playOnAwake = false;
      return o;
    });
  });
  engine::SceneObject& walker = scene().CreateObject("Walker");
  walker.transform().setPosition({3, 0, 4});
  walker.AddComponent<engine::Animator>()->setController(ctl);
  // Forty frames bring the 1 s state to about 0.67 s, beyond its middle but before it loops.
  Frames(40);
  auto* b = walker.GetComponent<engine::Animator>()->GetBehaviour<zvTriggerSoundSMB>();
  ASSERT_TRUE(b->audioSourceObject);
  EXPECT_EQ(made, 1) << "one source for every play";
  EXPECT_EQ(b->audioSourceObject->transform().position(), Vector3(3, 0, 4));
  auto* source = b->audioSourceObject->GetComponent<engine::AudioSource>();
  EXPECT_EQ(source->clip(), clip);
  EXPECT_TRUE(source->isPlaying());
  // The pitch is random, so the test can hold it to its range but not to a value.
  EXPECT_GE(source->pitch(), 0.8f);
  EXPECT_LE(source->pitch(), 1.2f);
}

TEST_F(CharacterWorld, TopDownFollowHoversAboveItsTargetAtTheZoomedHeight) {
  engine::SceneObject& target = scene().CreateObject("Target");
  target.transform().setPosition({5, 1, -2});
  auto* follow = scene().CreateObject("MinimapCamera").AddComponent<zvSimpleFollowTopDown>();
  Frames(1);
  EXPECT_EQ(follow->transform().position(), Vector3(0, 0, 0)) << "nothing without a target";
  follow->target = &target.transform();
  struct Step {
    // Each row starts from the height the one before left. Scrolling by -0.5 adds 50 to 10, -5
    // would reach 560 and stops at 300, 0.1 takes off 10, and 10 runs into the lower limit of 10.
    float scroll, height;
  } steps[] = {{0, 10}, {-0.5f, 60}, {-5, 300}, {0.1f, 290}, {10, 10}};
  for (const Step& s : steps) {
    Axis("Mouse ScrollWheel", s.scroll);
    // One frame per row, because the axis stays set and a second frame would apply the same scroll
    // again.
    Frames(1);
    EXPECT_EQ(follow->height.current, s.height) << s.scroll;
    EXPECT_EQ(follow->transform().position(), Vector3(5, 1 + s.height, -2));
  }
  // The constants have to equal the animator's own hash of the name, or a parameter set through
  // them would not be found.
  EXPECT_EQ(zvAnimatorParameters::AnimationSpeed, engine::Animator::StringToHash("AnimationSpeed"));
  EXPECT_EQ(zvAnimatorParameters::IgnoreFalling, engine::Animator::StringToHash("IgnoreFalling"));
}

}  // namespace
}  // namespace com::brennix::games::test
