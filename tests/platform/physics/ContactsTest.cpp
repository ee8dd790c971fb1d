/*
 * Steps small scenes and checks both what the physics reports and how bodies move: which trigger
 * and collision hooks run, for which side and in what order, then forces, constraints, transforms,
 * interpolation and collider shapes. Hook calls arrive as text lines such as "zone trigger-enter
 * mover", logged for the objects passed to Record. TakeTrace hands over the log and empties it, so
 * a check sees only what happened since the one before. Tests that loop over cases destroy their
 * objects in each round, which keeps one case from touching the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

int Count(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Gives log.size() for a line that is absent, so a missing line ranks after all those present.
size_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
}

enum class Mover { Dynamic, KinematicByTransform, KinematicByMovePosition };

// Each mover goes from x = -3 to about 3 in 60 steps. With a radius of 0.5 it overlaps the zone
// from about -1.5 to 1.5, roughly 30 steps, which leaves ample room above the 10 stays asked for.
TEST_F(PhysicsTest, TriggerReportsEnterStayExitOnceForEveryKindOfMover) {
  for (Mover kind : {Mover::Dynamic, Mover::KinematicByTransform, Mover::KinematicByMovePosition}) {
    SCOPED_TRACE(static_cast<int>(kind));
    SceneObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    Record(zone);
    SceneObject& mover = Ball("mover", {-3, 0, 0}, kind != Mover::Dynamic);
    Record(mover);
    auto* rb = mover.GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    // Only the dynamic mover is carried by this velocity. A kinematic body does not move by it, so
    // the loop places those two itself, at the same pace.
    rb->setVelocity({5, 0, 0});  // 0.1 per step
    for (int i = 0; i < 60; ++i) {
      Vector3 next = mover.transform().position() + Vector3{0.1f, 0, 0};
      if (kind == Mover::KinematicByTransform) mover.transform().setPosition(next);
      if (kind == Mover::KinematicByMovePosition) rb->MovePosition(next);
      Steps(1);
    }
    // Guards the counts below: a mover stuck inside the zone would never produce an exit.
    EXPECT_GT(mover.transform().position().x, 2.f) << "the mover went through the zone";
    std::vector<std::string> log = TakeTrace();
    for (const std::string& side : {std::string("zone %s mover"), std::string("mover %s zone")}) {
      auto line = [&](const char* hook) {
        // The pattern is copied before the hook name replaces %s, because replace changes the
        // string in place and the pattern is needed again.
        std::string s = side;
        return s.replace(s.find("%s"), 2, hook);
      };
      EXPECT_EQ(Count(log, line("trigger-enter")), 1) << side;
      EXPECT_EQ(Count(log, line("trigger-exit")), 1) << side;
      EXPECT_GT(Count(log, line("trigger-stay")), 10) << side;
      EXPECT_LT(IndexOf(log, line("trigger-enter")), IndexOf(log, line("trigger-stay")));
      // Holds in both rounds of the loop, since the mover's side hears the exit after the zone's
      // side.
      EXPECT_EQ(log.back(), "mover trigger-exit zone") << "nothing after the exit";
    }
    EXPECT_EQ(log[0], "zone trigger-enter mover") << "the lower collider id hears first";
    EXPECT_EQ(log[1], "mover trigger-enter zone");
    engine.DestroyImmediate(zone);
    engine.DestroyImmediate(mover);
  }
}

// The zone spans x from -1 to 1 and encloses both smaller boxes, so the silence comes from all
// three being static and not from distance.
TEST_F(PhysicsTest, TwoStaticCollidersNeverReport) {
  Record(StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true));
  Record(StaticBox("wall", {0.5f, 0, 0}, {1, 1, 1}));
  Record(StaticBox("other zone", {-0.5f, 0, 0}, {1, 1, 1}, true));
  Steps(5);
  EXPECT_TRUE(trace.empty());
}

// The first round switches off the ball and the second the zone, so that leaving is silent from
// either side of the pair.
TEST_F(PhysicsTest, DeactivationEndsContactsSilentlyAndReactivationEntersAgain) {
  for (bool deactivateZone : {false, true}) {
    SCOPED_TRACE(deactivateZone);
    SceneObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    Record(zone);
    SceneObject& ball = Ball("ball", {0, 0, 0}, true);
    Record(ball);
    Steps(3);
    EXPECT_EQ(Count(TakeTrace(), "ball trigger-enter zone"), 1);

    SceneObject& off = deactivateZone ? zone : ball;
    off.SetActive(false);
    Steps(3);
    EXPECT_TRUE(TakeTrace().empty()) << "no exit when an object leaves by deactivation";
    off.SetActive(true);
    Steps(1);
    // One step is enough for the pair to be found afresh, and both sides hear a new enter although
    // neither object moved.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"zone trigger-enter ball", "ball trigger-enter zone"}));

    engine.Destroy(ball);  // at the end of the frame
    Steps(3);
    // Only exits are ruled out. The destruction is deferred, so the ball may still take part in a
    // step before it goes.
    for (const std::string& line : TakeTrace())
      EXPECT_EQ(line.find("exit"), std::string::npos) << "no exit when an object is destroyed: " << line;
    engine.DestroyImmediate(zone);
  }
}

// Destroys whatever enters, at once.
class Shredder : public Component {
 public:
  // Runs in the middle of hook delivery, so the entering object is gone before its own side gets
  // its turn.
  void OnTriggerEnter(Collider& other) override { Engine::Get().DestroyImmediate(other.object()); }
};

TEST_F(PhysicsTest, HooksOfDestroyedOrDisabledComponentsAreNeverCalled) {
  SceneObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* shredder = zone.AddComponent<Shredder>();
  Record(zone).setEnabled(false);
  // Held through a Ref, which turns false once the ball is destroyed; a plain reference would
  // dangle after the step.
  Ref<SceneObject> ball = &Ball("ball", {0, 0, 0}, true);
  Record(*ball);
  Steps(3);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(trace.empty()) << "the ball was destroyed before its side heard the enter; the zone's "
                                "recorder is disabled";

  // A later mover reaches the zone's recorder once it is enabled and the shredder gone.
  zone.GetComponent<ContactRecorder>()->setEnabled(true);
  // This destruction is deferred too, so a step passes before the second ball appears. Otherwise
  // the shredder could still be there to destroy it.
  engine.Destroy(*shredder);
  Steps(1);
  Ball("second", {0, 0, 0}, true);
  Steps(1);
  // A single line is expected, because the second ball has no recorder of its own.
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"zone trigger-enter second"}));
}

// The door has the collider and the car has the body. Both start at y = 5, clear of the zone,
// whose top is at y = 1.
TEST_F(PhysicsTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
  SceneObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true);
  Record(zone);
  SceneObject& car = Object("car", {0, 5, 0});
  car.AddComponent<Rigidbody>()->setIsKinematic(true);
  Record(car);
  SceneObject& door = Object("door", {0, 5, 0}, &car.transform());
  AddBox(door, {0.5f, 0.5f, 0.5f});
  Record(door);
  EXPECT_EQ(door.GetComponent<BoxCollider>()->attachedRigidbody(), car.GetComponent<Rigidbody>());
  Steps(1);
  EXPECT_TRUE(TakeTrace().empty());
  car.transform().setPosition({0, 0.5f, 0});  // the door is now in the zone
  Steps(1);
  // The zone hears of the door, the object that holds the collider, and not of the car. The car
  // still gets its own call as owner of the body, after the door.
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"zone trigger-enter door", "door trigger-enter zone", "car trigger-enter zone"}));
}

// The same drop is run with no rule, with a layer rule and with a pair rule, so the first round
// proves that the ground would otherwise stop the ball.
TEST_F(PhysicsTest, LayerMatrixAndIgnoredPairsLetBodiesPass) {
  enum class Rule { None, Layers, Pair };
  for (Rule rule : {Rule::None, Rule::Layers, Rule::Pair}) {
    SCOPED_TRACE(static_cast<int>(rule));
    SceneObject& ground = StaticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.setLayer(Layers::Building);
    SceneObject& ball = Ball("ball", {0, 1, 0});
    ball.setLayer(Layers::Player);
    Record(ball);
    if (rule == Rule::Layers) Physics::IgnoreLayerCollision(Layers::Player, Layers::Building);
    if (rule == Rule::Pair) Physics::IgnoreCollision(*ball.GetComponent<Collider>(), *ground.GetComponent<Collider>());
    // The arguments are swapped against the calls above, which checks that both rules hold in
    // either order.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(Layers::Building, Layers::Player), rule == Rule::Layers);
    EXPECT_EQ(Physics::GetIgnoreCollision(*ground.GetComponent<Collider>(), *ball.GetComponent<Collider>()),
              rule == Rule::Pair);
    // At 0.02 s a step this is 1.2 s, in which an unhindered ball falls about 7 m, well past the
    // -2 checked below.
    Steps(60);
    std::vector<std::string> log = TakeTrace();
    if (rule == Rule::None) {
      EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "rests on the ground";
      EXPECT_EQ(log, (std::vector<std::string>{"ball collision-enter ground"}));
    } else {
      EXPECT_LT(ball.transform().position().y, -2.f) << "fell through";
      EXPECT_TRUE(log.empty());
    }
    // The layer rule belongs to no object and would outlast this round, letting the balls of later
    // rounds fall through as well.
    Physics::IgnoreLayerCollision(Layers::Player, Layers::Building, false);
    engine.DestroyImmediate(ground);
    engine.DestroyImmediate(ball);
  }
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Player, Layers::Building));
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItAndRestoringTouchesAgain) {
  SceneObject& ground = StaticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject& ball = Ball("ball", {0, 0.5f, 0});
  Record(ball);
  Steps(5);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ball collision-enter ground"}));
  Physics::IgnoreCollision(*ground.GetComponent<Collider>(), *ball.GetComponent<Collider>());
  Steps(1);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ball collision-exit ground"}));
  // Ten steps of free fall cover 9.81 * 0.02 * 0.02 * 55 = 0.22 m, enough to bring the centre from
  // 0.5 to below 0.3.
  Steps(10);
  EXPECT_LT(ball.transform().position().y, 0.3f) << "sinks into the ground it ignores";
  // Restored while the ball still overlaps the ground, which is what lets the very next step
  // report an enter.
  Physics::IgnoreCollision(*ground.GetComponent<Collider>(), *ball.GetComponent<Collider>(), false);
  Steps(1);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ball collision-enter ground"}));
}

TEST_F(PhysicsTest, CollisionCarriesTheOtherSideItsVelocityAndContacts) {
  SceneObject& ground = StaticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
  ContactRecorder& groundSide = Record(ground);
  SceneObject& ball = Ball("ball", {0, 2.5f, 0});
  ContactRecorder& ballSide = Record(ball);
  float fallSpeed = 0;
  for (int i = 0; i < 60 && trace.empty(); ++i) {
    // Read before the step, because the step that makes contact also stops the ball. The loop ends
    // at the first recorded line, so the value kept is the speed just before impact. A 2 m fall
    // gives about 6.3 m/s, hence the bound of 5.
    fallSpeed = -ball.GetComponent<Rigidbody>()->velocity().y;
    Steps(1);
  }
  ASSERT_EQ(TakeTrace(), (std::vector<std::string>{"ground collision-enter ball", "ball collision-enter ground"}));
  EXPECT_GT(fallSpeed, 5.f);
  EXPECT_EQ(ballSide.last.collider, ground.GetComponent<Collider>());
  // Null because the ground is a collider without a body, while the ground's own record names the
  // ball's body.
  EXPECT_EQ(ballSide.last.rigidbody, nullptr);
  EXPECT_EQ(&ballSide.last.object(), &ground);
  EXPECT_EQ(groundSide.last.rigidbody, ball.GetComponent<Rigidbody>());
  // Velocity of the other side minus one's own, as it was before the step stopped the ball.
  EXPECT_NEAR(ballSide.last.relativeVelocity.y, fallSpeed, 1e-4f);
  EXPECT_NEAR(groundSide.last.relativeVelocity.y, -ballSide.last.relativeVelocity.y, 1e-4f);
  ASSERT_FALSE(ballSide.lastContacts.empty());
  for (const ContactPoint& p : ballSide.lastContacts) {
    EXPECT_GT(p.normal.y, 0.99f) << "from the ground towards the ball";
    EXPECT_NEAR(p.point.y, 0.f, 0.05f);
    EXPECT_EQ(p.thisCollider, ball.GetComponent<Collider>());
  }
  // Each side gets the normal pointing towards itself, so the ground sees the reverse of what the
  // ball sees.
  for (const ContactPoint& p : groundSide.lastContacts) EXPECT_LT(p.normal.y, -0.99f);

  Steps(100);
  EXPECT_TRUE(TakeTrace().empty()) << "a resting contact neither leaves nor enters again";
  ball.GetComponent<Rigidbody>()->setIsKinematic(true);
  // The ball's underside is now 2.5 m above the ground, so a single step ends the contact for both
  // sides.
  ball.transform().setPosition({0, 3, 0});
  Steps(1);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ground collision-exit ball", "ball collision-exit ground"}));
}

TEST_F(PhysicsTest, CompoundBodiesReportTheChildrenThatTouch) {
  // Two bodies of two boxes each; only a's right box meets b's left box.
  auto body = [&](const std::string& name, Vector3 at, bool kinematic) -> SceneObject& {
    SceneObject& root = Object(name, at);
    auto* rb = root.AddComponent<Rigidbody>();
    rb->setIsKinematic(kinematic);
    // Without gravity the dynamic body stays level with the kinematic one until they meet.
    rb->setUseGravity(false);
    for (float side : {-1.f, 1.f}) {
      SceneObject& part = Object(name + (side < 0 ? ".left" : ".right"), at + Vector3{side, 0, 0}, &root.transform());
      AddBox(part, {1, 1, 1});
      // Recorders go on the parts and not on the root, so every line in the trace names the child
      // box concerned.
      Record(part);
    }
    return root;
  };
  SceneObject& a = body("a", {-3, 0, 0}, true);
  SceneObject& b = body("b", {3, 0, 0}, false);
  // At this distance a.right ends at x = -1.5 and b.left begins at 1.5, so nothing may be reported
  // yet.
  Steps(1);
  EXPECT_TRUE(TakeTrace().empty());
  a.transform().setPosition({0.05f, 0, 0});  // a.right spans [0.55, 1.55], b.left [1.5, 2.5]
  Steps(1);
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"a.right collision-enter b.left", "b.left collision-enter a.right"}));
  EXPECT_EQ(b.transform().childCount(), 2u);
}

TEST_F(PhysicsTest, GravityKinematicAndConstraintsDecideWhetherABodyFalls) {
  struct Case {
    const char* name;
    bool useGravity, kinematic;
    RigidbodyConstraints constraints;
    bool falls;
  } cases[] = {
      {"dynamic", true, false, RigidbodyConstraints::None, true},
      {"no gravity", false, false, RigidbodyConstraints::None, false},
      {"kinematic", true, true, RigidbodyConstraints::None, false},
      {"frozen y", true, false, RigidbodyConstraints::FreezePositionY, false},
      {"frozen x and rotation", true, false,
       RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation, true},
  };
  const int n = 25;
  // Bullet integrates velocity first: after n steps the body has fallen g dt^2 n(n+1)/2.
  const float drop = 9.81f * kStep * kStep * n * (n + 1) / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& ball = Ball("ball", {0, 10, 0});
    auto* rb = ball.GetComponent<Rigidbody>();
    rb->setUseGravity(c.useGravity);
    rb->setIsKinematic(c.kinematic);
    rb->setConstraints(c.constraints);
    rb->setVelocity({1, 0, 0});
    Steps(n);
    EXPECT_NEAR(ball.transform().position().y, c.falls ? 10 - drop : 10.f, 1e-3f);
    // Sideways motion is checked apart from falling: 25 steps at 1 m/s make 0.5 m, unless the body
    // is kinematic or its x is frozen.
    bool movesSideways = !c.kinematic && !HasConstraints(c.constraints, RigidbodyConstraints::FreezePositionX);
    EXPECT_NEAR(ball.transform().position().x, movesSideways ? n * kStep : 0.f, 1e-3f);
    engine.DestroyImmediate(ball);
  }
}

TEST_F(PhysicsTest, SwitchingKinematicOffReleasesABodyFromRest) {
  SceneObject& ball = Ball("ball", {0, 10, 0}, true);
  auto* rb = ball.GetComponent<Rigidbody>();
  ball.transform().setPosition({0, 8, 0});  // a kinematic body follows its transform
  Steps(5);
  EXPECT_FLOAT_EQ(ball.transform().position().y, 8.f);
  rb->setIsKinematic(false);
  // The 2 m jump made by transform must not remain as velocity, or the ball would shoot off when
  // released.
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  Steps(1);
  // One step from rest falls 9.81 * 0.0004 = 0.0039 m. Switching back to kinematic then holds the
  // ball at that height.
  EXPECT_NEAR(ball.transform().position().y, 8 - 9.81f * kStep * kStep, 1e-4f);
  rb->setIsKinematic(true);
  Steps(5);
  EXPECT_NEAR(ball.transform().position().y, 8 - 9.81f * kStep * kStep, 1e-4f);
}

// With a push of 10 on a mass of 2, the expected changes are 0.1 for Force, 0.2 for Acceleration,
// 5 for Impulse and 10 for VelocityChange. Force and Acceleration are spread over the 0.02 s step,
// and only Force and Impulse are divided by mass.
TEST_F(PhysicsTest, ForceModesAndDragChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float mass;
    float dv;  // expected velocity change for a push of 10
  } cases[] = {
      {ForceMode::Force, 2, 10.f / 2 * kStep},
      {ForceMode::Acceleration, 2, 10.f * kStep},
      {ForceMode::Impulse, 2, 10.f / 2},
      {ForceMode::VelocityChange, 2, 10.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SceneObject& ball = Ball("ball", {0, 0, 0});
    auto* rb = ball.GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setMass(c.mass);
    rb->AddForce({10, 0, 0}, c.mode);
    rb->AddTorque({0, 10, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.dv, 1e-4f);
    EXPECT_GT(rb->angularVelocity().y, 0.f);
    // Mass-free torque modes act on angular velocity directly (less the default angular drag).
    if (c.mode == ForceMode::VelocityChange || c.mode == ForceMode::Acceleration) {
      // Drag divides by 1 + 0.05 * 0.02 = 1.001, so a change of 10 reads as 9.990. The tolerance
      // is fine enough to notice if that were left out.
      EXPECT_NEAR(rb->angularVelocity().y, c.dv / (1 + 0.05f * kStep), 1e-4f);
    }
    engine.DestroyImmediate(ball);
  }

  SceneObject& ball = Ball("drag", {0, 0, 0});
  auto* rb = ball.GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setDrag(2);
  rb->setVelocity({10, 0, 0});
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  rb->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
  Steps(1);
  // Drag of 2 over one step divides by 1.04, which takes 10 down to 9.615.
  EXPECT_NEAR(rb->velocity().x, 10 / (1 + 2 * kStep), 1e-4f);
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero()) << "frozen rotation";
  // Unusable settings are replaced and not stored: a negative drag becomes 0 and a NaN mass
  // becomes 1.
  rb->setDrag(-1);
  EXPECT_EQ(rb->drag(), 0.f);
  rb->setMass(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(rb->mass(), 1.f);
}

TEST_F(PhysicsTest, MovedTransformsArePickedUpAndPosesWrittenBack) {
  SceneObject& ball = Ball("ball", {0, 0, 0});
  auto* rb = ball.GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setVelocity({1, 0, 0});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, kStep, 1e-6f) << "written back after the step";
  ball.transform().setPosition({5, 5, 5});
  // Until a step or a sync, the body and its transform may disagree; setPosition on the body,
  // tested further down, changes both at once.
  EXPECT_NEAR(rb->position().x, kStep, 1e-6f) << "picked up at the next step, not before";
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 5 + kStep, 1e-5f) << "teleported, velocity kept";
  EXPECT_NEAR(ball.transform().position().y, 5, 1e-5f);
  rb->setPosition({-1, 0, 0});
  EXPECT_EQ(rb->position(), (Vector3{-1, 0, 0})) << "setPosition teleports at once";
  EXPECT_EQ(ball.transform().position(), (Vector3{-1, 0, 0}));

  // A body under a moved parent follows it.
  SceneObject& parent = Object("parent", {0, 0, 0});
  ball.transform().SetParent(&parent.transform());
  parent.transform().setPosition({0, 10, 0});
  Steps(1);
  EXPECT_NEAR(rb->position().y, 10, 1e-5f);

  // A transform game code broke reads as the origin rather than reaching Bullet.
  parent.transform().setPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  Steps(1);
  EXPECT_NEAR(rb->position().x, kStep, 1e-4f) << "from the origin, with its velocity";
  // An empty span has room for no hits, so the count is 0 even though the ball lies in the ray's
  // path.
  EXPECT_EQ(Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, std::span<RaycastHit>()), 0);
  RaycastHit hit;
  // The ray finds the ball at its fallback place, which shows that the broken transform did not
  // spoil the body's place in the world.
  EXPECT_TRUE(Physics::Raycast({-5, rb->position().y, 0}, {1, 0, 0}, hit));
}

TEST_F(PhysicsTest, AColliderJoiningABodyMovedSinceTheLastStepStandsWhereItsObjectIs) {
  enum class PickUp { Step, Sync };
  for (PickUp pickUp : {PickUp::Step, PickUp::Sync}) {
    SCOPED_TRACE(pickUp == PickUp::Step ? "picked up by a step" : "picked up by a sync");
    SceneObject& car = Object("car", {0, 0, 0});
    AddBox(car, {2, 1, 4});
    car.AddComponent<Rigidbody>()->setUseGravity(false);
    Steps(1);
    car.transform().setPosition({10, 0, 0});
    // The body still stands at the origin when the door joins it. An offset measured from that old
    // pose would put the door 10 m out once the body catches up.
    SceneObject& door = Object("door", {10, 0, 3}, &car.transform());
    BoxCollider& doorBox = AddBox(door, {1, 1, 0.2f});
    if (pickUp == PickUp::Step)
      Steps(1);
    else
      Physics::SyncTransforms();
    EXPECT_NEAR(Vector3::Distance(doorBox.bounds().center, {10, 0, 3}), 0, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider.get(), &doorBox);
    // The door is 0.2 m thick around z = 3, so the ray from z = 10 meets its face at 3.1. The
    // car's own box ends at z = 2, behind the door.
    EXPECT_NEAR(hit.distance, 6.9f, 1e-4f);
    engine.DestroyImmediate(car);
  }
}

TEST_F(PhysicsTest, InterpolationDrawsBetweenTheLastTwoSteps) {
  for (RigidbodyInterpolation mode : {RigidbodyInterpolation::None, RigidbodyInterpolation::Interpolate}) {
    SCOPED_TRACE(static_cast<int>(mode));
    SceneObject& ball = Ball("ball", {0, 0, 0});
    auto* rb = ball.GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setInterpolation(mode);
    rb->setVelocity({10, 0, 0});
    engine.RunFrame(1.5 * kStep);  // one step and half a step left over
    float stepped = 10 * kStep;
    EXPECT_NEAR(rb->position().x, stepped, 1e-5f);
    // The step took the body from 0 to 0.2. With half a step left over, the interpolated transform
    // is drawn midway at 0.1, while the plain one shows 0.2.
    EXPECT_NEAR(ball.transform().position().x, mode == RigidbodyInterpolation::None ? stepped : stepped / 2, 1e-5f);
    // The leftover half and this half make up the second step. If the drawn 0.1 were taken for a
    // moved transform, the body would end at 0.3 and not at 0.4.
    engine.RunFrame(0.5 * kStep);  // the second step
    EXPECT_NEAR(rb->position().x, 2 * stepped, 1e-5f) << "the drawn pose never moves the body";
    engine.DestroyImmediate(ball);
  }
}

TEST_F(PhysicsTest, ColliderSettingsRebuildTheShapeAtOnce) {
  SceneObject& box = StaticBox("box", {0, 0, 0}, {1, 1, 1});
  auto* c = box.GetComponent<BoxCollider>();
  EXPECT_EQ(c->bounds().extents, (Vector3{0.5f, 0.5f, 0.5f}));
  c->setSize({-4, 2, std::numeric_limits<float>::infinity()});
  EXPECT_EQ(c->size(), (Vector3{4, 2, 0})) << "negative sizes count, unusable ones are 0";
  c->setCenter({1, 0, 0});
  EXPECT_EQ(c->bounds().center, (Vector3{1, 0, 0}));
  EXPECT_EQ(c->bounds().extents, (Vector3{2, 1, 0}));
  // Size and centre act as soon as they are set, but a new scale arrives through the transform and
  // needs a sync. It doubles the centre offset as well as the extents.
  box.transform().setLocalScale({2, 2, 2});
  Physics::SyncTransforms();
  EXPECT_EQ(c->bounds().center, (Vector3{2, 0, 0}));
  EXPECT_EQ(c->bounds().extents, (Vector3{4, 2, 0}));
  c->setEnabled(false);
  // A disabled collider has no extent, whatever size it is still set to.
  EXPECT_EQ(c->bounds().extents, Vector3::zero());
}

}  // namespace
}  // namespace engine::test
