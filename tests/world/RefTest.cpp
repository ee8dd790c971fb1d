/*
 * Builds a fresh scene for each test with one Ref wired to three objects, then checks that its two
 * switch calls show either the car camera and canvas or the on-foot camera, and which Ref counts
 * as the instance.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/Ref.h"

namespace world {
namespace {

class RefTest : public engine::test::EngineTest {
 protected:
  RefTest() {
    view = scene().CreateObject("Ref").AddComponent<Ref>();
    view->CarCamera = &scene().CreateObject("vehicleCamera");
    view->CarCanvas = &scene().CreateObject("vehicleCanvas");
    view->TPCCamera = &scene().CreateObject("Main Camera");
  }
  Ref* view;
};

TEST_F(RefTest, SwitchesBetweenTheCarViewAndTheOnFootCamera) {
  struct Row {
    void (Ref::*op)();
    bool car;
  };
  // The car view comes twice, so the way back from the on-foot camera is checked as well as the
  // first switch.
  const Row rows[] = {{&Ref::SwitchToCarView, true}, {&Ref::SwitchToTPC, false}, {&Ref::SwitchToCarView, true}};
  for (const Row& r : rows) {
    (Ref::Instance()->*r.op)();
    EXPECT_EQ(view->CarCamera->activeSelf(), r.car);
    EXPECT_EQ(view->CarCanvas->activeSelf(), r.car);
    EXPECT_EQ(view->TPCCamera->activeSelf(), !r.car);
  }
}

TEST_F(RefTest, TheFirstLiveOneStaysTheInstance) {
  // Made while the first is live, so it does not become the instance, not even once the first is
  // destroyed.
  scene().CreateObject("Ref2").AddComponent<Ref>();
  EXPECT_EQ(Ref::Instance(), view);
  engine.DestroyImmediate(view->object());
  EXPECT_EQ(Ref::Instance(), nullptr);
}

}  // namespace
}  // namespace world
