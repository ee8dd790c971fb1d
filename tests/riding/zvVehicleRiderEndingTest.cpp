// Every way a rider leaves a vehicle ends the same: on foot, upright, the seat's changes undone,
// and the one event that says how it ended.
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/packages/HumanoidBody.h"
#include "riding/zvCarAssistant.h"
#include "tests/riding/RidingFixture.h"

namespace com::brennix::games::test {
namespace {

using R = VehicleRidingState;

class zvVehicleRiderEndingTest : public RidingTest<zvCarAssistant> {};

TEST_F(zvVehicleRiderEndingTest, EachWayOutEndsOnFootUprightWithItsOwnEvent) {
  enum class Way { Animation, Instant, Ragdoll, Interrupt };
  struct Case {
    const char* what;
    Way way;
    bool interrupted;
  } cases[] = {
      {"the exit animation", Way::Animation, false},
      {"an instant exit", Way::Instant, false},
      {"thrown out at speed", Way::Ragdoll, true},
      {"interrupted", Way::Interrupt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zvVehicleRider& r = Seated();
    engine::CapsuleCollider& capsule = *r.GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule.height(), packages::kHumanoidHeight) << "seated, the capsule is the riding one";
    // The seated rider tilts with the car, so the roll of 8 degrees makes the upright check below
    // mean something: the exit has to straighten the body itself.
    vehicle->transform().setRotation(engine::Quaternion::Euler(0, 30, 8));  // parked across a slope
    Frames(1);
    int finished = 0, interrupted = 0;
    // Added once the rider is seated, so events from boarding are not counted.
    r.OnFinishAction.AddListener([&] { ++finished; });
    r.OnInterruptedAction.AddListener([&] { ++interrupted; });
    switch (c.way) {
      case Way::Animation:
        // This way needs frames for its animation to end; the other three have to be complete when
        // their call returns.
        r.ExitVehicle();
        ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::None; }, 3));
        break;
      case Way::Instant: r.ExitEntry(false); break;
      case Way::Ragdoll:
        // Above the speed of 8, so the rider's own speed rule decides, and 8 is enough for it to
        // throw the rider out.
        vehicle->maxExitVehicleSpeed = 10;
        vehicle->speed = 8;
        r.ExitVehicle();
        break;
      case Way::Interrupt: r.Interrupt(); break;
    }
    EXPECT_EQ(r.VehicleRiderState(), R::None);
    EXPECT_EQ(r.VehicleRidingModeState(), VehicleRidingMode::None);
    EXPECT_FALSE(r.isOnAction);
    EXPECT_EQ(r.vehicleAssistant.get(), nullptr) << "the vehicle is forgotten";
    EXPECT_EQ(r.transform().parent(), nullptr);
    // A thrown-out body may lie at an angle, so it is left out here.
    if (c.way != Way::Ragdoll) EXPECT_NEAR(Vector3::Angle(r.transform().up(), Vector3::up()), 0, 0.1f) << "upright";
    EXPECT_NEAR(capsule.height(), packages::kHumanoidHeight, 1e-4f) << "the standing capsule is back";
    EXPECT_TRUE(capsule.enabled());
    // Just one of the two events is raised, and once: a listener to both would otherwise take one
    // exit for two.
    EXPECT_EQ(finished, c.interrupted ? 0 : 1);
    EXPECT_EQ(interrupted, c.interrupted ? 1 : 0);
  }
}

}  // namespace
}  // namespace com::brennix::games::test
