/*
 * Knocks characters down and checks that their parts fall as a jointed figure, stay within joint
 * limits, and give control back to the upright capsule. Damage enters through the health
 * controller; the ragdoll then decides from the knock-down flag, death and a possible hold whether
 * to act. While it acts, the physics bodies lead and the model bones follow; the character's own
 * rigidbody is kinematic and its capsule is off. Recovery reverses this, except for the dead, who
 * stay down until their health is reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/packages/HumanoidBody.h"
#include "tests/platform/packages/CharacterFixture.h"
#include "tests/platform/packages/HumanoidFixture.h"

namespace packages::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The turn of a part in its parent part's frame (rest = identity), as twist about x and the
// rest; knees and elbows may only turn about x, the others within a cone.
struct JointLimit {
  HumanBone bone;
  // Chooses which fields apply: lowerX and upperX for a hinge, maxTurn for a cone. The fields of
  // the other kind are left at 0 in the table and not read.
  bool hinge;
  float lowerX, upperX;  // degrees about x (hinges)
  float maxTurn;         // degrees of total turn (cones)
};
// Elbows and knees bend in opposite directions, hence -140 to 0 for the lower arms and 0 to 140
// for the lower legs. The hips have no row because the limits describe a part relative to its
// parent.
const JointLimit kLimits[] = {
    {HumanBone::Spine, false, 0, 0, 55},     {HumanBone::Head, false, 0, 0, 80},
    {HumanBone::UpperArmL, false, 0, 0, 170}, {HumanBone::LowerArmL, true, -140, 0, 0},
    {HumanBone::UpperArmR, false, 0, 0, 170}, {HumanBone::LowerArmR, true, -140, 0, 0},
    {HumanBone::UpperLegL, false, 0, 0, 110}, {HumanBone::LowerLegL, true, 0, 140, 0},
    {HumanBone::UpperLegR, false, 0, 0, 110}, {HumanBone::LowerLegR, true, 0, 140, 0},
};

/// Holds the character as a vehicle seat would while `on`.
struct SeatHold : engine::Component {
  // Read by the predicate passed to SetDamageHold, so changing it changes the hold without
  // registering again.
  bool on = false;
};

class RagdollTest : public HumanoidTest {
 protected:
  // The transform of the physics body, not of the model bone. The part must exist, as the pointer
  // is used unchecked.
  engine::Transform& BodyOf(vRagdoll& r, HumanBone b) { return r.partBody(b)->transform(); }

  // Measures each part's turn relative to its parent's body and allows 4 degrees beyond the limit,
  // since a simulated joint gives a little under load. An elbow limited to -140..0 thus passes
  // from -144 to 4.
  void ExpectWithinLimits(vRagdoll& r, const char* when) {
    SCOPED_TRACE(when);
    for (const JointLimit& l : kLimits) {
      engine::Transform& child = BodyOf(r, l.bone);
      engine::Transform& parent = BodyOf(r, HumanoidRig::ParentOf(l.bone));
      Quaternion rel = Quaternion::Inverse(parent.rotation()) * child.rotation();
      // q and -q are the same rotation, but the angle below needs the form with w >= 0. A bend of
      // 30 degrees has x 0.26 and w 0.97 and gives 30; its negated form would give -330.
      if (rel.w < 0) rel = {-rel.x, -rel.y, -rel.z, -rel.w};
      float turn = Quaternion::Angle(Quaternion::identity(), rel);
      if (l.hinge) {
        float aboutX = 2 * std::atan2(rel.x, rel.w) * engine::Mathf::Rad2Deg;
        EXPECT_GE(aboutX, l.lowerX - 4) << static_cast<int>(l.bone);
        EXPECT_LE(aboutX, l.upperX + 4) << static_cast<int>(l.bone);
        // For a pure turn about x the total angle equals the x angle; a gap between them means the
        // joint has also twisted or swung sideways.
        EXPECT_LT(std::abs(turn - std::abs(aboutX)), 4.f) << "hinge turns only about x: " << static_cast<int>(l.bone);
      } else {
        EXPECT_LE(turn, l.maxTurn + 4) << static_cast<int>(l.bone);
      }
    }
  }
};

// The package's character, walking by its move input, with the test figure and a ragdoll.
engine::SceneObject& WalkingCharacter(engine::Scene& scene, Vector3 at) {
  engine::SceneObject& root = scene.CreateObject("Walker");
  root.transform().setPosition(at);
  AddHumanoidCapsule(root);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->setMass(kHumanoidMass);
  // Set to something other than the plain body's None, so the check after recovery can tell a
  // restored setting from a fixed one.
  body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  root.AddComponent<engine::Animator>()->setController(MakeCharacterAnimatorController());
  AddTestRig(scene, root);
  root.AddComponent<vRagdoll>();
  root.AddComponent<Character>();
  return root;
}

TEST_F(RagdollTest, AMovingCharacterGoesLimpIntoJointedPartsAndStandsUpAgain) {
  struct Kind {
    const char* name;
    bool controller;  // the package's character walking by input, else a capsule pushed along
  };
  for (const Kind& kind : {Kind{"plain capsule body", false}, Kind{"the package's character", true}}) {
    SCOPED_TRACE(kind.name);
    // The first hero stays in the scene during the second pass, so the two stand 20 m apart.
    float x = kind.controller ? 20.f : 0.f;
    engine::SceneObject& hero = kind.controller ? WalkingCharacter(scene(), {x, 0, 0}) : Humanoid("Hero", {x, 0, 0});
    auto* ragdoll = hero.GetComponent<vRagdoll>();
    auto* body = hero.GetComponent<engine::Rigidbody>();
    auto* character = hero.GetComponent<Character>();
    auto walk = [&] {
      // The character is moved by input, the plain body by setting its velocity. Keeping the
      // current y there leaves gravity in effect.
      if (character) character->SetInput({0, 1}, nullptr);
      else body->setVelocity({0, body->velocity().y, 3});
      Frames(1);
    };
    Run(0.3f);
    for (int i = 0; i < 60; ++i) walk();
    // Taken just before the hit, as the hips must start the fall with the same speed.
    float speed = body->velocity().z;
    ASSERT_GT(speed, 1.f) << "walking";
    float startZ = hero.transform().position().z;

    vDamage knockDown;
    // Too little to kill, so the flag alone causes the knock-down and recovery stays possible.
    knockDown.damageValue = 5;
    knockDown.activeRagdoll = true;
    hero.GetComponent<vHealthController>()->TakeDamage(knockDown);
    ASSERT_TRUE(ragdoll->isActive());
    if (character) EXPECT_TRUE(character->isRagdolled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(hero.GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_NEAR(ragdoll->partBody(HumanBone::Hips)->velocity().z, speed, 0.1f) << "takes the character's velocity";

    std::array<Vector3, kHumanBoneCount> start;
    // Offsets from the hips, so the later comparison leaves out the travel of the figure as a
    // whole.
    for (std::size_t i = 0; i < kHumanBoneCount; ++i)
      start[i] = BodyOf(*ragdoll, HumanBone(i)).position() - BodyOf(*ragdoll, HumanBone::Hips).position();
    float maxGap = 0;
    for (int f = 0; f < 40; ++f) {
      walk();  // input while ragdolled moves nothing
      ASSERT_TRUE(ragdoll->isActive());
      for (const JointLimit& l : kLimits) {
        Vector3 joint = BodyOf(*ragdoll, l.bone).position();
        engine::Transform& parent = BodyOf(*ragdoll, HumanoidRig::ParentOf(l.bone));
        // Where the parent's body says the joint should be: the bone's local offset turned by the
        // parent's rotation. The distance from the child's actual position shows how far the joint
        // has come apart.
        Vector3 expected = parent.position() + parent.rotation() * hero.GetComponent<vHumanoid>()->rig[l.bone].transform->localPosition();
        maxGap = std::max(maxGap, Vector3::Distance(joint, expected));
      }
      if (f % 5 == 0) ExpectWithinLimits(*ragdoll, "falling");
    }
    EXPECT_LT(maxGap, 0.05f) << "the parts stay joined";
    int movedOnTheirOwn = 0;
    for (std::size_t i = 1; i < kHumanBoneCount; ++i) {
      Vector3 now = BodyOf(*ragdoll, HumanBone(i)).position() - BodyOf(*ragdoll, HumanBone::Hips).position();
      if (Vector3::Distance(now, start[i]) > 0.05f) ++movedOnTheirOwn;
    }
    EXPECT_GE(movedOnTheirOwn, 8) << "the parts move apart from the pelvis, not as one body";
    EXPECT_LT(BodyOf(*ragdoll, HumanBone::Head).position().y, 1.2f) << "the figure has fallen";
    engine::Transform& hipsModel = *hero.GetComponent<vHumanoid>()->rig[HumanBone::Hips].transform;
    EXPECT_LT(Vector3::Distance(hipsModel.position(), BodyOf(*ragdoll, HumanBone::Hips).position()), 1e-3f)
        << "the model follows the bodies";

    // The loop above already used 40 frames, so the 3 s limit counts from the knock-down and
    // leaves about 140 frames here.
    float waited = 40.f / 60;
    while (ragdoll->isActive() && waited < 3.f) {
      Frames(1);
      waited += 1.f / 60;
    }
    ASSERT_FALSE(ragdoll->isActive()) << "recovers within 3 s";
    EXPECT_FALSE(body->isKinematic());
    // Each kind gets back the interpolation it had before the fall.
    EXPECT_EQ(body->interpolation(), kind.controller ? engine::RigidbodyInterpolation::Interpolate
                                                     : engine::RigidbodyInterpolation::None);
    EXPECT_TRUE(hero.GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_GT(Vector3::Dot(hero.transform().up(), Vector3::up()), 0.999f);
    EXPECT_NEAR(hero.transform().position().y, 0.f, 0.05f) << "stands on the ground";
    EXPECT_GT(hero.transform().position().z, startZ + 0.3f) << "where the body came to rest, ahead";
    Run(0.5f);
    EXPECT_NEAR(hero.transform().position().y, 0.f, 0.05f) << "the capsule holds it up again";
    if (character) {
      // Measured from the place of recovery, so distance covered earlier does not count.
      float before = hero.transform().position().z;
      for (int i = 0; i < 60; ++i) walk();
      EXPECT_GT(hero.transform().position().z - before, 1.f) << "walks again";
    }
  }
}

TEST_F(RagdollTest, DamageWithTheRagdollFlagOrDeathActivatesItAndTheDeadStayDown) {
  struct Case {
    const char* name;
    int damage;
    bool ragdollFlag;
    bool held;  // a seat holds the character
    // `active` is expected right after the hit; `recovers` tells whether it has ended 4 s later.
    bool active, recovers;
  };
  const Case cases[] = {
      {"a light hit", 10, false, false, false, false},
      {"a hit that knocks down", 10, true, false, true, true},
      {"a knock-down in the seat", 10, true, true, false, false},
      {"death in the seat", 200, false, true, false, false},
      {"a killing hit", 200, false, false, true, false},
  };
  float x = 0;
  // Declared outside the loop because the last case, the killed hero, is used again after it.
  engine::SceneObject* hero = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier heroes remain in the scene, so each new one stands 5 m further along x.
    hero = &Humanoid(c.name, {x += 5, 0, 0});
    auto* ragdoll = hero->GetComponent<vRagdoll>();
    auto* seat = hero->AddComponent<SeatHold>();
    seat->on = c.held;
    // The predicate receives its owner as a plain Component; the cast is valid because the owner
    // registered here is the SeatHold itself.
    ragdoll->SetDamageHold(*seat, [](const engine::Component& s) { return static_cast<const SeatHold&>(s).on; });
    Run(0.2f);
    EXPECT_EQ(ragdoll->isHeld(), c.held);
    vDamage d;
    d.damageValue = c.damage;
    d.activeRagdoll = c.ragdollFlag;
    hero->GetComponent<vHealthController>()->TakeDamage(d);
    EXPECT_EQ(ragdoll->isActive(), c.active);
    Run(4.f);
    // Only the killing hit is still active here: the knock-down has recovered, and the others
    // never started.
    EXPECT_EQ(ragdoll->isActive(), c.active && !c.recovers);
    if (c.held) {
      // Called directly, without damage, so the hold does not apply: it filters hits, not explicit
      // activation.
      ragdoll->ActivateRagdoll(&d);
      EXPECT_TRUE(ragdoll->isActive()) << "a forced ragdoll still acts while held";
      ragdoll->Recover();
      // `on` is still true at this point, so the hold can end only because its owner is gone.
      engine::Engine::Get().Destroy(*seat);
      Frames(1);
      EXPECT_FALSE(ragdoll->isHeld()) << "the hold ends with its owner";
    }
  }
  // Revived, the dead one (the last) gets up.
  hero->GetComponent<vHealthController>()->ResetHealth();
  // ResetHealth alone has to bring the figure up; nothing here calls Recover.
  Run(2.f);
  EXPECT_FALSE(hero->GetComponent<vRagdoll>()->isActive());
}

}  // namespace
}  // namespace packages::test
