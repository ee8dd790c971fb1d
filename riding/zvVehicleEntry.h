#pragma once
// A vehicle's ways in: each entry (usually one door) with its door, exit point and seats.
// The seat's enter and exit animation names are also the rider animator's state names.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "riding/zvCatmullRom.h"

namespace com::brennix::games {

class zvVehicleRider;

enum class VehicleSeatState : int { None = 0, Reserved = 1, Enter = 2, Occupied = 3, Exit = 4 };
enum class DoorOperation : int { None = 0, Hinge = 1, Sliding = 2 };
enum class DoorOperationState : int { Closed = 0, Opened = 1 };

enum class EnterAnimation : int {
  None = 0,
  Low_Enter_L = 1,
  Low_Enter_NoDoor_L = 2,
  Low_Enter_R = 3,
  Low_Enter_NoDoor_R = 4,
  Step_Enter_L = 5,
  Step_Enter_NoDoor_L = 6,
  Step_Enter_R = 7,
  Step_Enter_NoDoor_R = 8,
  Bus_Enter = 9,
  Bend_Enter = 10,
  Bend_Run_Enter = 11,
  Stand_Enter = 12,
};
enum class ExitAnimation : int {
  None = 0,
  Low_Exit_L = 1,
  Low_Exit_NoDoor_L = 2,
  Low_Exit_R = 3,
  Low_Exit_NoDoor_R = 4,
  Step_Exit_L = 5,
  Step_Exit_NoDoor_L = 6,
  Step_Exit_R = 7,
  Step_Exit_NoDoor_R = 8,
  Bus_Exit = 9,
  Bend_Exit = 10,
  Bend_Run_Exit = 11,
  Stand_Exit = 12,
};
inline constexpr int kAnimationNameCount = 13;

/// The value's name as text ("Low_Enter_L"), which is also the animator state's name.
std::string_view EnterAnimationName(EnterAnimation a);
std::string_view ExitAnimationName(ExitAnimation a);

/// A window of normalized animation time.
struct zvMatchTargetTime {
  float start = 0;
  float end = 0.9f;
  zvMatchTargetTime() = default;
  zvMatchTargetTime(float s, float e) : start(s), end(e) {}
};

/// Where an approach animation brings the character's root, and in which state.
struct zvMatchTarget {
  engine::Ref<engine::Transform> matchTarget;
  std::string animation;
  zvMatchTargetTime matchTime;
};

struct VehicleEntrySeat {
  VehicleEntrySeat() : VehicleEntrySeat("Default") {}
  explicit VehicleEntrySeat(std::string name) : seatName(std::move(name)) {}

  std::string seatName;
  VehicleSeatState seatState = VehicleSeatState::None;
  /// The rider is parented here while seated.
  engine::Ref<engine::Transform> seat;
  engine::Ref<zvVehicleRider> rider;
  engine::Ref<engine::Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
  /// The vehicle camera's inside pivot for this seat.
  engine::Ref<engine::Transform> cameraPivot;
  /// Local pose of the character's inventory camera while seated.
  engine::Vector3 inventoryCameraLocalPosition, inventoryCameraLocalEuler;
  EnterAnimation enterAnimation = EnterAnimation::None;
  zvMatchTargetTime enterMatchTime{0, 0.9f};
  ExitAnimation exitAnimation = ExitAnimation::None;
  zvMatchTargetTime exitMatchTime{0, 0.9f};
  /// The rider's animator is in this seat's enter or exit state.
  bool isPlayingAnimation = false;
  /// The rider's path through a multi-seat entry, in the vehicle's local space.
  zvCatmullRom spline;
  /// Seconds the multi-seat walk takes; the animation plays at 1 / duration.
  float duration = 1;
  /// Yaw offset along the spline over normalized time.
  engine::AnimationCurve enterRotationCurve, exitRotationCurve;
};

struct zvVehicleEntry {
  std::string entryName = "No Name";
  /// Only a rider that entered here gets the driving controls.
  bool canDrive = false;
  zvMatchTarget enterMatchTarget;
  zvMatchTarget exitMatchTarget;
  /// The door's moving part; may be empty.
  engine::Ref<engine::SceneObject> doorModel;
  DoorOperation doorOperationType = DoorOperation::Hinge;
  /// Hinge axis (local) or sliding direction.
  engine::Vector3 doorAxis;
  DoorOperationState doorOperationState = DoorOperationState::Closed;
  /// The door's local pose when the assistant was created.
  engine::Vector3 originDoorLocalPosition;
  engine::Quaternion originDoorRotation;
  /// Seconds into the current door phase.
  float doorTimer = 0;
  /// Hinge degrees or sliding offset over time; the last key's time is the phase length.
  engine::AnimationCurve doorOpenCurve, doorCloseCurve;
  /// The running door routine; empty when none runs.
  engine::RoutineHandle DoorAnimationRoutine;
  /// Where a rider is put down outside, facing its forward.
  engine::Ref<engine::Transform> exitCheckPoint;
  std::vector<VehicleEntrySeat> seatList;

  /// A door model whose name holds "body" (any case) is part of the body and never moves.
  bool HasBodyDoor() const;
  /// A door routine holds this entry: one that has not ended, or the body door's kept handle.
  bool IsDoorRoutineRunning() const;
};

/// Entries are shared with the riders that use them, so an entry outlives a destroyed vehicle.
using zvVehicleEntryList = std::vector<std::shared_ptr<zvVehicleEntry>>;

}  // namespace com::brennix::games
