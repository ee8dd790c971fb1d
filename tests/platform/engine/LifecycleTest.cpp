/*
 * Follows components from creation to destruction: when their callbacks run, how routines wait and
 * stop, how delayed calls are keyed and cancelled, and what references, event listeners and
 * messages do once an owner is gone. Small components defined here record what happens to them,
 * and the tests step the engine frame by frame between checks. Starting, waking and deferred
 * destruction take effect as frames run, so the number of frames before each check is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "platform/engine/DelayedCalls.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

class Probe : public Component {
 public:
  // Points at a list owned by the test; while it is null the callbacks record nothing.
  std::vector<std::string>* trace = nullptr;
  int setting = 0;
  // Copied from setting in OnCreated. It would be 0 if waking came before the setting was made,
  // and -1 if it never came.
  int seenSetting = -1;
  int calls = 0;
  void OnCreated() override {
    seenSetting = setting;
    if (trace) trace->push_back(name() + ".created");
  }
  void OnEnabled() override {
    if (trace) trace->push_back(name() + ".enabled");
  }
  void OnStarted() override {
    if (trace) trace->push_back(name() + ".started");
  }
  void OnDisabled() override {
    if (trace) trace->push_back(name() + ".disabled");
  }
  void Tick() { ++calls; }
  // The result goes through a pointer because the routine finishes long after this call returns;
  // the target must outlive it.
  Routine CountAfter(float seconds, bool realtime, int* out) {
    if (realtime)
      co_await WaitForSecondsRealtime{seconds};
    else
      co_await WaitForSeconds{seconds};
    ++*out;
  }
  // Has no end of its own, so it runs until something stops it, which is what the deactivation
  // test needs.
  Routine CountEveryFrame(int* out) {
    while (true) {
      co_await NextFrame{};
      ++*out;
    }
  }
};

TEST_F(EngineTest, ComponentsOfABuildWakeAfterTheirSettingsAreMade) {
  // Between BeginBuild and EndBuild components are added without waking, which leaves room to fill
  // in trace and setting first.
  engine.BeginBuild();
  SceneObject& a = scene().CreateObject("a");
  auto* p = a.AddComponent<Probe>();
  p->trace = &trace;
  p->setting = 7;
  SceneObject& hidden = scene().CreateObject("hidden");
  hidden.SetActive(false);
  auto* q = hidden.AddComponent<Probe>();
  q->trace = &trace;
  EXPECT_TRUE(trace.empty());
  engine.EndBuild();
  EXPECT_EQ(p->seenSetting, 7);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.created", "a.enabled"})) << "inactive objects wake on activation";
  Frames(1);
  // The inactive object missed EndBuild's wake-up, so activation gives it the whole sequence,
  // created first.
  hidden.SetActive(true);
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.created", "a.enabled", "a.started", "hidden.created",
                                             "hidden.enabled", "hidden.started"}));
}

TEST_F(EngineTest, ZeroSecondWaitResumesNextFrameAndScaledWaitsFreeze) {
  SceneObject& o = scene().CreateObject("o");
  auto* p = o.AddComponent<Probe>();
  int zero = 0, scaled = 0, real = 0;
  Frames(1);
  p->StartRoutine(p->CountAfter(0.f, false, &zero));
  EXPECT_EQ(zero, 0) << "never resumes in the frame it started";
  Frames(1);
  EXPECT_EQ(zero, 1);

  engine.time().timeScale = 0;
  p->StartRoutine(p->CountAfter(0.5f, false, &scaled));
  p->StartRoutine(p->CountAfter(0.5f, true, &real));
  // Sixty frames are about a second, well past the 0.5 s wait, so only the real-time routine
  // finishes.
  Frames(60);
  EXPECT_EQ(scaled, 0) << "scaled time stands still at time scale 0";
  EXPECT_EQ(real, 1);
  engine.time().timeScale = 1;
  // The scaled wait still has its full 0.5 s to go, as none of it passed while the scale was 0.
  Frames(31);
  EXPECT_EQ(scaled, 1);
}

TEST_F(EngineTest, DeactivationStopsRoutinesButNotDelayedCalls) {
  SceneObject& o = scene().CreateObject("o");
  auto* p = o.AddComponent<Probe>();
  int ticks = 0;
  Frames(1);
  RoutineHandle h = p->StartRoutine(p->CountEveryFrame(&ticks));
  p->Invoke(&Probe::Tick, 0.1f);
  // Two frames are too short for the 0.1 s call, so it is still pending when the object is
  // deactivated.
  Frames(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(h.running());
  o.SetActive(false);
  EXPECT_FALSE(h.running());
  Frames(10);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(p->calls, 1) << "delayed calls survive deactivation";
  EXPECT_TRUE(p->StartRoutine(p->CountEveryFrame(&ticks)).empty()) << "an inactive object starts no routine";
}

TEST_F(EngineTest, DelayedCallsAreKeyedByMethod) {
  SceneObject& o = scene().CreateObject("o");
  auto* p = o.AddComponent<Probe>();
  // Three calls of one method stand side by side; a later Invoke does not replace an earlier one.
  p->Invoke(&Probe::Tick, 1.f);
  p->Invoke(&Probe::Tick, 2.f);
  p->Invoke(&Probe::Tick, 3.f);
  EXPECT_TRUE(p->IsInvoking(&Probe::Tick));
  Frames(70);  // past the first
  EXPECT_EQ(p->calls, 1);
  p->CancelInvoke(&Probe::Tick);
  EXPECT_FALSE(p->IsInvoking(&Probe::Tick));
  Frames(200);
  EXPECT_EQ(p->calls, 1) << "cancelling a method cancels every pending call of it";

  p->InvokeRepeating(&Probe::Tick, 0.f, 0.5f);
  Frames(61);  // one second: calls at 0, 0.5, 1.0
  // One call from before the cancel plus the three repeats.
  EXPECT_EQ(p->calls, 4);
  engine.DestroyImmediate(o);
  EXPECT_EQ(engine.delayedCalls().pending(), 0u) << "calls die with their component";
}

TEST_F(EngineTest, ReferencesEmptyAfterDestruction) {
  SceneObject& o = scene().CreateObject("o");
  SceneObject& child = scene().CreateObject("child", &o.transform());
  Ref<SceneObject> ref(o);
  Ref<Probe> comp(child.AddComponent<Probe>());
  Ref<Transform> tr(child.transform());
  // Destroying the parent takes the child with it, so the references to the child's component and
  // transform must empty too.
  engine.Destroy(o);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(tr);
  EXPECT_EQ(comp.get(), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Probe>(true), nullptr);

  SceneObject& timed = scene().CreateObject("timed");
  Ref<SceneObject> t(timed);
  engine.Destroy(timed, 0.5f);
  // Twenty frames are about a third of a second, short of the 0.5 s delay; twenty more pass it.
  Frames(20);
  EXPECT_TRUE(t);
  Frames(20);
  EXPECT_FALSE(t);
}

TEST_F(EngineTest, WeaklyBoundListenerOfDestroyedOwnerDoesNothing) {
  Event<> ev;
  SceneObject& owner = scene().CreateObject("owner");
  auto* p = owner.AddComponent<Probe>();
  // Passing the component ties the listener to its life; the lambda below has no owner and keeps
  // being called.
  ev.AddListener(p, &Probe::Tick, "Tick");
  int unbound = 0;
  ev.AddListener([&] { ++unbound; });
  ev.Invoke();
  EXPECT_EQ(p->calls, 1);
  engine.DestroyImmediate(owner);
  ev.Invoke();  // would touch freed memory if the listener were still called
  EXPECT_EQ(unbound, 2);
  EXPECT_EQ(ev.listenerCount(), 1u);
}

TEST_F(EngineTest, MessagesReachHandlersOfObjectAndChildren) {
  struct Receiver : Component {
    std::string got;
    void OnCreated() override {
      ReceiveMessage("PlayAnim", &Receiver::Play);
    }
    // Appends, so a message delivered twice or to the wrong object would show in the text.
    void Play(const std::string& s) { got += s; }
  };
  SceneObject& root = scene().CreateObject("root");
  SceneObject& kid = scene().CreateObject("kid", &root.transform());
  auto* a = root.AddComponent<Receiver>();
  auto* b = kid.AddComponent<Receiver>();
  root.SendMessage("PlayAnim", std::string("x"));
  EXPECT_EQ(a->got, "x");
  EXPECT_EQ(b->got, "");
  root.BroadcastMessage("PlayAnim", std::string("y"));
  // No component handles this name, so nothing may change.
  root.BroadcastMessage("Unknown");
  EXPECT_EQ(a->got, "xy");
  EXPECT_EQ(b->got, "y");
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

class Waiter : public Component {
 public:
  RoutineHandle handle;
  int stage = 0;
  bool stopFromCondition = false;
  Routine TwoConditions() {
    co_await WaitUntil{[this] { return stage >= 1; }};
    co_await WaitUntil{[this] {
      // Stops the routine while its own condition is being evaluated. The condition still reads
      // stage afterwards, so the stop must leave alive what the condition uses.
      if (stopFromCondition) handle.Stop();
      return stage >= 2;
    }};
    stage = 10;
  }
};

TEST_F(EngineTest, ConditionsResumeOnceTheyHoldAndMayStopTheirOwnRoutine) {
  auto* w = scene().CreateObject("w").AddComponent<Waiter>();
  Frames(1);
  w->handle = w->StartRoutine(w->TwoConditions());
  Frames(2);
  w->stage = 1;
  Frames(1);
  w->stage = 2;
  Frames(1);
  EXPECT_EQ(w->stage, 10);

  // Back to 0 so that the first wait cannot pass until handle holds the new routine, which the
  // second condition stops.
  w->stage = 0;
  w->stopFromCondition = true;
  w->handle = w->StartRoutine(w->TwoConditions());
  w->stage = 1;
  Frames(3);
  EXPECT_FALSE(w->handle.running());
  EXPECT_EQ(w->stage, 1) << "stopped from inside its own condition, and never resumed";
}

}  // namespace
}  // namespace engine::test
