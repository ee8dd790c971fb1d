#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Traces the physics-step hook with the body's height it sees, the contact hooks with the
// height after the world step, and the frame hooks.
class StepTracer : public Component {
 public:
  explicit StepTracer(std::vector<std::string>& t) : trace(t) {}
  std::vector<std::string>& trace;
  float seenInStep = 0;
  void OnPhysicsStep() override {
    seenInStep = transform().position().y;
    trace.push_back("physics");
  }
  void OnTriggerEnter(Collider&) override { trace.push_back(Moved("trigger-enter")); }
  void OnTriggerStay(Collider&) override { trace.push_back(Moved("trigger-stay")); }
  void OnCollisionEnter(const Collision&) override { trace.push_back("collision-enter"); }
  void OnFrame() override { trace.push_back("frame"); }
  void OnLateFrame() override { trace.push_back("late"); }
  std::string Moved(const char* what) const {
    return std::string(what) + (transform().position().y < seenInStep ? " after step" : " before step");
  }
};

TEST_F(PhysicsTest, StepsRunHooksThenTheWorldThenContactsBeforeTheFrame) {
  StaticBox("ground", {0, 0, 0}, {10, 1, 10});
  StaticBox("zone", {0, 1, 0}, {10, 1, 10}, true);
  SceneObject& ball = Ball("ball", {0, 1.8f, 0});
  ball.AddComponent<StepTracer>(trace);
  Steps(1);  // starts the tracer; the ball already touches the zone
  TakeTrace();

  engine.RunFrame(2 * kStep);  // two fixed steps in one frame
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"physics", "trigger-stay after step", "physics",
                                                   "trigger-stay after step", "frame", "late"}));

  // Landing on the ground: enters are delivered before stays, all before the frame hooks.
  std::vector<std::string> landing;
  for (int i = 0; i < 60 && landing.empty(); ++i) {
    Steps(1);
    std::vector<std::string> frame = TakeTrace();
    if (std::find(frame.begin(), frame.end(), "collision-enter") != frame.end()) landing = frame;
  }
  ASSERT_EQ(landing.size(), 5u);
  EXPECT_EQ(landing[0], "physics");
  EXPECT_EQ(landing[1], "collision-enter");
  EXPECT_EQ(landing[2].rfind("trigger-stay", 0), 0u);
  EXPECT_EQ((std::vector<std::string>{landing[3], landing[4]}), (std::vector<std::string>{"frame", "late"}));
}

}  // namespace
}  // namespace engine::test
