// The ad-break timer: refused when disabled, once, repeating at the current period, stopped.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// The SDK with its remote settings applied, so the period set here is the one that stays.
Vantor* StartSettled(SdkWorld& world) {
  Vantor* v = world.Start();
  EXPECT_TRUE(world.RunUntil([] { return SdkWorld::Count("FirebaseFetchData:Complete") > 0; }));
  return v;
}

struct BreakCase {
  const char* name;
  bool enabled, runOnlyOnce;
  double seconds;  // run this long after the call
  int calls;
  size_t restarts;
};

TEST(AdBreak, OnceAndRepeating) {
  const BreakCase cases[] = {
      {"disabled", false, false, 200, 0, 0},
      {"once, before the period", true, true, 59, 0, 0},
      {"once, after the period", true, true, 61, 1, 0},
      {"once, long after", true, true, 300, 1, 0},
      {"repeating, three periods", true, false, 181, 3, 3},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    SdkWorld world;
    Vantor* v = StartSettled(world);
    v->EnableAdBreak = c.enabled;
    v->AdBreakTimer = 60;
    int calls = 0;
    engine::Log::ClearRecords();
    v->setAdBreakCallBack(engine::Action([&calls] { ++calls; }), c.runOnlyOnce);
    EXPECT_EQ(SdkWorld::Count("Vantor: AdBreak is Disabled..Make sure it is enabled."), c.enabled ? 0u : 1u);
    EXPECT_EQ(SdkWorld::Count("Vantor: AdBreak Started"), c.enabled ? 1u : 0u);
    world.Run(c.seconds);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(SdkWorld::Count("Vantor: AdBreak Timer Restarted."), c.restarts);
    EXPECT_EQ(SdkWorld::Count("Vantor: AdBreak Set to Run Only Once."), c.runOnlyOnce && c.calls ? 1u : 0u);
  }
}

// A new period applies from the next timer on; the timer counts scaled time.
TEST(AdBreak, PeriodReadEachTimeAndScaledTime) {
  SdkWorld world;
  Vantor* v = StartSettled(world);
  v->EnableAdBreak = true;
  v->AdBreakTimer = 10;
  std::vector<double> at;
  const double start = engine::Time::time();
  v->setAdBreakCallBack(engine::Action([&] { at.push_back(engine::Time::time() - start); }), false);
  world.Run(10.5);
  ASSERT_EQ(at.size(), 1u);
  // The timer running now started with the old period.
  v->AdBreakTimer = 20;
  world.Run(10);
  ASSERT_EQ(at.size(), 2u);
  world.Run(19);
  EXPECT_EQ(at.size(), 2u);
  world.Run(1);
  ASSERT_EQ(at.size(), 3u);
  const double expected[] = {10, 20, 40};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 0.05) << i;
  // At half speed the next 20 s of game time take 40 s.
  engine::Time::setTimeScale(0.5f);
  world.Run(38);
  EXPECT_EQ(at.size(), 3u);
  world.Run(2);
  EXPECT_EQ(at.size(), 4u);
}

// Stopping ends the current timer; a second call replaces the first, so nothing runs on.
TEST(AdBreak, StopAndReplace) {
  struct StopCase {
    const char* name;
    int setCalls;
    const char* line;
  };
  const StopCase cases[] = {
      {"nothing started", 0, "Vantor: AdBreak Coroutine is Null so there is nothing to Stop."},
      {"one timer", 1, "Vantor: AdBreak Coroutine Stopped."},
      {"two timers", 2, "Vantor: AdBreak Coroutine Stopped."},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    SdkWorld world;
    Vantor* v = StartSettled(world);
    v->EnableAdBreak = true;
    v->AdBreakTimer = 60;
    int first = 0, second = 0;
    if (c.setCalls >= 1) v->setAdBreakCallBack(engine::Action([&] { ++first; }), false);
    world.Run(30);
    if (c.setCalls >= 2) v->setAdBreakCallBack(engine::Action([&] { ++second; }), false);
    world.Run(61);
    EXPECT_EQ(first, c.setCalls == 1 ? 1 : 0);
    EXPECT_EQ(second, c.setCalls == 2 ? 1 : 0);
    engine::Log::ClearRecords();
    v->stopAdBreakLogic();
    EXPECT_EQ(SdkWorld::Count(c.line), 1u);
    world.Run(200);
    EXPECT_EQ(first + second, c.setCalls ? 1 : 0);
  }
}

// The game's routine is bound weakly: once its owner is gone the break does nothing.
TEST(AdBreak, CallbackOfAGoneOwnerDoesNothing) {
  SdkWorld world;
  Vantor* v = StartSettled(world);
  v->EnableAdBreak = true;
  v->AdBreakTimer = 5;
  engine::SceneObject& owner = world.engine.CreateObject("GameRoutineOwner");
  auto* c = owner.AddComponent<engine::Canvas>();
  int calls = 0;
  v->setAdBreakCallBack(engine::Action(c, [&calls] { ++calls; }), false);
  world.Run(5.5);
  EXPECT_EQ(calls, 1);
  world.engine.Destroy(owner);
  world.Run(11);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SdkWorld::Count("Vantor: AdBreak Timer Restarted."), 3u);
}

}  // namespace
}  // namespace sdk
