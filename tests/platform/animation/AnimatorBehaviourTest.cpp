/*
 * Checks how an animator step drives state behaviours and clip events. The tests build a
 * controller, attach it to one or two animators, step whole frames and compare the recorded text.
 * Play and CrossFade calls made between steps show up in the trace at the next step, so
 * expectations are read after Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/engine/Time.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

TEST_F(AnimationTest, BehavioursSeeEnterUpdateExitInOrder) {
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  TracedState(base, "A", 1);
  TracedState(base, "B", 1);
  Animator& a = MakeAnimator(ctl);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"enter A", "update A"}));
  trace.clear();

  a.Play("B");
  EXPECT_TRUE(trace.empty()) << "behaviours run in the animator step, not inside Play";
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"exit A", "enter B", "update B"}));
  trace.clear();

  // The fade lasts two frames of 0.25 s. In both of them the source updates before the
  // destination.
  a.CrossFadeInFixedTime("A", 0.5f);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"enter A", "update B", "update A"})) << "the destination enters at the start";
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"update B", "update A", "exit B"})) << "the source exits at the end";
  trace.clear();

  // A is already the current state, yet playing it again restarts it, which is why the next step
  // traces both an exit and an enter for A.
  a.Play("B");
  a.Play("A");
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"exit A", "enter A", "update A"}))
      << "B was never stepped, so it neither entered nor exits";
}

TEST_F(AnimationTest, EachAnimatorOwnsItsBehaviours) {
  auto ctl = std::make_shared<AnimatorController>();
  TracedState(ctl->AddLayer("Base"), "Idle", 1);
  Animator& a = MakeAnimator(ctl, "a");
  Animator& b = MakeAnimator(ctl, "b");
  Step(2);
  // The second animator is off for the third frame, so the counts differ, 3 against 2, and prove
  // that the counter is not shared through the common controller.
  b.setEnabled(false);
  Step();
  auto* ba = a.GetBehaviour<TraceBehaviour>();
  auto* bb = b.GetBehaviour<TraceBehaviour>();
  ASSERT_TRUE(ba && bb);
  EXPECT_NE(ba, bb);
  EXPECT_EQ(ba->updates, 3);
  EXPECT_EQ(bb->updates, 2);
}

// Changes its own animator from inside the step.
class Meddler : public StateMachineBehaviour {
 public:
  std::shared_ptr<const AnimatorController> replacement;
  void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int) override {
    a.Play("Other");
    // Replacing the controller while one of its own states is updating must not disturb the
    // running step. The replacement also wins over the Play call just before it.
    a.setController(replacement);
  }
};

TEST_F(AnimationTest, ABehaviourMayReplayOrReplaceItsController) {
  auto next = std::make_shared<AnimatorController>();
  next->AddLayer("Base").AddState("Fresh", 1);
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  base.AddState("Start", 1).AddBehaviour<Meddler>([next](Meddler& m) { m.replacement = next; });
  base.AddState("Other", 1);
  Animator& a = MakeAnimator(ctl);
  Step();
  EXPECT_EQ(a.controller(), next) << "the new controller takes over when the step ends";
  EXPECT_EQ(a.currentState(), "Fresh");
  Step();
  // One frame after the swap Fresh stands at 0.25, so the frame that swapped controllers did not
  // advance it.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6);
}

// Records each received event as its name, an int or string argument if there is one, and the
// frame number, as in "Half 7 @2".
class EventReceiver : public Component {
 public:
  std::vector<std::string> got;
  void OnCreated() override {
    for (const char* name : {"Start", "Half", "End", "Footstep"})
      ReceiveMessage(name, [this, name](const MessageArg& arg) {
        std::string text = name;
        if (auto* i = std::get_if<int>(&arg)) text += " " + std::to_string(*i);
        if (auto* s = std::get_if<std::string>(&arg)) text += " " + *s;
        got.push_back(text + " @" + std::to_string(Time::frameCount()));
      });
  }
};

TEST_F(AnimationTest, EventsFireOnceAtTheirTime) {
  auto once = std::make_shared<AnimatorController>();
  AnimatorState& clip = once->AddLayer("Base").AddState("Clip", 1);
  // At 0.25 per frame the marks at 0, 0.5 and 1 are reached in frames 1, 2 and 4. Frames 5 to 8
  // add nothing because the clip does not loop.
  clip.events = {{0.f, "Start", {}}, {0.5f, "Half", 7}, {1.f, "End", std::string("done")}};
  auto looping = std::make_shared<AnimatorController>();
  AnimatorState& walk = looping->AddLayer("Base").AddState("Walk", 0.5f);
  walk.loop = true;
  walk.events = {{0.5f, "Footstep", {}}};

  Animator& a = MakeAnimator(once, "clip");
  Animator& b = MakeAnimator(looping, "walker");
  auto* ra = a.object().AddComponent<EventReceiver>();
  auto* rb = b.object().AddComponent<EventReceiver>();
  Step(8);
  EXPECT_EQ(ra->got, (std::vector<std::string>{"Start @1", "Half 7 @2", "End done @4"}));
  // Half a cycle is a quarter second: the mark is passed in frames 1, 3, 5 and 7.
  EXPECT_EQ(rb->got, (std::vector<std::string>{"Footstep @1", "Footstep @3", "Footstep @5", "Footstep @7"}));

  ra->got.clear();
  // Frame 9 moves the time from 0.6 to 0.85 and frame 10 to 1.1, so the end mark falls in frame
  // 10.
  a.Play("Clip", 0, 0.6f);
  Step(2);
  EXPECT_EQ(ra->got, (std::vector<std::string>{"End done @10"})) << "a mark before the start time is not passed";
}

}  // namespace
}  // namespace engine::test
