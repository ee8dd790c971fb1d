/*
 * Fixes the order in which a frame calls component hooks, timers and routines, and how many
 * physics steps it takes. Tracer appends a word to the fixture's trace from each hook it
 * overrides, and the tests run single frames and compare the trace. The trace is cleared between
 * frames, so each comparison covers one frame only.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

// Records every hook the engine calls, in order.
class Tracer : public Component {
 public:
  explicit Tracer(std::vector<std::string>& t) : trace(t) {}
  // A reference to the fixture's vector, which is declared before the engine and therefore still
  // exists when the engine's end calls OnDisabled and OnDestroyed.
  std::vector<std::string>& trace;
  void OnCreated() override { trace.push_back("created"); }
  void OnEnabled() override { trace.push_back("enabled"); }
  // The routines start here, in the first frame. Both wait before they write, so that frame shows
  // "endOfFrame" but no "routine", which first appears one frame later.
  void OnStarted() override {
    trace.push_back("started");
    StartRoutine(NextFrameLoop());
    StartRoutine(EndOfFrameLoop());
  }
  // The suffix shows whether this hook saw the key's press edge, so the trace proves when input
  // becomes visible as well as the order.
  void OnPhysicsStep() override {
    trace.push_back(std::string("physics") + (Input::GetKeyDown(KeyCode::R) ? "+R" : ""));
  }
  void OnFrame() override {
    trace.push_back(std::string("frame") + (Input::GetKeyDown(KeyCode::R) ? "+R" : ""));
    // A delay of zero still does not call Delayed on the spot: it runs in the same frame, after
    // "frame" and before "routine".
    if (Time::frameCount() == 2) Invoke(&Tracer::Delayed, 0.f);
  }
  void OnLateFrame() override { trace.push_back("late"); }
  void OnImmediateGui() override { trace.push_back("gui"); }
  void OnDisabled() override { trace.push_back("disabled"); }
  void OnDestroyed() override { trace.push_back("destroyed"); }
  void Delayed() { trace.push_back("delayed"); }
  Routine NextFrameLoop() {
    while (true) {
      co_await NextFrame{};
      trace.push_back("routine");
    }
  }
  Routine EndOfFrameLoop() {
    while (true) {
      co_await WaitForEndOfFrame{};
      trace.push_back("endOfFrame");
    }
  }
};

// Overrides no hook, so its mask must be empty.
class Plain : public Component {};

TEST_F(EngineTest, FrameRunsHooksInDocumentedOrder) {
  // Matches the length of the frames run below, so each of them takes one physics step.
  engine.time().fixedDeltaTime = 1.f / 60;
  SceneObject& o = scene().CreateObject("tracer");
  o.AddComponent<Tracer>(trace);
  // Both hooks run inside AddComponent, while OnStarted waits for the next frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"created", "enabled"}));
  trace.clear();

  // Posted work runs at the head of the next frame, ahead even of OnStarted.
  engine.Post([&] { trace.push_back("service"); });
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"service", "started", "physics", "frame", "late", "gui", "endOfFrame"}));
  trace.clear();

  // A press queued between frames is seen by the physics step and the frame hook of the next frame.
  engine.input().Queue({InputEvent::Type::KeyDown, KeyCode::R});
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"physics+R", "frame+R", "delayed", "routine", "late", "gui", "endOfFrame"}));
  trace.clear();
  // No release was queued, yet "+R" is gone: the press edge lasts one frame, however long the key
  // stays down.
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"physics", "frame", "routine", "late", "gui", "endOfFrame"}));
  trace.clear();

  engine.Destroy(o);
  EXPECT_TRUE(trace.empty()) << "destruction is deferred to the end of the frame";
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(trace.back(), "destroyed");
  EXPECT_EQ(trace[trace.size() - 2], "disabled");
}

TEST_F(EngineTest, OnlyOverriddenHooksAreDispatched) {
  EXPECT_EQ(HookMaskOf<Plain>(), 0u);
  // Tracer also overrides the created, enabled, started, disabled and destroyed hooks, but the
  // mask holds just these four, which recur from frame to frame.
  EXPECT_EQ(HookMaskOf<Tracer>(), HookFrame | HookPhysicsStep | HookLateFrame | HookImmediateGui);
}

TEST_F(EngineTest, PhysicsStepsFollowTheAccumulatorAndCap) {
  // Longer than one 0.02 s frame and shorter than two, so the first frame only accumulates time
  // and the second reaches a step, leaving about 0.0066 s.
  engine.time().fixedDeltaTime = 0.0334f;
  engine.time().maxPhysicsStepsPerFrame = 3;
  scene().CreateObject("t").AddComponent<Tracer>(trace);
  auto steps = [&] { return std::count(trace.begin(), trace.end(), std::string("physics")); };
  engine.RunFrame(0.02);  // not a full step yet
  EXPECT_EQ(steps(), 0);
  engine.RunFrame(0.02);  // 0.04 accumulated: one step
  EXPECT_EQ(steps(), 1);
  trace.clear();
  // One second holds about 30 steps of 0.0334 s, and the cap cuts them to 3.
  engine.RunFrame(1.0);  // a long frame is capped
  EXPECT_EQ(steps(), 3);
  trace.clear();
  // Runs straight after the capped frame, so time that frame did not use must not produce steps
  // here either.
  engine.time().timeScale = 0;
  engine.RunFrame(1.0);
  EXPECT_EQ(steps(), 0) << "a frozen game takes no physics steps";
}

}  // namespace
}  // namespace engine::test
