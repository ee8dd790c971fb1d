/*
 * Follows a vehicle's seats, doors and collisions while riders get in, get out or are interrupted.
 * A rider first needs a seat index, from Offer or set by hand; EnterEntry then claims that seat,
 * switches off collisions with the vehicle and starts the door routine, which advances as frames
 * run. SetEntry can mark the seat occupied, ExitEntry starts the way out, and ExitActionState or
 * Interrupt frees the seat. The last test covers the seat queries alone, on plain lists without a
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "riding/VehicleEntryExtension.h"
#include "tests/riding/RidingFixture.h"

namespace com::brennix::games::test {
namespace {

using S = VehicleSeatState;
using Ext = VehicleEntryExtension;

class zvVehicleAssistantTest : public RidingTest<> {};

// Euler angles are read as 0 to 360, so a door turned slightly the negative way would show a large
// value. Angles above 180 are shifted down: 340 becomes -20, which lets the tests compare against
// a signed opening.
float DoorYaw(const engine::SceneObject* door) {
  float y = door->transform().localEulerAngles().y;
  return y > 180 ? y - 360 : y;
}

TEST_F(zvVehicleAssistantTest, SeatMovesThroughEnterExitAndBackToNone) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  Offer(r);
  // The steps share one vehicle and run in order, each starting from the state the last one left.
  // Plain function pointers can't capture, so the vehicle, rider and entry are passed in. The
  // steps for ExitActionState and Interrupt return a fixed true, so only the seat state and rider
  // tell whether they worked.
  struct Step {
    const char* what;
    bool (*op)(zvVehicleAssistant&, zvVehicleRider&, std::shared_ptr<zvVehicleEntry>);
    bool result;
    S after;
  } steps[] = {
      {"enter", [](zvVehicleAssistant& v, zvVehicleRider& r, auto e) { return v.EnterEntry(e, r); }, true, S::Enter},
      {"exit", [](zvVehicleAssistant& v, zvVehicleRider& r, auto e) { return v.ExitEntry(e, r, 0); }, true, S::Exit},
      {"finished", [](zvVehicleAssistant& v, zvVehicleRider& r, auto e) { v.ExitActionState(e, r); return true; }, true, S::None},
      {"enter again", [](zvVehicleAssistant& v, zvVehicleRider& r, auto e) { return v.EnterEntry(e, r); }, true, S::Enter},
      {"interrupt", [](zvVehicleAssistant& v, zvVehicleRider& r, auto) { v.Interrupt(r); return true; }, true, S::None},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(s.op(*vehicle, r, driver), s.result) << s.what;
    EXPECT_EQ(DriverSeat(), s.after) << s.what;
    // A seat holds its rider exactly as long as its state is not None; the two must change
    // together.
    EXPECT_EQ(driver->seatList[0].rider == &r, s.after != S::None) << s.what;
  }
}

TEST_F(zvVehicleAssistantTest, RefusedEntriesChangeNothing) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  // A copy with the same contents, but not the object in the vehicle's own list. An entry has to
  // be recognised by identity, since comparing contents would let this one through.
  auto stranger = std::make_shared<zvVehicleEntry>(*driver);
  struct Case {
    const char* what;
    std::shared_ptr<zvVehicleEntry> entry;
    int seatIndex;
    bool available;
  } cases[] = {
      {"entry of another vehicle", stranger, 0, true},
      {"no seat index", driver, -1, true},
      {"seat index beyond the seats", driver, 3, true},
      {"unavailable vehicle", driver, 0, false},
  };
  for (const Case& c : cases) {
    vehicle->IsAvailable(c.available);
    r.seatIndex = c.seatIndex;
    EXPECT_FALSE(vehicle->EnterEntry(c.entry, r)) << c.what;
    EXPECT_FALSE(vehicle->ExitEntry(c.entry, r, 0)) << c.what;
    // For an unavailable vehicle only entering and exiting are expected to be refused; SetEntry is
    // not called in that row.
    if (c.available) {
      EXPECT_EQ(vehicle->SetEntry(c.entry, r, S::Occupied), nullptr) << c.what;
    }
    EXPECT_EQ(DriverSeat(), S::None) << c.what;
    EXPECT_FALSE(driver->IsDoorRoutineRunning()) << c.what;
  }
}

TEST_F(zvVehicleAssistantTest, InterruptFreesEverySeatOfThatRiderAndNoOther) {
  MakeVehicle(true);
  zvVehicleRider& a = MakeRider({-3, 0, 0}, 90, "A");
  zvVehicleRider& b = MakeRider({3, 0, 0}, -90, "B");
  Frames(1);
  Offer(a);
  ASSERT_TRUE(vehicle->EnterEntry(driver, a));
  b.seatIndex = 1;
  ASSERT_TRUE(vehicle->EnterEntry(passengers, b));
  // A later offer moved B's index to a free seat; B still holds seat 1, and index 1 is
  // beyond the driver entry's seats.
  b.seatIndex = 0;
  // The seats have to be searched for the rider. Going by B's index 0 would hit A's driver seat or
  // the free passenger seat and leave seat 1 taken.
  vehicle->Interrupt(b);
  EXPECT_EQ(passengers->seatList[1].seatState, S::None);
  EXPECT_FALSE(passengers->seatList[1].rider);
  EXPECT_EQ(DriverSeat(), S::Enter);
  EXPECT_EQ(driver->seatList[0].rider, &a);
}

TEST_F(zvVehicleAssistantTest, HingedDoorOpensAlongItsCurveThenClosesAndForgetsItsRoutine) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  Offer(r);
  ASSERT_TRUE(vehicle->EnterEntry(driver, r));
  EXPECT_TRUE(driver->IsDoorRoutineRunning());
  // Eight frames stop the door part way through its opening, where the yaw must already be beyond
  // -20; the door opens in the negative direction.
  Frames(8);
  EXPECT_LT(DoorYaw(door), -20.f);
  ASSERT_TRUE(RunUntil([&] { return !driver->IsDoorRoutineRunning(); }, 2));
  EXPECT_EQ(driver->doorOperationState, DoorOperationState::Closed);
  EXPECT_NEAR(DoorYaw(door), 0, 1e-3);
  // An empty handle and a finished one both count as forgotten, because either lets the next door
  // movement start.
  EXPECT_TRUE(driver->DoorAnimationRoutine.empty() || !driver->DoorAnimationRoutine.running());
}

TEST_F(zvVehicleAssistantTest, DoorNamedBodyNeverMovesInAnyCase) {
  // The names cover lower, upper and mixed case, and the word inside a longer name, since a door
  // model called after the body is the vehicle itself and must not swing. An ordinary hinged door
  // has passed -20 degrees after eight frames.
  for (const char* name : {"body", "CarBODY_L", "Body"}) {
    MakeVehicle(false, name);
    zvVehicleRider& r = MakeRider();
    Frames(1);
    Offer(r);
    ASSERT_TRUE(vehicle->EnterEntry(driver, r)) << name;
    Frames(10);
    EXPECT_NEAR(DoorYaw(door), 0, 1e-3) << name;
    EXPECT_TRUE(driver->IsDoorRoutineRunning()) << name << ": the kept handle holds the entry";
  }
}

TEST_F(zvVehicleAssistantTest, SlidingDoorSitsOnItsAxisLineWhileMovingAndReturnsToItsOrigin) {
  MakeVehicle(true);
  engine::SceneObject& slide = scene().CreateObject("Slide", &vehicle->transform());
  slide.transform().setLocalPosition({1, 0.2f, -1});
  passengers->doorModel = &slide;
  // The door model is swapped in by hand, so its resting place has to be recorded by hand too. The
  // routine returns the door to this position at the end, not to wherever its line started.
  passengers->originDoorLocalPosition = slide.transform().localPosition();
  // With one seat the door closes by itself after opening. With more it would wait for the
  // vehicle's seats to settle, and the wait below would run out.
  passengers->seatList.resize(1);
  zvVehicleRider& r = MakeRider();
  Frames(1);
  r.seatIndex = 0;
  ASSERT_TRUE(vehicle->EnterEntry(passengers, r));
  Frames(6);
  Vector3 p = slide.transform().localPosition();
  // During the slide x and y are exactly 0 although the door rests at x 1 and y 0.2: the position
  // is set on the axis line, not added to the resting place.
  EXPECT_EQ(p.x, 0.f);
  EXPECT_EQ(p.y, 0.f);
  EXPECT_GT(p.z, 0.f);
  ASSERT_TRUE(RunUntil([&] { return !passengers->IsDoorRoutineRunning(); }, 2));
  EXPECT_EQ(slide.transform().localPosition(), (Vector3{1, 0.2f, -1}));
}

TEST_F(zvVehicleAssistantTest, GroupDoorWaitsForEverySeatOfTheVehicleWhileASingleDoorClosesAtOnce) {
  MakeVehicle(true);
  engine::SceneObject& slide = scene().CreateObject("Slide", &vehicle->transform());
  passengers->doorModel = &slide;
  zvVehicleRider& a = MakeRider({3, 0, 0}, -90, "A");
  zvVehicleRider& b = MakeRider({-3, 0, 0}, 90, "B");
  Frames(1);
  a.seatIndex = 0;
  ASSERT_TRUE(vehicle->EnterEntry(passengers, a));
  Offer(b);
  ASSERT_TRUE(vehicle->EnterEntry(driver, b));
  Frames(60);
  EXPECT_EQ(passengers->doorOperationState, DoorOperationState::Opened) << "a seat of the vehicle is still Enter";
  EXPECT_FALSE(driver->IsDoorRoutineRunning()) << "the one-seat door closed after opening";
  // A's seat is settled first while the driver's seat is still Enter, in another entry. The group
  // door waits for that one as well, so closing is expected only once B is settled too.
  vehicle->SetEntry(passengers, a, S::Occupied);
  Frames(2);
  vehicle->SetEntry(driver, b, S::Occupied);
  ASSERT_TRUE(RunUntil([&] { return !passengers->IsDoorRoutineRunning(); }, 2));
  EXPECT_EQ(passengers->doorOperationState, DoorOperationState::Closed);
}

TEST_F(zvVehicleAssistantTest, DoorStoppedByDeactivationIsPutBackAndMovesAgain) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  Offer(r);
  ASSERT_TRUE(vehicle->EnterEntry(driver, r));
  Frames(6);
  // Deactivation stops the routine with the door part way open. By the time the vehicle is active
  // again the door must be shut and the routine forgotten, or the entry would still count as busy
  // and the exit below could not move the door.
  vehicle->object().SetActive(false);
  Frames(1);
  vehicle->object().SetActive(true);
  EXPECT_NEAR(DoorYaw(door), 0, 1e-3);
  EXPECT_FALSE(driver->IsDoorRoutineRunning());
  ASSERT_TRUE(vehicle->ExitEntry(driver, r, 0));
  EXPECT_TRUE(driver->IsDoorRoutineRunning());
  Frames(8);
  EXPECT_LT(DoorYaw(door), -20.f);
}

TEST_F(zvVehicleAssistantTest, PendingCollisionRestoreRunsWhenTheAssistantIsDisabled) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  Offer(r);
  ASSERT_TRUE(vehicle->EnterEntry(driver, r));
  // One collider from each side is enough to watch: the entry must have switched off collisions
  // between this pair.
  engine::Collider& own = *r.colliders.front();
  engine::Collider& body = *vehicle->colliders.front();
  ASSERT_TRUE(engine::Physics::GetIgnoreCollision(own, body));
  vehicle->Interrupt(r);
  // No frame runs between the interrupt and this call, so a delayed restore has had no time to
  // fire. Disabling has to carry it out, or rider and vehicle would go on passing through each
  // other.
  vehicle->object().SetActive(false);
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(own, body));
}

TEST_F(zvVehicleAssistantTest, StartPutsTheFirstDoorOnTheDoorLayerAndSurvivesMissingDoors) {
  MakeVehicle(true);
  Frames(1);
  EXPECT_EQ(door->layer(), engine::Layers::Door);
  for (bool noEntries : {true, false}) {
    // The entry is added between BeginBuild and EndBuild, so the list is complete before the frame
    // in which the assistant starts. One round has no entry at all, the other an entry without a
    // door model.
    engine.BeginBuild();
    auto& o = scene().CreateObject("Bare");
    auto* v = o.AddComponent<zvVehicleAssistant>();
    if (!noEntries) v->entryList.push_back(std::make_shared<zvVehicleEntry>());
    engine.EndBuild();
    Frames(1);
    EXPECT_EQ(v->colliders.size(), 0u);
  }
}

TEST(VehicleEntryExtensionTest, QueriesOverEmptyAndMixedLists) {
  zvVehicleEntryList none;
  // An empty list satisfies each question about all seats, so it is both fully occupied and fully
  // empty, while the question about any rider is false. A caller that needs a real seat must check
  // for one separately.
  EXPECT_TRUE(Ext::HasAllSeatOccupied(none));
  EXPECT_TRUE(Ext::IsAllSeatsEmpty(none));
  EXPECT_TRUE(Ext::IsAllRidersOnBoard(none));
  EXPECT_FALSE(Ext::AnyRiderOnBoard(none));
  EXPECT_EQ(Ext::GetDriver(none), nullptr);

  auto bus = std::make_shared<zvVehicleEntry>();
  bus->entryName = "Bus";
  bus->seatList = {VehicleEntrySeat("A"), VehicleEntrySeat()};
  auto cab = std::make_shared<zvVehicleEntry>();
  cab->entryName = "Cab";
  cab->canDrive = true;
  cab->seatList = {VehicleEntrySeat("Driver")};
  zvVehicleEntryList list{bus, cab};
  int entryIndex = 0, seatIndex = 0;
  VehicleEntrySeat* seat = nullptr;
  ASSERT_TRUE(Ext::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, true));
  EXPECT_EQ(entryIndex, 1) << "driving entries first";
  ASSERT_TRUE(Ext::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, false));
  EXPECT_EQ(entryIndex, 0);
  ASSERT_TRUE(Ext::TryGetEmptyEntrySeat(*cab, seat, seatIndex, false)) << "the flag changes nothing per entry";
  cab->seatList[0].seatState = S::Occupied;
  bus->seatList[0].seatState = S::Occupied;
  // The flag is a preference and not a filter: with the only driving seat taken, the search falls
  // back to the bus. Its seat 0 is occupied, so index 1 is returned.
  ASSERT_TRUE(Ext::TryGetEmptyEntrySeat(list, entryIndex, seat, seatIndex, true));
  EXPECT_EQ(entryIndex, 0);
  EXPECT_EQ(seatIndex, 1);
  EXPECT_EQ(seat->seatName, "Default");

  // Entry and seat names must both match exactly, including case, so "bus" does not find "Bus".
  struct Lookup {
    const char* entry;
    const char* seat;
    bool found;
    int index;
  } lookups[] = {{"Bus", "Default", true, 1}, {"Bus", "Nope", false, -1}, {"", "A", false, -1},
                 {"Cab", "", false, -1},      {"bus", "A", false, -1}};
  for (const Lookup& l : lookups) {
    std::shared_ptr<zvVehicleEntry> e;
    // Starts at 7 so that a failed lookup has to write -1 itself.
    int i = 7;
    EXPECT_EQ(Ext::GetEntry(list, l.entry, l.seat, e, i), l.found) << l.entry << "/" << l.seat;
    EXPECT_EQ(i, l.index) << l.entry << "/" << l.seat;
  }
}

}  // namespace
}  // namespace com::brennix::games::test
