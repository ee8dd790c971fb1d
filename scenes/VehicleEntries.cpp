#include "scenes/VehicleEntries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/packages/MinimapItem.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "riding/zvVehicleEntryTrigger.h"
#include "riding/zvVehicleRiderShooter.h"
#include "scenes/ModelParts.h"
#include "scenes/VehicleCameraRig.h"
#include "world/Ref.h"

namespace scenes {

namespace {

using com::brennix::games::DoorOperation;
using com::brennix::games::EnterAnimation;
using com::brennix::games::ExitAnimation;
using com::brennix::games::VehicleEntrySeat;
using com::brennix::games::zvCarAssistant;
using com::brennix::games::zvVehicleEntry;
using engine::Vector3;

/// How a kind is entered: the driver's animations, its door (at scale 1) and a bus's passenger door.
struct RidingStyle {
  bool entered;
  EnterAnimation enter;
  ExitAnimation exit;
  float nominalWidth;  // the kind's body width at scale 1, to read the scale back from the body
  float doorLength, doorHeight;
  bool busPassengers;
};

constexpr RidingStyle kLow{true, EnterAnimation::Low_Enter_L, ExitAnimation::Low_Exit_L, 0, 1.0f, 0.85f, false};
constexpr RidingStyle kStep{true, EnterAnimation::Step_Enter_L, ExitAnimation::Step_Exit_L, 0, 0.95f, 1.2f, false};

RidingStyle StyleOf(VehicleKind kind) {
  auto with = [](RidingStyle s, float width, bool bus = false) {
    s.nominalWidth = width;
    s.busPassengers = bus;
    return s;
  };
  switch (kind) {
    case VehicleKind::SmallCar: return with(kLow, 1.7f);
    case VehicleKind::SportsCar: return with(kLow, 1.95f);
    case VehicleKind::Suv: return with(kLow, 2.0f);
    case VehicleKind::PoliceCar: return with(kLow, 1.9f);
    case VehicleKind::Bus: return with(kStep, 2.55f, true);
    case VehicleKind::FireTruck:
    case VehicleKind::GarbageTruck: return with(kStep, 2.45f);
    case VehicleKind::IceCreamTruck:
    case VehicleKind::Ambulance: return with(kStep, 2.1f);
    case VehicleKind::MonsterTruck: return with(kStep, 2.5f);
    case VehicleKind::Motorbike: break;
  }
  return RidingStyle{false, EnterAnimation::None, ExitAnimation::None, 1, 0, 0, false};
}

/// The box around the vehicle's solid parts, in its own space.
struct LocalBounds {
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  bool empty() const { return min.x > max.x; }
  Vector3 size() const { return empty() ? Vector3{} : max - min; }
};

LocalBounds BodyBounds(const engine::SceneObject& vehicle) {
  LocalBounds b;
  const engine::Transform& root = vehicle.transform();
  for (engine::BoxCollider* c : vehicle.GetComponentsInChildren<engine::BoxCollider>(true)) {
    if (c->isTrigger()) continue;
    const engine::Transform& t = c->transform();
    for (int i = 0; i < 8; ++i) {
      Vector3 h = c->size() * 0.5f;
      Vector3 corner = c->center() + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
      Vector3 p = root.InverseTransformPoint(t.TransformPoint(corner));
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
  }
  return b;
}

engine::Transform& Point(engine::SceneObject& parent, const std::string& name, Vector3 at, Vector3 euler = {}) {
  engine::SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(euler);
  return o.transform();
}

/// A door on the door layer whose own collider is what the riders' door probe finds; `at` is the
/// door object's origin (a hinge's pivot), `panel` the panel's centre from there.
engine::SceneObject& Door(engine::SceneObject& vehicle, const std::string& name, Vector3 at, Vector3 panel, Vector3 size,
                          engine::Color colour) {
  engine::SceneObject& door = vehicle.scene().CreateObject(name, &vehicle.transform());
  door.transform().setLocalPosition(at);
  door.setLayer(engine::Layers::Door);
  auto* box = door.AddComponent<engine::BoxCollider>();
  box->setCenter(panel);
  box->setSize(size);
  Part(vehicle.scene(), door, name + "Panel", engine::PrimitiveShape::Box, panel, size, colour);
  const float outward = panel.x + at.x < 0 ? -1.f : 1.f;
  Part(vehicle.scene(), door, name + "Handle", engine::PrimitiveShape::Box,
       panel + Vector3{outward * (size.x / 2 + 0.015f), 0.1f, -size.z * 0.3f}, {0.03f, 0.04f, 0.16f},
       {0.75f, 0.75f, 0.78f, 1});
  return door;
}

/// The seat's hand goals on the steering wheel's rim (where a wheel would be, on kinds whose cab
/// hides it) and foot goals on the pedals.
void SeatGoals(VehicleEntrySeat& seat, const engine::Transform* wheel, float s) {
  engine::SceneObject& at = seat.seat->object();
  auto rim = [&](float side) {
    return wheel ? seat.seat->InverseTransformPoint(wheel->TransformPoint({side * 0.5f, 0, 0}))
                 : Vector3{side * 0.19f, 0.55f, 0.42f} * s;
  };
  seat.ikLeftHand = &Point(at, "IKLeftHand", rim(-1), {0, 0, 90});
  seat.ikRightHand = &Point(at, "IKRightHand", rim(1), {0, 0, -90});
  seat.ikLeftFoot = &Point(at, "IKLeftFoot", Vector3{-0.12f, -0.3f, 0.65f} * s);
  seat.ikRightFoot = &Point(at, "IKRightFoot", Vector3{0.12f, -0.3f, 0.65f} * s);
  seat.inventoryCameraLocalPosition = Vector3{0, 0.65f, 0.05f} * s;
}

/// The orbit turns round the middle of the vehicle, starting as far off as the chase camera
/// stands, and zooms from half to one and a half times that distance.
std::shared_ptr<com::brennix::games::zvOrbitModeData> OrbitView(const engine::SceneObject& vehicle) {
  const engine::Bounds bounds = engine::HierarchyBounds(vehicle.transform());
  const packages::ChaseFraming f = FrameForVehicleCamera(bounds);
  auto d = std::make_shared<com::brennix::games::zvOrbitModeData>();
  const float reach = std::hypot(f.distance, f.height - f.lookHeight);
  d->mainTargetOffset = {0, bounds.center.y, 0};
  d->distance = {0.5f * reach, 1.5f * reach, reach};
  return d;
}

/// A trigger volume on the layer the door probe ignores, beside the door, offering one seat.
void Trigger(engine::SceneObject& vehicle, const std::string& entry, const std::string& seat, Vector3 at, float s) {
  engine::SceneObject& o = vehicle.scene().CreateObject("EntryTrigger_" + entry + "_" + seat, &vehicle.transform());
  o.setLayer(engine::Layers::IgnoreRaycast);
  o.transform().setLocalPosition(at);
  auto* box = o.AddComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(Vector3{1.2f, 2.0f, 1.6f} * s);
  auto* t = o.AddComponent<com::brennix::games::zvVehicleEntryTrigger>();
  t->entryName = entry;
  t->seatName = seat;
}

void DriverEntry(zvCarAssistant& car, engine::SceneObject& vehicle, const RidingStyle& style, float s) {
  engine::Transform* seatPoint = vehicle.transform().Find(VehicleAnchors::DriverSeat);
  engine::Transform* doorPoint = vehicle.transform().Find(VehicleAnchors::DoorLeft);
  engine::Transform* exitPoint = vehicle.transform().Find(VehicleAnchors::ExitLeft);
  if (!seatPoint || !doorPoint) return;
  auto entry = std::make_shared<zvVehicleEntry>();
  entry->entryName = "Driver";
  entry->canDrive = true;
  const Vector3 d = doorPoint->localPosition();
  const float length = style.doorLength * s;
  float height = style.doorHeight * s, middle = d.y + 0.1f * height;
  // A car's door covers the side of its body, up to the glass house: taller, it stood out beside
  // the glass like a door left ajar.
  if (style.enter == EnterAnimation::Low_Enter_L)
    if (const engine::Transform* chassis = vehicle.transform().Find("Chassis")) {
      const engine::Transform& v = vehicle.transform();
      const float bottom = v.InverseTransformPoint(chassis->TransformPoint({0, -0.5f, 0})).y + 0.02f * s;
      const float top = v.InverseTransformPoint(chassis->TransformPoint({0, 0.5f, 0})).y;
      height = top - bottom;
      middle = (top + bottom) / 2;
    }
  // Hinged at its front edge; positive turns swing the rear edge out to the left.
  // The door is painted as the body it lies on (the colour the map marks the vehicle with), a shade darker.
  engine::Color paint{0.2f, 0.2f, 0.22f, 1};
  if (const auto* item = vehicle.GetComponent<packages::MinimapItem>())
    paint = {item->color.r * 0.85f, item->color.g * 0.85f, item->color.b * 0.85f, 1};
  entry->doorModel = &Door(vehicle, "DoorModelLeft", {d.x - 0.03f * s, middle, d.z + length * 0.55f},
                           {0, 0, -length / 2}, {0.05f * s, height, length}, paint);
  entry->doorOperationType = DoorOperation::Hinge;
  entry->doorAxis = Vector3::up();
  entry->doorOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, 0.45f, 65);
  entry->doorCloseCurve = engine::AnimationCurve::EaseInOut(0, 65, 0.4f, 0);
  if (exitPoint) {
    exitPoint->setLocalEulerAngles({0, -90, 0});  // facing out of the door
    entry->exitCheckPoint = exitPoint;
  }
  VehicleEntrySeat seat("Driver");
  seat.seat = seatPoint;
  seat.cameraPivot = vehicle.transform().Find(VehicleAnchors::CameraPivot);
  seat.enterAnimation = style.enter;
  seat.exitAnimation = style.exit;
  SeatGoals(seat, vehicle.transform().Find(VehicleAnchors::SteeringWheel), s);
  entry->seatList.push_back(std::move(seat));
  car.entryList.push_back(entry);
  Vector3 beside = exitPoint ? (d + exitPoint->localPosition()) * 0.5f : d + Vector3{-0.6f * s, 0, 0};
  Trigger(vehicle, "Driver", "Driver", {beside.x, 1.0f * s, d.z}, s);
}

/// The bus's front passenger door, sliding forward, and two seats reached down a path. The body is
/// one closed box, so a passenger looks out, as the driver does, from the windscreen at `frontZ`.
void PassengerEntry(zvCarAssistant& car, engine::SceneObject& vehicle, float frontZ, float s) {
  engine::Transform* doorPoint = vehicle.transform().Find(VehicleAnchors::DoorRight);
  engine::Transform* exitPoint = vehicle.transform().Find(VehicleAnchors::ExitRight);
  if (!doorPoint || !exitPoint) return;
  const Vector3 d = doorPoint->localPosition();
  auto entry = std::make_shared<zvVehicleEntry>();
  entry->entryName = "Passenger";
  // A sliding door sits at axis x curve, so its object stays at the vehicle's origin and the panel is offset.
  const Vector3 panel{d.x + 0.04f * s, 1.2f * s, d.z - 0.2f * s};
  entry->doorModel = &Door(vehicle, "DoorModelPassenger", {}, panel, Vector3{0.04f, 2.1f, 1.0f} * s, {0.55f, 0.75f, 0.85f, 1});
  entry->doorOperationType = DoorOperation::Sliding;
  entry->doorAxis = {0, 0, 1};
  entry->doorOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, 0.6f, 1.05f * s);
  entry->doorCloseCurve = engine::AnimationCurve::EaseInOut(0, 1.05f * s, 0.6f, 0);
  exitPoint->setLocalEulerAngles({0, 90, 0});
  entry->exitCheckPoint = exitPoint;
  const float seatY = d.y;
  const std::array<std::pair<const char*, float>, 2> rows{{{"Front", d.z - 1.6f * s}, {"Back", d.z - 2.6f * s}}};
  for (const auto& [name, z] : rows) {
    VehicleEntrySeat seat(name);
    seat.seat = &Point(vehicle, std::string("PassengerSeat") + name, {0.6f * s, seatY, z});
    seat.cameraPivot = &Point(seat.seat->object(), "CameraPivot", Vector3{0, 0.65f * s, frontZ + 0.05f * s - z});
    seat.enterAnimation = EnterAnimation::Bus_Enter;
    seat.exitAnimation = ExitAnimation::Bus_Exit;
    seat.spline.controlPoints = {exitPoint->localPosition(), {d.x - 0.4f * s, seatY - 0.5f * s, d.z},
                                 {0, seatY - 0.5f * s, z}, seat.seat->localPosition()};
    seat.spline.GenerateSplinePoints();
    seat.duration = 2.5f;
    seat.enterRotationCurve = engine::AnimationCurve::Linear(0, -90, 1, 0);
    seat.exitRotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 90);
    entry->seatList.push_back(std::move(seat));
  }
  car.entryList.push_back(entry);
  for (const auto& [name, z] : rows) Trigger(vehicle, "Passenger", name, {(d.x + exitPoint->localPosition().x) / 2, s, d.z}, s);
}

// Seated gear, collision and reverse moves hand the state back to riding when they end.
class ReturnToRiding : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    animator.SetInt(StateHash(), static_cast<int>(com::brennix::games::VehicleRidingState::Riding));
  }

 private:
  static int StateHash() {
    static const int h = engine::Animator::StringToHash("VehicleRiderState");
    return h;
  }
};

/// Seconds each enter and exit animation takes (indexed by the animation value).
constexpr std::array<float, com::brennix::games::kAnimationNameCount> kEnterLength{0, 1.6f, 1.2f, 1.6f, 1.2f, 2.0f, 1.6f,
                                                                                     2.0f, 1.6f, 1.0f, 1.4f, 1.0f, 1.2f};
constexpr std::array<float, com::brennix::games::kAnimationNameCount> kExitLength{0, 1.3f, 1.0f, 1.3f, 1.0f, 1.6f, 1.3f,
                                                                                    1.6f, 1.3f, 1.0f, 1.2f, 0.9f, 1.0f};

bool HasParameter(const engine::AnimatorController& c, std::string_view name) {
  return std::any_of(c.parameters.begin(), c.parameters.end(), [&](const auto& p) { return p.name == name; });
}

engine::AnimatorCondition StateIs(com::brennix::games::VehicleRidingState s) {
  return {engine::AnimatorConditionMode::Equals, "VehicleRiderState", static_cast<float>(static_cast<int>(s))};
}

}  // namespace

zvCarAssistant* AddVehicleEntries(engine::SceneObject& vehicle, VehicleKind kind) {
  const RidingStyle style = StyleOf(kind);
  if (!style.entered || !vehicle.GetComponent<packages::CarController>()) return nullptr;
  const LocalBounds bounds = BodyBounds(vehicle);
  const float s = bounds.empty() ? 1.f : std::max(0.25f, bounds.size().x / style.nominalWidth);
  engine::Engine& engine = engine::Engine::Get();
  // The assistant reads its entries, doors and colliders when it wakes, so it wakes last.
  engine.BeginBuild();
  auto* car = vehicle.AddComponent<zvCarAssistant>();
  DriverEntry(*car, vehicle, style, s);
  if (style.busPassengers) PassengerEntry(*car, vehicle, bounds.max.z, s);
  car->vehicleType = zvCarAssistant::VehicleType::Car;
  car->maxHealth = 100;
  car->outsidePivot = vehicle.transform().Find(VehicleAnchors::OutsidePivot);
  car->insideModeData = MakeInsideView();
  car->outsideModeData = std::make_shared<com::brennix::games::zvOutsideModeData>();
  car->orbitModeData = OrbitView(vehicle);
  const uint32_t solid = (1u << engine::Layers::Default) | (1u << engine::Layers::Obstacle) | (1u << engine::Layers::Building);
  car->groundLayerMask = solid;
  car->obstacleLayerMask = solid | (1u << engine::Layers::Vehicle);
  const Vector3 size = bounds.size();
  // Under the body at axle height: about 0.25 m above the ground when the car stands on its wheels.
  car->groundCaster.origin = {0, 0.3f, 0};
  car->groundCaster.halfExtents = {size.x * 0.35f, 0.05f, size.z * 0.35f};
  car->groundCaster.maxDistance = 2;
  car->crashCaster.origin = {0, (bounds.min.y + bounds.max.y) / 2, bounds.max.z - 0.05f};
  car->crashCaster.halfExtents = {size.x * 0.45f, size.y * 0.25f, 0.05f};
  car->crashCaster.maxDistance = 0.8f;
  car->OnStartAction.AddListener(car, &zvCarAssistant::CustomEnter, "CustomEnter");
  car->OnFinishAction.AddListener(car, &zvCarAssistant::CustomExit, "CustomExit");
  car->OnInterruptedAction.AddListener(car, &zvCarAssistant::CustomExit, "CustomExit");
  // The car's own enter and exit switch between the on-foot and the driving camera and canvas.
  auto* controller = vehicle.GetComponent<packages::CarController>();
  controller->onEnter.AddListener([] {
    if (world::Ref* views = world::Ref::Instance()) views->SwitchToCarView();
  }, {"SwitchToCarView", {}});
  controller->onExit.AddListener([] {
    if (world::Ref* views = world::Ref::Instance()) views->SwitchToTPC();
  }, {"SwitchToTPC", {}});
  engine.EndBuild();
  return car;
}

engine::SceneObject& ParkVehicle(engine::Scene& scene, VehicleKind kind, Vector3 position, float yaw,
                                 const VehicleLook& look) {
  engine::SceneObject& v = BuilderOf(kind)(scene, nullptr, std::string(VehicleKindName(kind)), look, VehicleBuild::Drivable);
  v.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
  AddVehicleEntries(v, kind);
  return v;
}

void AddRiderStates(engine::AnimatorController& controller) {
  using P = engine::AnimatorControllerParameterType;
  using com::brennix::games::VehicleRidingState;
  struct Param {
    const char* name;
    P type;
    float value;
  } params[] = {{"VehicleRiderState", P::Int, 0}, {"VehicleRidingMode", P::Float, 0}, {"AnimationSpeed", P::Float, 1},
                {"RotationMagnitude", P::Float, 0}};
  for (const Param& p : params)
    if (!HasParameter(controller, p.name)) controller.AddParameter(p.name, p.type, p.value);
  if (controller.layers.empty()) controller.AddLayer("Base Layer");
  engine::AnimatorControllerLayer& base = controller.layers.front();
  const std::string locomotion(packages::vAnimatorStates::FreeLocomotion);
  const std::string seated(packages::vAnimatorTags::Seated);
  for (int i = 1; i < com::brennix::games::kAnimationNameCount; ++i) {
    auto enter = static_cast<EnterAnimation>(i);
    // A driver's door leads to the wheel; the right-hand, bus and standing ways in to a passenger seat.
    const bool toWheel = enter == EnterAnimation::Low_Enter_L || enter == EnterAnimation::Low_Enter_NoDoor_L ||
                         enter == EnterAnimation::Step_Enter_L || enter == EnterAnimation::Step_Enter_NoDoor_L;
    auto& in = base.AddState(std::string(com::brennix::games::EnterAnimationName(enter)), kEnterLength[i],
                              std::string(packages::vAnimatorTags::VehicleEnter));
    in.speedParameter = "AnimationSpeed";
    in.transitions.push_back({.destinationState = toWheel ? "Driving" : "Riding", .conditions = {}, .hasExitTime = true,
                              .exitTime = 1, .duration = 0.1f, .offset = 0});
    auto& out = base.AddState(std::string(com::brennix::games::ExitAnimationName(static_cast<ExitAnimation>(i))),
                              kExitLength[i], std::string(packages::vAnimatorTags::VehicleExit));
    out.speedParameter = "AnimationSpeed";
    out.transitions.push_back(
        {.destinationState = locomotion, .conditions = {}, .hasExitTime = true, .exitTime = 1, .duration = 0.15f, .offset = 0});
  }
  base.AddState("Riding", 2, seated).loop = true;
  auto& driving = base.AddState("Driving", 2, seated);
  driving.loop = true;
  struct Move {
    const char* name;
    VehicleRidingState state;
    float length;
  } moves[] = {{"RidingReverse", VehicleRidingState::RidingReverse, 0.8f},
               {"GearUp", VehicleRidingState::GearUp, 0.5f},
               {"GearDown", VehicleRidingState::GearDown, 0.5f},
               {"Collision", VehicleRidingState::Collision, 0.6f}};
  for (const Move& m : moves) {
    driving.transitions.push_back(
        {.destinationState = m.name, .conditions = {StateIs(m.state)}, .hasExitTime = false, .exitTime = 1, .duration = 0.1f, .offset = 0});
  }
  for (const Move& m : moves) {
    auto& st = base.AddState(m.name, m.length, seated);
    st.transitions.push_back(
        {.destinationState = "Driving", .conditions = {}, .hasExitTime = true, .exitTime = 1, .duration = 0.1f, .offset = 0});
    st.AddBehaviour<ReturnToRiding>();
  }
}

com::brennix::games::zvVehicleRiderShooter& AddRider(engine::SceneObject& player) {
  auto* rider = player.AddComponent<com::brennix::games::zvVehicleRiderShooter>();
  // The gun is put away on board, so both hands take the wheel.
  rider->lockShooterWeaponsOnBoard = true;
  rider->doorCheckCaster.radius = 0.15f;
  rider->doorCheckCaster.maxDistance = 1.2f;
  return *rider;
}

}  // namespace scenes
