/*
 * Checks that an InsideTracker counts a collider once however often it enters, and stops counting
 * one that goes away without an Exit. The tests call Enter and Exit by hand on colliders built in
 * an engine that runs no frames, and read the result through Any.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "world/InsideTracker.h"

namespace world {
namespace {

class InsideTrackerTest : public ::testing::Test {
 protected:
  engine::Collider& Body(const char* name) {
    engine.BeginBuild();
    auto* c = engine.CreateObject(name).AddComponent<engine::BoxCollider>();
    engine.EndBuild();
    return *c;
  }
  engine::Engine engine;
  InsideTracker inside;
};

TEST_F(InsideTrackerTest, EntersAndExitsCountOncePerCollider) {
  engine::Collider& a = Body("a");
  engine::Collider& b = Body("b");
  inside.Enter(a);
  // A repeated Enter must not need a repeated Exit: the one Exit(a) has to undo both, so that b
  // alone keeps Any true.
  inside.Enter(a);
  inside.Enter(b);
  inside.Exit(a);
  EXPECT_TRUE(inside.Any());
  inside.Exit(b);
  EXPECT_FALSE(inside.Any());
}

// The engine forgets the contact of a collider that goes away without raising an exit.
TEST_F(InsideTrackerTest, AColliderThatGoesWithoutAnExitCountsAsGone) {
  struct Row {
    const char* how;
    void (*leave)(engine::Engine&, engine::Collider&);
  };
  const Row rows[] = {
      {"deactivated", [](engine::Engine&, engine::Collider& c) { c.object().SetActive(false); }},
      {"disabled", [](engine::Engine&, engine::Collider& c) { c.setEnabled(false); }},
      {"destroyed", [](engine::Engine& e, engine::Collider& c) { e.DestroyImmediate(c.object()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    engine::Collider& c = Body(r.how);
    inside.Enter(c);
    ASSERT_TRUE(inside.Any());
    // No Exit follows, so the change to the collider must by itself empty the tracker, which the
    // next row shares.
    r.leave(engine, c);
    EXPECT_FALSE(inside.Any());
  }
}

}  // namespace
}  // namespace world
