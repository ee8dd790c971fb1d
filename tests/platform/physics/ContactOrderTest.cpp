// A body that leaves one collider and touches another in the same physics step hears the
// exit before the enter, on both sides and whichever collider was made first.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ALeaveAndATouchInOneStepExitBeforeTheyEnter) {
  struct Case {
    bool triggers;
    bool leftMadeFirst;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.triggers ? "triggers" : "solid boxes") << ", "
                                      << (c.leftMadeFirst ? "the left one" : "the entered one") << " made first");
    const Vector3 leftAt{0, 0, 0}, enteredAt{10, 0, 0};
    SceneObject* made[2];
    made[c.leftMadeFirst ? 0 : 1] = &StaticBox("left", leftAt, {2, 2, 2}, c.triggers);
    made[c.leftMadeFirst ? 1 : 0] = &StaticBox("entered", enteredAt, {2, 2, 2}, c.triggers);
    for (SceneObject* o : made) Record(*o);
    // A kinematic ball overlapping (or touching) the first box, moved into the second in one step.
    SceneObject& ball = Ball("ball", c.triggers ? leftAt : Vector3{1.4f, 0, 0}, true);
    ball.GetComponent<Rigidbody>()->setUseGravity(false);
    Record(ball);
    Steps(3);
    const std::vector<std::string> before = TakeTrace();
    ASSERT_NE(std::find(before.begin(), before.end(), c.triggers ? "ball trigger-enter left" : "ball collision-enter left"),
              before.end());
    ball.transform().setPosition(c.triggers ? enteredAt : Vector3{11.4f, 0, 0});
    Steps(1);
    const std::vector<std::string> step = TakeTrace();
    auto at = [&](const std::string& line) {
      auto it = std::find(step.begin(), step.end(), line);
      EXPECT_NE(it, step.end()) << line << " is missing";
      return it - step.begin();
    };
    const std::string exit = c.triggers ? "trigger-exit" : "collision-exit";
    const std::string enter = c.triggers ? "trigger-enter" : "collision-enter";
    const auto lastExit = std::max(at("ball " + exit + " left"), at("left " + exit + " ball"));
    const auto firstEnter = std::min(at("ball " + enter + " entered"), at("entered " + enter + " ball"));
    EXPECT_LT(lastExit, firstEnter) << ::testing::PrintToString(step);
    for (SceneObject* o : {made[0], made[1], &ball}) engine.DestroyImmediate(*o);
    TakeTrace();
  }
}

}  // namespace
}  // namespace engine::test
