/*
 * Puts rigid bodies to sleep through the physics fixture and checks what leaves them asleep and
 * what wakes them. Each test first lets its scene settle, calls Sleep, and then steps again, so
 * that a later change in IsSleeping can be traced to the one thing done in between. The last test
 * also follows a trigger carried by a sleeping body, reading its enter, stay and exit events from
 * the recorded trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ASleepingBodyHangsStillUntilWoken) {
  SceneObject& box = Object("box", {0, 5, 0});
  AddBox(box, {1, 1, 1});
  auto* rb = box.AddComponent<Rigidbody>();
  rb->setVelocity({1, 0, 0});
  Steps(1);
  // The box has sideways speed and nothing beneath it, so if Sleep failed, both the old velocity
  // and gravity would show up as movement in the thirty steps that follow.
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  Vector3 at = box.transform().position();
  Steps(30);
  EXPECT_EQ(box.transform().position(), at) << "neither gravity nor its old velocity moved it";
  EXPECT_TRUE(rb->IsSleeping()) << "Bullet does not wake it by itself";
  rb->WakeUp();
  Steps(10);
  EXPECT_FALSE(rb->IsSleeping());
  // Ten steps of 0.02 s in free fall cover about 0.5 * 9.81 * 0.2², roughly 0.2 m, so 0.1 m leaves
  // a margin.
  EXPECT_LT(box.transform().position().y, at.y - 0.1f);

  SceneObject& kinematic = Ball("kinematic", {0, 0, 0}, true);
  kinematic.GetComponent<Rigidbody>()->Sleep();
  EXPECT_FALSE(kinematic.GetComponent<Rigidbody>()->IsSleeping()) << "a kinematic body never sleeps";
}

TEST_F(PhysicsTest, WhatReachesASleepingBodyWakesIt) {
  // A box resting on a shelf, asleep; each case does one thing to it and steps.
  struct Case {
    const char* name;
    std::function<void(SceneObject& box, SceneObject& shelf)> act;
    bool wakes;
  };
  const Case cases[] = {
      {"a force", [](SceneObject& b, SceneObject&) { b.GetComponent<Rigidbody>()->AddForce({100, 0, 0}); }, true},
      {"a velocity", [](SceneObject& b, SceneObject&) { b.GetComponent<Rigidbody>()->setVelocity({1, 0, 0}); }, true},
      {"a torque impulse",
       [](SceneObject& b, SceneObject&) { b.GetComponent<Rigidbody>()->AddTorque({0, 1, 0}, ForceMode::Impulse); },
       true},
      {"its transform moved", [](SceneObject& b, SceneObject&) { b.transform().setPosition({0, 3, 0}); }, true},
      {"a mass change", [](SceneObject& b, SceneObject&) { b.GetComponent<Rigidbody>()->setMass(2); }, true},
      {"new gravity", [](SceneObject&, SceneObject&) { Physics::setGravity({0, -5, 0}); }, true},
      {"a ball thrown at it",
       [this](SceneObject&, SceneObject&) {
         // At 10 m/s the ball's centre covers about 0.4 m in the two steps before the check, from
         // 1.1 m to 0.7 m left of the box's centre.
         SceneObject& ball = Ball("ball", {-1.1f, 1, 0});
         ball.GetComponent<Rigidbody>()->setUseGravity(false);
         ball.GetComponent<Rigidbody>()->setVelocity({10, 0, 0});
       },
       true},
      {"a kinematic body pushed into it",
       [this](SceneObject&, SceneObject&) {
         SceneObject& pusher = Ball("pusher", {-1.2f, 1, 0}, true);
         pusher.GetComponent<Rigidbody>()->MovePosition({-0.9f, 1, 0});
       },
       true},
      {"the shelf taken away", [this](SceneObject&, SceneObject& s) { engine.DestroyImmediate(s); }, true},
      {"the shelf moved", [](SceneObject&, SceneObject& s) { s.transform().setPosition({0, -1, 0}); }, true},
      {"a zero force", [](SceneObject& b, SceneObject&) { b.GetComponent<Rigidbody>()->AddForce({}); }, false},
      {"its transform set where it is",
       [](SceneObject& b, SceneObject&) { b.transform().setPosition(b.transform().position()); }, false},
      {"a far static box moved",
       [this](SceneObject&, SceneObject&) {
         StaticBox("far", {50, 0, 0}, {1, 1, 1}).transform().setPosition({60, 0, 0});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gravity is set through a static call and one case changes it, so it is restored before each
    // scene is built.
    Physics::setGravity({0, -9.81f, 0});
    // The shelf's top is at y 0.5, exactly where the bottom of the unit box centred at y 1 lies,
    // so the box starts at rest.
    SceneObject& shelf = StaticBox("shelf", {0, 0, 0}, {4, 1, 4});
    SceneObject& box = Object("box", {0, 1, 0});
    AddBox(box, {1, 1, 1});
    auto* rb = box.AddComponent<Rigidbody>();
    Steps(20);
    rb->Sleep();
    // Stepping before the assertion shows that the resting contact alone does not wake the box.
    Steps(2);
    ASSERT_TRUE(rb->IsSleeping());
    c.act(box, shelf);
    Steps(2);
    EXPECT_EQ(rb->IsSleeping(), !c.wakes);
    if (c.wakes) {
      Steps(20);
      EXPECT_FALSE(rb->IsSleeping()) << "stays awake once woken";
    }
    // The roots are copied into a vector first, because destroying objects while walking the
    // scene's own list could disturb the loop.
    for (SceneObject* o : std::vector<SceneObject*>(scene().roots())) engine.DestroyImmediate(*o);
  }
}

TEST_F(PhysicsTest, ATriggerCarriedByASleepingBodyKeepsItsContactsAndMeetsWhatComes) {
  StaticBox("shelf", {0, 0, 0}, {8, 1, 8});
  StaticBox("zone", {1, 1.2f, 1.2f}, {1, 1, 1});
  SceneObject& box = Object("box", {0, 1, 0});
  AddBox(box, {1, 1, 1});
  auto* rb = box.AddComponent<Rigidbody>();
  SceneObject& door = Object("door", {1, 1, 0}, &box.transform());
  // The door reaches from z -1 to 1 and overlaps the zone, which begins at z 0.7; the box itself
  // ends at z 0.5 and stays clear.
  AddBox(door, {1, 0.8f, 2}, true);
  Record(door);
  auto count = [](const std::vector<std::string>& t, const std::string& line) {
    return std::count(t.begin(), t.end(), line);
  };
  Steps(20);
  EXPECT_EQ(count(TakeTrace(), "door trigger-enter zone"), 1);
  rb->Sleep();
  Steps(5);
  std::vector<std::string> asleep = TakeTrace();
  EXPECT_EQ(count(asleep, "door trigger-stay zone"), 5) << "the contact holds while its body sleeps";
  EXPECT_EQ(count(asleep, "door trigger-exit zone"), 0);
  // At z -0.6 the ball falls through the door away from the zone; thirty steps drop it about 1.8
  // m, to near y 1.2.
  SceneObject& ball = Ball("ball", {1.2f, 3, -0.6f});
  Steps(30);
  EXPECT_EQ(count(TakeTrace(), "door trigger-enter ball"), 1) << "a body falling through it is met";
  engine.DestroyImmediate(ball);
  ASSERT_TRUE(rb->IsSleeping());
  // Bullet wakes it when struck: knocked out of the zone, its door leaves it.
  SceneObject& shot = Ball("shot", {3, 1, -0.3f});
  shot.GetComponent<Rigidbody>()->setUseGravity(false);
  shot.GetComponent<Rigidbody>()->setVelocity({-20, 0, 0});
  Steps(40);
  EXPECT_FALSE(rb->IsSleeping());
  // The door's far side is 1.5 m right of the box's centre, so with the box unrotated at x -1 it
  // ends at 0.5, where the zone starts.
  EXPECT_LT(box.transform().position().x, -1.f);
  EXPECT_EQ(count(TakeTrace(), "door trigger-exit zone"), 1) << "woken and moved away, it leaves";
}

}  // namespace
}  // namespace engine::test
