/*
 * Tests a door trigger that tracks a rider standing in its volume and, while that rider faces it
 * on foot, offers it one named seat by filling in its vehicleAssistant, vehicleEntry and
 * seatIndex. A test builds the vehicle, then the trigger at its door, then one or more riders.
 * Frames have to run before a check: the trigger looks up its seat at the end of the first one,
 * and it notices a rider only as frames go by. The rider's own state decides whether the trigger
 * may change the offer.
 */
#include <gtest/gtest.h>

#include "platform/physics/SphereCollider.h"
#include "riding/zvVehicleEntryTrigger.h"
#include "tests/riding/RidingFixture.h"

namespace com::brennix::games::test {
namespace {

using R = VehicleRidingState;

class zvVehicleEntryTriggerTest : public RidingTest<zvCarAssistant> {
 protected:
  /// A trigger volume at the driver door, on the layer the door cast ignores.
  zvVehicleEntryTrigger& MakeTrigger(std::string entry = "Driver", std::string seat = "Driver",
                                     Vector3 at = {-1.6f, 0.4f, 0.6f}) {
    auto& o = scene().CreateObject("DriverTrigger", &vehicle->transform());
    o.setLayer(engine::Layers::IgnoreRaycast);
    o.transform().setLocalPosition(at);
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    // At the default place the volume reaches from x -2.2 to -1.0 and from z -0.2 to 1.4, so
    // riders put at x -2.0 stand inside it, 0.4 short of its centre.
    box->setSize({1.2f, 2, 1.6f});
    auto* t = o.AddComponent<zvVehicleEntryTrigger>();
    t->entryName = std::move(entry);
    t->seatName = std::move(seat);
    return *t;
  }
};

// The first three probes stand at x -3.6 and the trigger at x -1.6 with the same z, so the way to
// it is along +x: a yaw of 90 gives 0, and a yaw of 0, facing +z, gives 90. Height does not count,
// and without horizontal distance the angle is 0.
TEST_F(zvVehicleEntryTriggerTest, AngleOfTheFacingToTheTrigger) {
  MakeVehicle();
  zvVehicleEntryTrigger& t = MakeTrigger();
  struct Case {
    Vector3 at;
    float yaw;
    float angle;
  } cases[] = {
      {{-3.6f, 0, 0.6f}, 90, 0},     // facing it
      {{-3.6f, 0, 0.6f}, 0, 90},     // side on
      {{-3.6f, 0, 0.6f}, -90, 180},  // back to it
      {{-1.6f, 5, 0.6f}, 37, 0},     // straight above: no horizontal distance
  };
  for (const Case& c : cases) {
    auto& o = scene().CreateObject("Probe");
    o.transform().setPosition(origin + c.at);
    o.transform().setRotation(engine::Quaternion::Euler(0, c.yaw, 0));
    float a = t.GetAngle(o);
    EXPECT_NEAR(a, c.angle, 0.5f) << c.yaw;
    EXPECT_EQ(t.angle, a);
  }
}

TEST_F(zvVehicleEntryTriggerTest, ResolvesItsSeatAtTheEndOfTheFirstFrameOrStaysUnavailable) {
  struct Case {
    const char* entry;
    const char* seat;
    bool available;
  } cases[] = {{"Driver", "Driver", true}, {"Driver", "", false}, {"Nope", "Driver", false}, {"Driver", "Nope", false}};
  for (const Case& c : cases) {
    MakeVehicle();
    zvVehicleEntryTrigger& t = MakeTrigger(c.entry, c.seat);
    EXPECT_FALSE(t.IsAvailable());
    Frames(1);
    EXPECT_EQ(t.IsAvailable(), c.available) << c.entry << "/" << c.seat;
  }
}

TEST_F(zvVehicleEntryTriggerTest, OffersTheSeatOnlyWhileFacingAndWithdrawsOnlyOnFoot) {
  MakeVehicle();
  zvVehicleEntryTrigger& t = MakeTrigger();
  zvVehicleRider& r = MakeRider({-2.0f, 0, 0.6f}, -90);  // inside, its back to the door
  Frames(4);
  EXPECT_EQ(t.riderObject, &r.object());
  EXPECT_FALSE(r.vehicleEntry) << "tracked but offered nothing";
  r.transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
  Frames(2);
  EXPECT_EQ(r.vehicleEntry, driver);
  EXPECT_EQ(r.vehicleAssistant, vehicle);
  EXPECT_EQ(r.seatIndex, 0);
  r.transform().setRotation(engine::Quaternion::Euler(0, -90, 0));
  Frames(2);
  EXPECT_FALSE(r.vehicleAssistant) << "turned away on foot";
}

TEST_F(zvVehicleEntryTriggerTest, ARiderAlreadyUsingAnotherSeatKeepsItsOwn) {
  MakeVehicle(true);
  zvVehicleEntryTrigger& t = MakeTrigger();
  zvVehicleRider& r = MakeRider({-2.0f, 0, 0.6f}, 90);
  Frames(4);
  ASSERT_EQ(t.vehicleRider, &r);
  // The rider takes the rear bench through another way while standing in the driver's trigger.
  r.vehicleAssistant = vehicle;
  r.vehicleEntry = passengers;
  r.seatIndex = 1;
  r.EnterEntry();
  ASSERT_EQ(r.VehicleRiderState(), R::Enter);
  // The rider still faces the trigger, so these frames give the trigger its chance to put the
  // driver's seat back into the offer. If it did, the rider would go on with a seat other than the
  // one it reserved.
  Frames(2);
  EXPECT_EQ(r.vehicleEntry, passengers);
  EXPECT_EQ(r.seatIndex, 1);
  EXPECT_EQ(passengers->seatList[1].seatState, VehicleSeatState::Enter);
}

TEST_F(zvVehicleEntryTriggerTest, ARiderSteppingOutThroughAnotherDoorsTriggerFinishesItsOwnExit) {
  // The trigger's angle decides whether it would offer its seat or withdraw the rider's vehicle.
  for (float triggerAngle : {180.f, -1.f}) {
    SCOPED_TRACE(triggerAngle);
    MakeVehicle(true);
    zvVehicleEntryTrigger& rear = MakeTrigger("Rear", "Left");  // over the driver's door and its exit point
    // Angles run from 0 to 180, so 180 lets the trigger offer its seat whatever the rider's
    // facing, and -1 lets it offer none.
    rear.triggerAngle = triggerAngle;
    zvVehicleRider& r = MakeRider({-5, 0, 0.6f});
    // A collider of the character's own that stays on while the capsule is off for the exit.
    auto& head = scene().CreateObject("Head", &r.transform());
    head.transform().setLocalPosition({0, 1.6f, 0});
    head.AddComponent<engine::SphereCollider>()->setRadius(0.1f);
    Frames(2);
    r.transform().setPosition(origin + Vector3{-2.2f, 0, 0.6f});  // walks up to the door
    Frames(2);
    ASSERT_EQ(rear.vehicleRider, &r);
    // Replaces the rear seat that the trigger may have offered. No frame runs before EnterVehicle,
    // so the trigger cannot change it back.
    Offer(r);
    r.EnterVehicle();
    ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
    PressKey(engine::KeyCode::Q);
    ASSERT_EQ(r.VehicleRiderState(), R::Exit);
    ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::None; }, 3));
    EXPECT_EQ(DriverSeat(), VehicleSeatState::None) << "the driver's seat is freed";
    EXPECT_FALSE(driver->seatList[0].rider);
    EXPECT_EQ(passengers->seatList[0].seatState, VehicleSeatState::None);
    EXPECT_FALSE(vehicle->isOnAction);
    Frames(2);
    // On foot again, the trigger offers its seat or withdraws as it does for anyone.
    if (triggerAngle > 90)
      EXPECT_EQ(r.vehicleEntry, passengers);
    else
      EXPECT_FALSE(r.vehicleAssistant);
  }
}

TEST_F(zvVehicleEntryTriggerTest, OnlyARiderOnItsLayersWithItsTagIsTracked) {
  struct Case {
    const char* name;
    int layer;
    const char* tag;
    bool tracked;
  } cases[] = {{"the player", engine::Layers::Player, "Player", true},
               {"another layer", engine::Layers::Default, "Player", false},
               {"another tag", engine::Layers::Player, "Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeVehicle();
    zvVehicleEntryTrigger& t = MakeTrigger();
    zvVehicleRider& r = MakeRider({-5, 0, 0.6f}, 90, c.name);
    // Layer and tag are in place while the rider is still outside, because they count when it
    // comes into the volume.
    r.object().setLayer(c.layer);
    r.object().setTag(c.tag);
    Frames(2);
    r.transform().setPosition(origin + Vector3{-2.0f, 0, 0.6f});
    Frames(2);
    EXPECT_EQ(t.vehicleRider.get() == &r, c.tracked);
    EXPECT_EQ(r.vehicleEntry == driver, c.tracked) << "offered its seat";
  }
}

TEST_F(zvVehicleEntryTriggerTest, LeavingKeepsTheOfferAndASecondRiderWaitsItsTurn) {
  MakeVehicle();
  zvVehicleEntryTrigger& t = MakeTrigger();
  zvVehicleRider& a = MakeRider({-2.0f, 0, 0.6f}, 90, "A");
  zvVehicleRider& b = MakeRider({-2.0f, 0, 1.0f}, 90, "B");
  Frames(4);
  // Either rider may be noticed first, so the test goes by whichever it was.
  zvVehicleRider* first = t.vehicleRider.get();
  ASSERT_TRUE(first == &a || first == &b);
  zvVehicleRider& other = first == &a ? b : a;
  EXPECT_FALSE(other.vehicleEntry);
  first->transform().setPosition(origin + Vector3{-8, 0, 0.6f});
  Frames(4);
  EXPECT_EQ(first->vehicleEntry, driver) << "leaving does not withdraw";
  // The other rider still stands in the volume at this point, but is not taken up in its place.
  EXPECT_FALSE(t.vehicleRider) << "forgotten on leaving";
}

}  // namespace
}  // namespace com::brennix::games::test
