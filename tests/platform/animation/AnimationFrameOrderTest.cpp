/*
 * Pins the order of work inside one engine frame. A probe component and a traced state append to
 * the same list, so the list shows how component hooks, the delayed call, the routine, the
 * animator step and the late hook interleave.
 */
#include <gtest/gtest.h>

#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

class OrderProbe : public Component {
 public:
  std::vector<std::string>* trace = nullptr;
  void OnCreated() override {
    ReceiveMessage("Footfall", [this](const MessageArg&) { trace->push_back("event"); });
  }
  void OnStarted() override { StartRoutine(EveryFrame()); }
  void OnFrame() override {
    trace->push_back("frame");
    // A delay of zero still runs later in the same frame, after the frame hook and before the
    // routine.
    Invoke(&OrderProbe::Delayed, 0.f);
  }
  void Delayed() { trace->push_back("delayed"); }
  void OnInverseKinematics(int) override { trace->push_back("ik"); }
  void OnLateFrame() override { trace->push_back("late"); }
  Routine EveryFrame() {
    while (true) {
      co_await NextFrame{};
      trace->push_back("routine");
    }
  }
};

TEST_F(AnimationTest, AnimatorsRunAfterFrameHooksAndRoutinesAndBeforeLateFrame) {
  auto ctl = std::make_shared<AnimatorController>();
  // Idle lasts exactly one frame of 0.25 s and loops, so the mark at 0.5 is passed once per frame.
  AnimatorState& idle = TracedState(ctl->AddLayer("Base"), "Idle", static_cast<float>(kDt));
  idle.loop = true;
  idle.events = {{0.5f, "Footfall", {}}};
  Animator& a = MakeAnimator(ctl);
  a.object().AddComponent<OrderProbe>()->trace = &trace;
  // The first frame also traces "enter Idle", so it is run and cleared before two steady frames
  // are compared.
  Step();
  trace.clear();
  Step(2);
  const std::vector<std::string> frame = {"frame", "delayed", "routine", "update Idle", "event", "ik", "late"};
  std::vector<std::string> twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(trace, twice);
}

}  // namespace
}  // namespace engine::test
