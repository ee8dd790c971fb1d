/*
 * Runs short command scripts against an in-process engine and checks what they do to the scene,
 * how many frames they take and the exact error they report. Start loads the scene and builds the
 * runner, so it must come before Run, Get or AddCar. Run parses a script and hands the commands to
 * the runner, which advances frames as they need them, while probe components in the scene record
 * the input those frames carried. Actions queued in timeline_ change the world at set frames. The
 * frame length is fixed, normally 1/60 s, so waits can be checked as exact counts: 10 s is 600
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/HeadlessRun.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/packages/CarController.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scenes/VehicleTemplates.h"

namespace {

using engine::KeyCode;

// Runs the test's actions when the engine reaches their frame.
class Timeline : public engine::Component {
 public:
  // Borrowed from the fixture, not owned. Because it points at the live list, a test can queue
  // actions before Start or in the middle of a run.
  std::vector<std::pair<int64_t, std::function<void()>>>* actions = nullptr;
  void OnFrame() override {
    // The frame must match exactly, so an entry queued for a frame already over is not run.
    // Entries for the same frame run in the order they were added. An action must not add to this
    // list, as that could invalidate the loop's iterators.
    for (auto& [frame, action] : *actions)
      if (engine::Engine::Get().time().frameCount == frame) action();
  }
};

// One frame's view of the R key. The defaulted comparison lets a test compare a whole vector of
// samples at once.
struct KeySample {
  int64_t frame;
  bool down, held, up;
  bool operator==(const KeySample&) const = default;
};

class KeyProbe : public engine::Component {
 public:
  std::vector<KeySample> samples;
  void OnFrame() override {
    samples.push_back({engine::Engine::Get().time().frameCount, engine::Input::GetKeyDown(KeyCode::R),
                       engine::Input::GetKey(KeyCode::R), engine::Input::GetKeyUp(KeyCode::R)});
  }
};

class DragProbe : public engine::Component, public engine::DragHandler {
 public:
  std::vector<std::string> calls;
  void OnBeginDrag(const engine::PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(const engine::PointerEventData& e) override {
    // std::to_string prints six decimals, so a delta of 10 is recorded as "10.000000".
    calls.push_back("drag " + std::to_string(e.delta.x) + " " + std::to_string(e.delta.y));
  }
  void OnEndDrag(const engine::PointerEventData&) override { calls.push_back("end"); }
};

// A stand-in player: the move axes push it along the main camera's flattened view at 4 m/s.
class AxisWalker : public engine::Component {
 public:
  void OnFrame() override {
    engine::Vector3 forward = engine::Camera::main()->transform().forward();
    // Dropping the height and normalizing again keeps the speed at 4 m/s although the camera is
    // pitched down; without it the walk would be slower.
    forward.y = 0;
    forward = forward.normalized();
    // With forward along +X this gives right along -Z, so reaching the Kiosk at (-12, 9) takes
    // negative values on both axes.
    const engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up(), forward);
    const engine::Vector3 move =
        right * engine::Input::GetAxis("Horizontal") + forward * engine::Input::GetAxis("Vertical");
    transform().Translate(move * (4 * engine::Time::deltaTime()));
  }
};

// What a driver's keys and the car do each frame.
class DriveProbe : public engine::Component {
 public:
  // One entry a frame, with keys in the fixed order W, S, A, D: driving and turning right is "WD",
  // not "DW", and no key held is an empty string.
  std::vector<std::string> held;  // "W", "WD", "" ...
  float topKmh = 0;
  void OnFrame() override {
    std::string keys;
    for (KeyCode k : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D})
      if (engine::Input::GetKey(k)) keys += engine::KeyName(k);
    held.push_back(keys);
    // Scenes without a car have no active player vehicle, and topKmh then stays 0.
    if (auto* m = packages::VehicleSceneManager::Find(); m && m->activePlayerVehicle)
      topKmh = std::max(topKmh, m->activePlayerVehicle->speed());
  }
  // Compares a frame's whole key set, so Seen("W") needs a frame with W held alone.
  bool Seen(const std::string& keys) const { return std::find(held.begin(), held.end(), keys) != held.end(); }
};

class SnapProbe : public engine::Component {
 public:
  int snaps = 0;
  // Binds the message name to Snap, so the counter shows how often the message reached the
  // camera's object.
  void OnCreated() override { ReceiveMessage("SnapBehindTarget", &SnapProbe::Snap); }
  void Snap() { ++snaps; }
};

class ScriptRunnerTest : public testing::Test {
 protected:
  // The log position is taken before the scene starts, so the runner can still match lines logged
  // during loading, such as "scene loaded: Test", but not those logged before Start. maxSeconds,
  // when given, ends the run at that time.
  void Start(double frameDt = 1.0 / 60, std::optional<double> maxSeconds = std::nullopt) {
    engine_.scenes().Register("Test", [this](engine::Scene& s) { Build(s); });
    const size_t firstRecord = engine::Log::Records().size();
    run_ = std::make_unique<app::HeadlessRun>(engine_, frameDt, maxSeconds);
    engine_.scenes().StartWith("Test");
    runner_ = std::make_unique<app::ScriptRunner>(*run_, journal_, firstRecord);
  }

  // Returns the runner's error, or an empty string when the script succeeded. A parse failure is
  // recorded with EXPECT because the ASSERT macros can't be used in a function that returns a
  // value.
  std::string Run(const std::string& script) {
    app::ParseResult parsed = app::ParseScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return runner_->Run(parsed.commands);
  }

  // Both the object and its component must exist, since the results are dereferenced unchecked.
  template <class T>
  T& Get(const char* object) {
    return *engine_.Find(object)->GetComponent<T>();
  }

  int64_t frames() { return engine_.time().frameCount; }

  // A small car on wide ground at the origin, heading +Z, as the player's vehicle.
  engine::SceneObject& AddCar() {
    engine::Scene& s = engine_.scenes().activeScene();
    engine::SceneObject& ground = s.CreateObject("Ground");
    // The box is 2 m thick and centred at -1, which puts its top face at height 0. It reaches 1000
    // m each way from the origin.
    ground.transform().setPosition({0, -1, 0});
    ground.AddComponent<engine::BoxCollider>()->setSize({2000, 2, 2000});
    engine::SceneObject& car = scenes::BuildSmallCar(s, nullptr, "Car", {});
    car.transform().setPosition({0, 0.3f, 0});
    auto* controller = car.GetComponent<packages::CarController>();
    packages::VehicleSceneManager::Instance().RegisterPlayerVehicle(controller);
    controller->SetCanControl(true);
    return car;
  }

  // Distance on the ground plane; a difference in height doesn't count.
  static float FlatDistance(engine::SceneObject& a, engine::SceneObject& b) {
    engine::Vector3 to = a.transform().position() - b.transform().position();
    to.y = 0;
    return to.magnitude();
  }

  void Build(engine::Scene& s) {
    // The controls stand in a row on a canvas in screen pixels, 100 px squares 200 px apart,
    // the first centred at (360, 840).
    engine::SceneObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    canvas.AddComponent<engine::RectTransform>()->Fill();
    float x = -600;
    // Each call takes the next place in the row by advancing the captured x, so the order of the
    // calls below fixes the screen positions that the pointer and listing tests rely on.
    auto element = [&](const char* name) -> engine::SceneObject& {
      engine::SceneObject& o = s.CreateObject(name, &canvas.transform());
      o.AddComponent<engine::RectTransform>()->anchoredPosition = {x, 300};
      x += 200;
      return o;
    };
    // The method and argument in ListenerInfo are the binding that taps and listings refer to,
    // while the listener itself only records the argument. The pointer arg is captured, not its
    // text, so pass string literals. With drawn false the button gets no canvas, no rect and no
    // place in the row.
    auto button = [&](const char* name, const char* method, const char* arg, bool drawn = true) {
      auto* b = (drawn ? element(name) : s.CreateObject(name)).AddComponent<engine::Button>();
      b->onClick.AddListener(
          b, [this, arg] { clicks_.push_back(arg); }, engine::ListenerInfo{method, arg});
      return b;
    };
    button("PlayButton", "CarSelect", "3");
    button("Car4", "CarSelect", "4");
    // It can't be used but still fills its place at x = 760, which is why the listed controls jump
    // from 510 to 910.
    button("Locked", "Buy", "1")->interactable = false;
    element("Name").AddComponent<engine::InputField>();
    element("Volume").AddComponent<engine::Slider>();
    element("Quality").AddComponent<engine::Dropdown>()->options = {"Low", "High"};
    // Drawn after the row, so over it: a dimmed panel that takes every touch while it is up.
    engine::SceneObject& cover = s.CreateObject("Cover", &canvas.transform());
    cover.AddComponent<engine::RectTransform>()->Fill();
    cover.AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    cover.SetActive(false);
    // Kept so that tests can raise and lower the cover, which starts out inactive.
    cover_ = cover;
    // A button no canvas draws: no touch can reach it.
    button("Offscreen", "CarSelect", "9", false);
    s.CreateObject("Wheel").AddComponent<DragProbe>();
    engine::SceneObject& probe = s.CreateObject("Probe");
    probe.AddComponent<KeyProbe>();
    probe.AddComponent<DriveProbe>();
    s.CreateObject("Timeline").AddComponent<Timeline>()->actions = &timeline_;
    // The camera looks along +X and down a little: "Vertical" walks east.
    engine::SceneObject& cam = s.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<SnapProbe>();
    cam.transform().setRotation(engine::Quaternion::Euler(20, 90, 0));
    engine::SceneObject& player = s.CreateObject("Hero");
    player.setTag("Player");
    player.AddComponent<AxisWalker>();
    // It is 15 m from the Hero on the ground, as hypot(12, 9), and 3 m up, so flat and full
    // distances can be told apart.
    s.CreateObject("Kiosk").transform().setPosition({-12, 3, 9});
  }

  // Members are destroyed in reverse order, so the runner goes before the run it was built on, and
  // both go before the journal and the engine.
  engine::Engine engine_;
  engine::AnalyticsJournal journal_;
  std::unique_ptr<app::HeadlessRun> run_;
  std::unique_ptr<app::ScriptRunner> runner_;
  std::vector<std::string> clicks_;
  engine::Ref<engine::SceneObject> cover_;
  std::vector<std::pair<int64_t, std::function<void()>>> timeline_;
};

TEST_F(ScriptRunnerTest, TapFindsButtonsByNameOrBoundOperationAndArgument) {
  Start();
  // Without an argument, "tap CarSelect" takes the first button bound to it, PlayButton, hence the
  // second "3". tap-if-present passes over the unusable Locked button without a click or an error.
  EXPECT_EQ(Run("tap CarSelect 4\ntap PlayButton\ntap CarSelect\ntap-if-present Locked\ntap-if-present Car4"), "");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"4", "3", "3", "4"}));

  const std::pair<const char*, const char*> failures[] = {
      {"wait 0\ntap Locked", R"(script line 2: no usable button named or bound to "Locked")"},
      {"tap Buy", R"(script line 1: no usable button named or bound to "Buy")"},
      {"tap CarSelect 5", R"(script line 1: no usable button named or bound to "CarSelect" with argument "5")"},
  };
  for (const auto& [script, error] : failures) EXPECT_EQ(Run(script), error);
  // Still the four clicks from before: a failed tap clicks nothing.
  EXPECT_EQ(clicks_.size(), 4u);
}

TEST_F(ScriptRunnerTest, KeyPressLastsOneFrameAndHeldKeysStayDown) {
  Start();
  ASSERT_EQ(Run("key r\nframes 2\nkeydown R\nframes 2\nkeyup R\nframes 1"), "");
  // The key command runs a frame of its own, so the script's 5 counted frames give 6 samples. A
  // press shows as down and held together in its first frame; in the release frame only up is set.
  const std::vector<KeySample> expected = {
      {1, true, true, false}, {2, false, false, true}, {3, false, false, false},
      {4, true, true, false}, {5, false, true, false}, {6, false, false, true},
  };
  EXPECT_EQ(Get<KeyProbe>("Probe").samples, expected);
}

TEST_F(ScriptRunnerTest, UiCommandsActOnNamedControls) {
  Start();
  ASSERT_EQ(Run("type Name Ada Lovelace\nslide Volume 2\nchoose Quality High\ndrag Wheel 10 -5"), "");
  EXPECT_EQ(Get<engine::InputField>("Name").text(), "Ada Lovelace");
  EXPECT_EQ(Get<engine::Slider>("Volume").value(), 1.f);  // clamped as a player's drag would be
  // The entry is chosen by its text, and "High" is at index 1.
  EXPECT_EQ(Get<engine::Dropdown>("Quality").value(), 1);
  EXPECT_EQ(Get<DragProbe>("Wheel").calls, (std::vector<std::string>{"begin", "drag 10.000000 -5.000000", "end"}));
  EXPECT_EQ(frames(), 0);  // they act between frames

  const std::pair<const char*, const char*> failures[] = {
      {"choose Quality Ultra", R"(script line 1: drop-down "Quality" has no entry "Ultra")"},
      {"type Volume 3", R"(script line 1: object "Volume" has no input field)"},
      {"slide Missing 1", R"(script line 1: no active object "Missing")"},
      {"drag Name 1 1", R"(script line 1: object "Name" has nothing that can be dragged)"},
      {"load Nowhere", R"(script line 1: unknown scene "Nowhere" (scenes: Test))"},
  };
  for (const auto& [script, error] : failures) EXPECT_EQ(Run(script), error);
}

TEST_F(ScriptRunnerTest, ExpectationsWaitForLaterLinesAndEventsAndTimeOut) {
  // Both happen in the same frame, so once the log line has matched, the event is already in the
  // journal and its expectation needs no further frame.
  timeline_.push_back({120, [this] {
                         engine::Log::Info("ready to race");
                         journal_.Append({.service = "Firebase", .name = "level_start"});
                       }});
  Start();
  EXPECT_EQ(Run("expect-log scene loaded: Test\nexpect-log ready\nexpect-event level_start"), "");
  EXPECT_EQ(frames(), 120);                          // no more frames than it took
  EXPECT_EQ(Run("expect-no-log scene loaded"), "");  // the point moved past the matches

  // A line already matched does not match again: the wait runs its full 10 s.
  EXPECT_EQ(Run("\nexpect-log ready"), R"(script line 2: expected log "ready" not seen within 10 s)");
  EXPECT_EQ(frames(), 720);
  EXPECT_EQ(Run("expect-event level_start"), R"(script line 1: expected event "level_start" not seen within 10 s)");
  EXPECT_EQ(frames(), 1320);
}

TEST_F(ScriptRunnerTest, ExpectNoLogFailsOnALineSinceTheLastMatch) {
  // Logged at frame 3 but checked only after frame 5: the command looks back over lines already
  // written. The error quotes the whole line with its level in front.
  timeline_.push_back({3, [] { engine::Log::Warning("tyre burst"); }});
  Start();
  EXPECT_EQ(Run("frames 5\nexpect-no-log burst"),
            R"(script line 2: log "burst" not expected, but seen: "warning: tyre burst")");
}

TEST_F(ScriptRunnerTest, WaitCountsFramesOfTheHeadlessClock) {
  Start(0.1);
  EXPECT_EQ(Run("wait 1\nwait 0\nwait 0.05\nframes 3"), "");
  // A wait is rounded up to whole frames: 1 s is 10 frames of 0.1 s, 0 s is none and 0.05 s is 1.
  EXPECT_EQ(frames(), 10 + 0 + 1 + 3);
  EXPECT_NEAR(engine_.time().unscaledTime, 1.4, 1e-9);
}

TEST_F(ScriptRunnerTest, RunEndsAtQuitTheTimeLimitOrTheGamesQuit) {
  Start(1.0 / 60, 0.5);
  // "tap Nothing" would fail if it ran, so an empty result shows that quit skips the lines after
  // it. It doesn't stop the engine, as the next script still gets its frames.
  EXPECT_EQ(Run("quit\ntap Nothing"), "");
  EXPECT_EQ(Run("wait 5\ntap Nothing"), "");  // the limit ends the run normally
  // The limit of 0.5 s is 30 frames of 1/60 s, well short of the 5 s asked for.
  EXPECT_EQ(frames(), 30);
  EXPECT_TRUE(run_->timeLimitReached());
  EXPECT_FALSE(run_->Step());
  EXPECT_EQ(frames(), 30);
}

TEST_F(ScriptRunnerTest, GameQuitLeavesAnExpectationUnmet) {
  timeline_.push_back({30, [] { engine::Application::Quit("fell into the sea", 3); }});
  Start();
  EXPECT_EQ(Run("expect-log never\nquit"),
            R"(script line 1: expected log "never" not seen before the game quit (fell into the sea))");
  // The expectation gives up in the frame of the quit instead of waiting out its 600 frames.
  EXPECT_EQ(frames(), 30);
}

TEST_F(ScriptRunnerTest, WalkToDrivesTheMoveAxesTowardsTheObjectAndReleasesThem) {
  Start();
  ASSERT_EQ(Run("walk-to Kiosk"), "");
  engine::Vector3 to = engine_.Find("Kiosk")->transform().position() - engine_.Find("Hero")->transform().position();
  to.y = 0;
  EXPECT_LE(to.magnitude(), 1.5f);
  // A step is 4/60 m, about 0.07 m, so a walk that stops at the first frame within the default 1.5
  // m ends well above 1.3 m.
  EXPECT_GT(to.magnitude(), 1.3f);  // it stops on arrival, not later
  // About 13.4 m at 4 m/s.
  EXPECT_NEAR(static_cast<double>(frames()), 60 * (std::hypot(12.0, 9.0) - 1.5) / 4, 3);
  // One more frame lets the released axes take effect before they are read.
  ASSERT_EQ(Run("frames 1"), "");
  EXPECT_EQ(engine_.input().GetAxis("Horizontal"), 0.f);
  EXPECT_EQ(engine_.input().GetAxis("Vertical"), 0.f);
  // walk-to measures on the ground, expect-near in space: sqrt(3² + 0.2²) is about 3.007 m, just
  // inside 3.01. With --within 0 the condition has to hold at once.
  ASSERT_EQ(Run("walk-to Kiosk 0.2\nexpect-near --within 0 Hero Kiosk 3.01"), "");  // 3 m up, 0.2 across

  const std::pair<const char*, const char*> failures[] = {
      {"walk-to Nowhere", R"(script line 1: no active object "Nowhere")"},
      {"face Nowhere", R"(script line 1: no active object "Nowhere")"},
  };
  for (const auto& [script, error] : failures) EXPECT_EQ(Run(script), error);
}

TEST_F(ScriptRunnerTest, WalkToGivesUpAfterAMinuteOfUnscaledTime) {
  Start();
  engine_.Find("Kiosk")->transform().setPosition({500, 0, 0});
  const int64_t before = frames();
  // 60 s at 4 m/s covers 240 m of the 500 m, which leaves 260 m.
  EXPECT_EQ(Run("walk-to Kiosk"), R"(script line 1: walk-to "Kiosk": still 260 m away after 60 s)");
  EXPECT_EQ(frames() - before, 3600);
  // The walker is looked up by tag, not by name, so removing the tag is enough to make the command
  // fail.
  engine_.Find("Hero")->setTag("Untagged");
  EXPECT_EQ(Run("walk-to Kiosk"), R"(script line 1: no active object tagged "Player")");
}

// The car is driven on keys alone: W up to the speed, D to turn for a target off to the right
// and behind the start, and every key let go on arrival.
TEST_F(ScriptRunnerTest, DriveToSteersThePlayersVehicleOnKeysAndStopsWithinTheDistance) {
  Start();
  engine::SceneObject& car = AddCar();
  engine::SceneObject& gate = *engine_.Find("Kiosk");
  gate.transform().setPosition({45, 0, -20});
  auto& probe = Get<DriveProbe>("Probe");
  // The arguments after the target are the distance to stop at, in metres, and the speed to hold,
  // in km/h. The bounds on topKmh below leave room around 30, as the car doesn't hold it exactly.
  ASSERT_EQ(Run("drive-to Kiosk 4 30"), "");
  EXPECT_LE(FlatDistance(car, gate), 4.f);
  EXPECT_GT(FlatDistance(car, gate), 3.f);  // it ends on arrival, not later
  EXPECT_TRUE(probe.Seen("W"));
  EXPECT_TRUE(probe.Seen("WD"));
  EXPECT_FALSE(probe.Seen("WA") || probe.Seen("A"));  // a right turn needs no left
  EXPECT_GT(probe.topKmh, 25.f);
  EXPECT_LT(probe.topKmh, 38.f);
  // The probe samples once a frame, so a further frame is needed to see the keys released.
  ASSERT_EQ(Run("frames 1"), "");
  EXPECT_EQ(probe.held.back(), "");
}

TEST_F(ScriptRunnerTest, DriveToFailsNamingTheLineWithoutATargetOrVehicleOrInTime) {
  Start();
  EXPECT_EQ(Run("frames 1\ndrive-to Kiosk"), R"(script line 2: no player vehicle)");
  AddCar();
  EXPECT_EQ(Run("drive-to Nowhere"), R"(script line 1: no active object "Nowhere")");
  engine_.Find("Kiosk")->transform().setPosition({0, 0, 3000});
  const int64_t before = frames();
  // The distance left depends on the car's physics, so only its form is matched. At a steady 20
  // km/h the car would cover about 333 m in 60 s, leaving some 2,670 m.
  EXPECT_THAT(Run("frames 1\ndrive-to Kiosk 5 20"),
              testing::MatchesRegex(R"(script line 2: drive-to "Kiosk": still 2\.[0-9]+e\+03 m away after 60 s)"));
  // One frame for the first line and 60 s of 60 frames for the drive.
  EXPECT_EQ(frames() - before, 1 + 3600);
  ASSERT_EQ(Run("frames 1"), "");
  // The keys are let go after a failed drive too, not just on arrival.
  EXPECT_EQ(Get<DriveProbe>("Probe").held.back(), "");
}

TEST_F(ScriptRunnerTest, FaceTurnsThePlayerAndSnapsTheCameraBehindIt) {
  Start();
  ASSERT_EQ(Run("face Kiosk"), "");
  const engine::Vector3 forward = engine_.Find("Hero")->transform().forward();
  // The direction to the Kiosk on the ground is (-12, 9) / 15, or (-0.8, 0.6). Its height of 3 m
  // is ignored, so the player stays level.
  EXPECT_NEAR(forward.x, -0.8f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.6f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.f, 1e-6f);
  EXPECT_EQ(Get<SnapProbe>("Main Camera").snaps, 1);
}

TEST_F(ScriptRunnerTest, ActiveAndNearExpectationsWaitTheirOwnLength) {
  timeline_.push_back({30, [this] { engine_.Find("Kiosk")->SetActive(false); }});
  // Puts the Hero 3 m below the Kiosk, well within the 5 m asked for later, so only the Kiosk
  // being inactive can keep that expectation from being met.
  timeline_.push_back({90, [this] { engine_.Find("Hero")->transform().setPosition({-12, 0, 9}); }});
  Start();
  EXPECT_EQ(Run("expect-active Kiosk\nexpect-inactive Kiosk"), "");
  EXPECT_EQ(frames(), 30);
  EXPECT_EQ(Run("expect-active --within 0.5 Kiosk"), R"(script line 1: expected active object "Kiosk" not seen within 0.5 s)");
  // 30 frames from before plus 0.5 s, which is 30 more.
  EXPECT_EQ(frames(), 60);
  EXPECT_EQ(Run("expect-near --within 30 Hero Timeline 0"), "");  // both at the origin
  EXPECT_EQ(Run("expect-near Hero Kiosk 5"), R"(script line 1: expected "Hero" within 5 m of "Kiosk" not seen within 10 s)");
  // An inactive object is never near: it waited the full 10 s although the player arrived.
  EXPECT_EQ(frames(), 660);
  EXPECT_EQ(Run("expect-log --within 2 never"), R"(script line 1: expected log "never" not seen within 2 s)");
  EXPECT_EQ(frames(), 780);
}

TEST_F(ScriptRunnerTest, ExpectCountWaitsForExactlyThatManyActiveObjectsOfTheName) {
  // A second kiosk comes at frame 20, the first one goes at frame 50: two, then one.
  timeline_.push_back({20, [this] { engine_.scenes().activeScene().CreateObject("Kiosk"); }});
  timeline_.push_back({50, [this] { engine_.Find("Kiosk")->SetActive(false); }});
  Start();
  EXPECT_EQ(Run("expect-count Kiosk 1\nexpect-count Kiosk 2"), "");
  EXPECT_EQ(frames(), 20);
  EXPECT_EQ(Run("expect-count Kiosk 1"), "");
  EXPECT_EQ(frames(), 50);
  // A name that no object has counts as zero here, where other commands report a missing object as
  // an error.
  EXPECT_EQ(Run("expect-count Nowhere 0"), "");
  EXPECT_EQ(Run("expect-count --within 0.5 Kiosk 0"),
            R"(script line 1: expected 0 active objects "Kiosk" not seen within 0.5 s)");
  // The count stays at one, so the wait runs its full 30 frames from frame 50.
  EXPECT_EQ(frames(), 80);
}

TEST_F(ScriptRunnerTest, ExpectTextWaitsForTheTextOnTheNamedObject) {
  timeline_.push_back({20, [this] { engine_.Find("Banner")->GetComponent<engine::Text>()->text = "Congrats! A new Car "; }});
  Start();
  // Added after Start, which creates the scene, but before any frame has run, so the action queued
  // for frame 20 finds it.
  engine_.scenes().activeScene().CreateObject("Banner").AddComponent<engine::Text>()->text = "Welcome";
  // The quotes inside the script keep the trailing blank as part of the text sought. A match
  // anywhere in the object's text is enough.
  EXPECT_EQ(Run(R"(expect-text Banner "new Car ")"), "");
  EXPECT_EQ(frames(), 20);
  EXPECT_EQ(Run("expect-text --within 0.5 Banner Bike"), R"(script line 1: expected text "Bike" on "Banner" not seen within 0.5 s)");
  EXPECT_EQ(Run("expect-text --within 0 Kiosk Car"), R"(script line 1: expected text "Car" on "Kiosk" not seen within 0 s)")
      << "no text there";
}

TEST_F(ScriptRunnerTest, ExpectNoLogWithinWatchesTheComingSeconds) {
  timeline_.push_back({40, [] { engine::Log::Error("engine on fire"); }});
  Start();
  // With --within the command watches lines still to come: it succeeds only once the 30 frames
  // have passed without a match.
  EXPECT_EQ(Run("expect-no-log --within 0.5 fire"), "");
  EXPECT_EQ(frames(), 30);
  EXPECT_EQ(Run("expect-no-log --within 1 fire"),
            R"(script line 1: log "fire" not expected, but seen: "error: engine on fire")");
  // The second watch would last until frame 90 but fails as soon as the line appears at frame 40.
  EXPECT_EQ(frames(), 40);
}

TEST_F(ScriptRunnerTest, ListControlsNamesUsableControlsTheirOperationsAndRects) {
  Start();
  std::ostringstream listing;
  runner_->setListing(&listing);
  ASSERT_EQ(Run("list-controls"), "");
  // Positions are the lower left corner, so PlayButton, centred at (360, 840), is at 310,790.
  // Locked is left out because it can't be used, and Offscreen because no canvas draws it.
  EXPECT_EQ(listing.str(),
            "controls of Test:\n"
            "  button PlayButton -> CarSelect(3) at 310,790 100x100\n"
            "  button Car4 -> CarSelect(4) at 510,790 100x100\n"
            "  input Name at 910,790 100x100\n"
            "  slider Volume at 1110,790 100x100\n"
            "  dropdown Quality at 1310,790 100x100\n");

  // Only what a touch reaches: nothing under the cover, nothing off the screen.
  cover_->SetActive(true);
  engine_.Find("Car4")->GetComponent<engine::RectTransform>()->anchoredPosition = {-2000, 0};
  listing.str("");
  ASSERT_EQ(Run("list-controls"), "");
  EXPECT_EQ(listing.str(), "controls of Test:\n");

  // With --within it waits for a control to come on screen, and lists an empty screen at the end of it.
  int64_t start = frames();
  listing.str("");
  ASSERT_EQ(Run("list-controls --within 0.2"), "");
  EXPECT_EQ(listing.str(), "controls of Test:\n");
  // The full 0.2 s passed, 12 frames, since nothing came within reach.
  EXPECT_EQ(frames() - start, 12);
  start = frames();
  // Car4 stays off the screen, so the cover going away brings back PlayButton first and the list
  // ends the wait at that frame.
  timeline_.push_back({start + 30, [this] { cover_->SetActive(false); }});
  listing.str("");
  ASSERT_EQ(Run("list-controls --within 10"), "");
  EXPECT_EQ(frames() - start, 30);
  // rfind with position 0 can match only at the start, so this checks the beginning of the listing
  // and leaves the controls after it open.
  EXPECT_EQ(listing.str().rfind("controls of Test:\n  button PlayButton -> CarSelect(3) at 310,790 100x100\n", 0), 0u)
      << listing.str();
}

// A tap is a player's touch: a button under a cover, or one no canvas draws, is out of its reach.
TEST_F(ScriptRunnerTest, TapFailsOnAButtonNoTouchCanReachNamingWhy) {
  Start();
  cover_->SetActive(true);
  engine_.Find("Car4")->GetComponent<engine::RectTransform>()->anchoredPosition = {-2000, 0};
  // The messages name the button that was found as well as the words used to find it.
  // tap-if-present excuses a button that is absent or unusable, not one that is there but out of
  // reach.
  const std::pair<const char*, const char*> failures[] = {
      {"tap PlayButton",
       R"(script line 1: the button "PlayButton" named or bound to "PlayButton" is out of a touch's reach: covered by "Cover")"},
      {"tap-if-present CarSelect 3",
       R"(script line 1: the button "PlayButton" named or bound to "CarSelect" with argument "3" is out of a touch's reach: covered by "Cover")"},
      {"tap CarSelect 4",
       R"(script line 1: the button "Car4" named or bound to "CarSelect" with argument "4" is out of a touch's reach: not on the screen)"},
      {"tap Offscreen",
       R"(script line 1: the button "Offscreen" named or bound to "Offscreen" is out of a touch's reach: not on the screen (drawn by no canvas))"},
  };
  for (const auto& [script, error] : failures) EXPECT_EQ(Run(script), error);
  EXPECT_TRUE(clicks_.empty());
  // Once the cover goes, the touch reaches the button.
  cover_->SetActive(false);
  EXPECT_EQ(Run("tap PlayButton"), "");
  EXPECT_EQ(clicks_, std::vector<std::string>{"3"});
}

// The pointer presses as a touch: a press and release on a button clicks it, a slider follows
// the finger, and a press off the controls holds the look pad instead.
TEST_F(ScriptRunnerTest, PointerCommandsTouchTheControlsUnderThem) {
  Start();
  // The release is 5 px off the press but still within the square from 310 to 410, so it counts as
  // a click.
  ASSERT_EQ(Run("pointer down 360 840\npointer up 365 845"), "");
  EXPECT_EQ(clicks_, std::vector<std::string>{"3"});
  ASSERT_EQ(Run("pointer down 560 840\npointer move 900 500\npointer up 900 500"), "");
  EXPECT_EQ(clicks_, std::vector<std::string>{"3"}) << "released off the button: no click";
  // The slider runs from x = 1110 to 1210, so the finger at 1185 is 75 of 100 px along: 0.75.
  ASSERT_EQ(Run("pointer down 1110 840\npointer move 1185 840\npointer up 1185 840"), "");
  EXPECT_FLOAT_EQ(Get<engine::Slider>("Volume").value(), 0.75f);

  // This point is well below the row, which spans heights 790 to 890, so no control takes the
  // press. The frame after it lets the button state be read.
  ASSERT_EQ(Run("pointer down 960 200\nframes 1"), "");
  EXPECT_TRUE(engine_.input().GetButton(engine::kLookPadButton));
  ASSERT_EQ(Run("pointer up 960 200\nframes 1"), "");
  EXPECT_FALSE(engine_.input().GetButton(engine::kLookPadButton));
  ASSERT_EQ(Run("pointer down 360 840\nframes 1"), "");
  EXPECT_FALSE(engine_.input().GetButton(engine::kLookPadButton)) << "a press on a control is the control's";
  ASSERT_EQ(Run("pointer up 360 840"), "");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"3", "3"}));
}

// Expectations count unscaled seconds whatever the frames' length: 10 s of 0.1 ms model frames.
TEST(ScriptRunnerClock, ExpectationsWaitUnscaledSecondsOnTinyModelFrames) {
  engine::Engine engine;
  engine::DeviceProfile device;
  // The shortest frame the device allows, 0.1 ms. The run below is given no frame length of its
  // own, so this one applies.
  device.defaultFrameSeconds = engine::DeviceProfile::kMinFrameSeconds;
  device.nativeWidth = engine.screen().width;
  device.nativeHeight = engine.screen().height;
  engine.setDevice(device);
  engine.quality().level = 2;
  engine.scenes().Register("Test", [](engine::Scene&) {});
  engine::AnalyticsJournal journal;
  app::HeadlessRun run(engine, std::nullopt, std::nullopt);
  engine.scenes().StartWith("Test");
  app::ScriptRunner runner(run, journal, engine::Log::Records().size());
  const app::ParseResult parsed = app::ParseScript("expect-log --within 0.5 never");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(runner.Run(parsed.commands), R"(script line 1: expected log "never" not seen within 0.5 s)");
  EXPECT_NEAR(engine.time().unscaledTime, 0.5, 0.001);
  // 0.5 s / 0.1 ms is 5000 frames. A wait that assumed 60 frames per second would end after 30
  // frames, only 3 ms in.
  EXPECT_NEAR(static_cast<double>(engine.time().frameCount), 5000, 2);
}

}  // namespace
