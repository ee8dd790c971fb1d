/*
 * Checks which kinds of damage lead to a police call. The hook and its gate are static members of
 * vObjectDamage, shared by all damagers, so the test installs one counting component and sets the
 * gate anew for each case. Every case must hurt its target; only the call count may differ.
 */
#include <gtest/gtest.h>

#include "platform/packages/vHealthController.h"
#include "platform/packages/vObjectDamage.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages::test {
namespace {

using engine::SceneObject;

class ObjectDamagePoliceTest : public engine::test::EngineTest {
 protected:
  /// Someone who takes damage, tagged `tag` on itself or, with `onRoot`, on a parent.
  SceneObject& Target(const char* tag, bool onRoot) {
    // With `onRoot` the health sits on the limb and the tag on its parent, so the player is
    // recognised only by looking up the hierarchy.
    SceneObject& root = scene().CreateObject("root");
    SceneObject& o = onRoot ? scene().CreateObject("limb", &root.transform()) : root;
    (onRoot ? root : o).setTag(tag);
    o.AddComponent<vHealthController>();
    return o;
  }
  vObjectDamage& Damager(vObjectDamage::CollisionMethod m) {
    auto* d = scene().CreateObject("car").AddComponent<vObjectDamage>();
    d->collisionMethod = m;
    d->damage.damageValue = 10;
    return *d;
  }
  /// A component that owns the police call and counts it.
  struct Caller : engine::Component {
    int calls = 0;
    void Call() { ++calls; }
  };
};

TEST_F(ObjectDamagePoliceTest, ACollisionThatHurtsSomeoneButThePlayerCallsThePoliceWhileTheGateIsOpen) {
  using M = vObjectDamage::CollisionMethod;
  struct Case {
    const char* name;
    M method;
    const char* tag;
    bool tagOnRoot;
    bool gate;
    bool calls;
  } cases[] = {
      {"collision, pedestrian", M::OnCollisionEnter, "Untagged", false, true, true},
      {"collision, the player", M::OnCollisionEnter, "Player", false, true, false},
      {"collision, the player's limb", M::OnCollisionEnter, "Player", true, true, false},
      {"collision, gate closed", M::OnCollisionEnter, "Untagged", false, false, false},
      {"trigger", M::OnTriggerEnter, "Untagged", false, true, false},
      {"particles", M::OnParticleCollision, "Untagged", false, true, false},
  };
  // Read before the loop writes the gate, so this sees the value it starts with.
  EXPECT_TRUE(vObjectDamage::canSpawnPolice()) << "the first chase is possible";
  auto* caller = scene().CreateObject("manager").AddComponent<Caller>();
  vObjectDamage::spawnPoliceCar() = engine::Action(caller, &Caller::Call);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vObjectDamage::canSpawnPolice() = c.gate;
    // A new target for each case, so damage does not add up from one to the next.
    SceneObject& target = Target(c.tag, c.tagOnRoot);
    // The counter runs on over all cases, so each one is judged by its difference.
    int before = caller->calls;
    ASSERT_TRUE(Damager(c.method).ApplyDamage(target, {}));
    EXPECT_EQ(caller->calls - before, c.calls ? 1 : 0);
  }
}

}  // namespace
}  // namespace packages::test
