/*
 * Runs a LookAtPlayer on a character's head through engine frames and checks its two effects:
 * switching the character's animator off and on, and turning the head towards the player. Each
 * test is a table whose rows share one fixture, moving the player and then reading the animator or
 * the head's angle, so state left by one row carries into the next.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "riding/zvControlAIMelee.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/LookAtPlayer.h"

namespace world {
namespace {

using engine::Vector3;

// A character facing +z with its head 1.6 m up, and the player level with the head.
class LookAtPlayerTest : public engine::test::EngineTest {
 protected:
  LookAtPlayerTest() {
    engine::SceneObject& root = scene().CreateObject("Pedestrian");
    animator = root.AddComponent<engine::Animator>();
    melee = root.AddComponent<com::brennix::games::zvControlAIMelee>();
    head = &scene().CreateObject("Head", &root.transform()).transform();
    head->setLocalPosition(kHead);
    head->object().AddComponent<LookAtPlayer>();
    // The player is created and tagged after LookAtPlayer is attached, so the component cannot
    // find it while being added.
    player = &scene().CreateObject("Player").transform();
    player->object().setTag("Player");
  }
  float HeadTurn() const { return Vector3::Angle(head->forward(), Vector3::forward()); }
  static constexpr Vector3 kHead{0, 1.6f, 0};
  engine::Animator* animator;
  com::brennix::games::zvControlAIMelee* melee;
  engine::Transform* head;
  engine::Transform* player;
};

TEST_F(LookAtPlayerTest, OnlyAProvokedOnlyCharacterStopsItsAnimatorWithThePlayerNear) {
  struct Row {
    bool attackAtFirstSight;
    float distance;
    bool animating;
  };
  // The limit is exclusive: 9.9 m stops the animator and 10 m does not. The row at 10 follows one
  // that switched the animator off, so it also proves that it is switched on again.
  const Row rows[] = {{true, 2, true}, {true, 9, true}, {true, 40, true},
                      {false, 2, false}, {false, 9.9f, false}, {false, 10, true}, {false, 40, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.attackAtFirstSight << " " << r.distance);
    melee->attackAtFirstSight = r.attackAtFirstSight;
    player->setPosition(kHead + Vector3{0, 0, r.distance});
    Frames(1);
    EXPECT_EQ(animator->enabled(), r.animating);
  }
}

TEST_F(LookAtPlayerTest, TheHeadTurnsOnlyWithinSixMetresAndAtMostSixtyDegrees) {
  struct Row {
    Vector3 player;
    float minTurn, maxTurn;
  };
  // The offset {3, 0, 4} is 5 m away at atan(3/4), about 36.87 degrees, which is inside the 60
  // degree limit.
  const Row rows[] = {
      {{6, 0, 0}, 0, 0},        // exactly 6 m: no turn
      {{5, 0, 0}, 59, 60.01f},  // 90 degrees to the side: held at 60
      {{3, 0, 4}, 36, 37.5f},   // 37 degrees: all the way
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.player.x << "," << r.player.z);
    // Clears the previous row's turn, which would otherwise be this row's starting angle.
    head->setLocalRotation({});
    player->setPosition(kHead + r.player);
    Frames(240);
    EXPECT_GE(HeadTurn(), r.minTurn);
    EXPECT_LE(HeadTurn(), r.maxTurn);
  }
}

}  // namespace
}  // namespace world
