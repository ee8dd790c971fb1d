#include "scenes/VehicleTemplates.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Layers.h"
#include "platform/packages/CarController.h"
#include "platform/packages/DashboardDisplay.h"
#include "platform/packages/MinimapItem.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"
#include "scenes/VehicleCameraRig.h"

namespace scenes {
namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::SceneObject;
using engine::Vector3;

constexpr Color kGlass{0.12f, 0.16f, 0.22f, 1};
// A glass house one can see out of from the driver's seat.
constexpr Color kCabinGlass{0.12f, 0.16f, 0.22f, 0.55f};
constexpr Color kTyre{0.07f, 0.07f, 0.07f, 1};
constexpr Color kHub{0.7f, 0.7f, 0.72f, 1};
constexpr Color kTrim{0.1f, 0.1f, 0.11f, 1};
constexpr Color kChrome{0.75f, 0.75f, 0.78f, 1};
constexpr Color kWhite{0.93f, 0.93f, 0.93f, 1};
constexpr Color kRed{0.85f, 0.05f, 0.05f, 1};
constexpr Color kBlue{0.05f, 0.2f, 0.9f, 1};
constexpr Color kHeadlight{1, 0.95f, 0.75f, 1};
constexpr Color kTaillight{0.7f, 0.02f, 0.02f, 1};

// Proportions and handling of a four-wheeled kind at size 1; lengths in metres. The engine
// torques give each kind its own pull: buses and trucks pull least for their weight, small
// cars and vans in between, while sports and police cars are held back by their tyres' grip
// rather than their engines.
struct Frame {
  float length, width;
  float bodyBottom, bodyHeight;            // the lower body box
  float cabinHeight, cabinLength, cabinZ;  // glass house on the body; 0 height: none
  float wheelRadius, wheelWidth;
  float axleFront, axleRear, axleExtra;  // z of each axle; axleExtra 0: two axles
  float halfTrack;
  float travel;
  float mass;
  float torque, brake, grip, maxSpeed, steer;
  bool fourWheelDrive;
  Vector3 seat;  // the driver's hip point
};

//                      L     W     bot   h     cabH  cabL  cabZ   r     w     front  rear   extra  trk   trav  mass   torque brake grip  vmax  steer 4wd   seat
constexpr Frame kSmallCar{3.7f, 1.7f, 0.3f, 0.55f, 0.62f, 1.9f, -0.15f, 0.3f, 0.22f, 1.2f, -1.2f, 0, 0.72f, 0.2f, 1000, 170, 1300, 1.0f, 165, 38, false, {-0.35f, 0.55f, -0.1f}};
constexpr Frame kSportsCar{4.6f, 1.95f, 0.22f, 0.45f, 0.42f, 1.8f, -0.35f, 0.34f, 0.3f, 1.5f, -1.4f, 0, 0.82f, 0.14f, 1350, 560, 1900, 1.15f, 290, 33, false, {-0.4f, 0.4f, -0.3f}};
constexpr Frame kSuv{4.7f, 2.0f, 0.55f, 0.8f, 0.8f, 2.6f, -0.35f, 0.43f, 0.32f, 1.5f, -1.45f, 0, 0.85f, 0.3f, 2100, 420, 2200, 0.95f, 185, 36, true, {-0.42f, 0.95f, 0}};
constexpr Frame kPolice{4.9f, 1.9f, 0.3f, 0.6f, 0.6f, 2.3f, -0.2f, 0.35f, 0.28f, 1.5f, -1.45f, 0, 0.8f, 0.2f, 1650, 470, 2000, 1.05f, 235, 35, false, {-0.4f, 0.6f, -0.05f}};
constexpr Frame kBus{11.f, 2.55f, 0.45f, 2.7f, 0, 0, 0, 0.52f, 0.4f, 3.9f, -3.3f, 0, 1.05f, 0.25f, 11000, 1500, 9000, 0.9f, 95, 40, false, {-0.8f, 1.55f, 4.6f}};
constexpr Frame kTruck{8.2f, 2.45f, 0.55f, 0.5f, 0, 0, 0, 0.52f, 0.4f, 2.9f, -1.9f, -3.1f, 1.0f, 0.25f, 9000, 1300, 8000, 0.9f, 110, 38, false, {-0.6f, 1.6f, 3.0f}};
constexpr Frame kVan{5.8f, 2.1f, 0.4f, 0.7f, 0, 0, 0, 0.4f, 0.3f, 1.9f, -1.8f, 0, 0.9f, 0.22f, 3500, 700, 3200, 0.95f, 140, 38, false, {-0.45f, 1.0f, 1.8f}};
constexpr Frame kMonster{4.8f, 2.5f, 1.35f, 0.7f, 0.8f, 2.0f, -0.1f, 0.85f, 0.7f, 1.6f, -1.6f, 0, 1.15f, 0.6f, 3200, 1000, 4000, 1.1f, 150, 35, true, {-0.45f, 2.2f, 0}};

// Where the steering wheel's centre stands from the driver's hip point, and its diameter: where
// the seated driving pose holds the hands, below the eyes.
constexpr float kWheelAboveSeat = 0.6f, kWheelBeforeSeat = 0.43f, kWheelDiameter = 0.42f;

// A vehicle under construction: its root, the scale and the look.
struct Build {
  engine::Scene& scene;
  SceneObject& root;
  SceneObject& body;  // every visible part hangs here (a bike's lean pivot)
  float s;
  Color colour;
  int variant;
  SceneObject& Box(const std::string& name, Vector3 at, Vector3 size, Color c, Vector3 euler = {}) const {
    return Part(scene, body, name, PrimitiveShape::Box, at * s, size * s, c, euler);
  }
  SceneObject& Cylinder(const std::string& name, Vector3 at, float diameter, float length, Color c,
                        Vector3 euler = {}) const {
    return Part(scene, body, name, PrimitiveShape::Cylinder, at * s, Vector3{diameter, length / 2, diameter} * s, c,
                euler);
  }
  /// A box that is also part of the body's collision shape.
  SceneObject& Solid(const std::string& name, Vector3 at, Vector3 size, Color c) const {
    SceneObject& o = Box(name, at, size, c);
    o.AddComponent<engine::BoxCollider>();
    return o;
  }
  /// An empty point of the root, for getting in and out and the cameras.
  engine::Transform& Anchor(const char* name, Vector3 at, engine::Transform* under = nullptr) const {
    SceneObject& o = scene.CreateObject(name, under ? under : &root.transform());
    o.transform().setLocalPosition(under ? at : at * s);
    return o.transform();
  }
};

Build Begin(engine::Scene& scene, engine::Transform* parent, const std::string& name, const VehicleLook& look) {
  SceneObject& root = scene.CreateObject(name, parent);
  SceneObject& body = scene.CreateObject("Body", &root.transform());
  const float s = std::isfinite(look.size) ? std::clamp(look.size, 0.25f, 4.f) : 1.f;
  return Build{scene, root, body, s, look.colour, ((look.variant % 3) + 3) % 3};
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The outside view stands where the package's chase camera would with the vehicle camera's lens,
// so the whole vehicle shows with the road ahead above it; `bounds` are the vehicle's in its own
// frame (its rider's included on a bike).
void OutsideView(const Build& b, const engine::Bounds& bounds) {
  const packages::ChaseFraming f = FrameForVehicleCamera(bounds);
  b.Anchor(VehicleAnchors::OutsidePivot, {0, f.height, -f.distance}, &b.root.transform())
      .setLocalEulerAngles({packages::ChaseFraming::kPitch, 0, 0});
}

// A wheel the raycast facility turns and spins: an empty mount holding the tyre and hub.
engine::Transform& Wheel(const Build& b, const std::string& name, Vector3 at, float radius, float width) {
  SceneObject& w = b.scene.CreateObject(name, &b.body.transform());
  w.transform().setLocalPosition(at * b.s);
  SceneObject& tyre = Part(b.scene, w, "Tyre", PrimitiveShape::Cylinder, {}, Vector3{2 * radius, width / 2, 2 * radius} * b.s,
                           kTyre, {0, 0, 90});
  Part(b.scene, tyre, "Hub", PrimitiveShape::Cylinder, {}, {0.55f, 1.04f, 0.55f}, kHub);
  return w.transform();
}

void Lights(const Build& b, const Frame& f, float y, float halfWidth) {
  for (float side : {-1.f, 1.f}) {
    b.Box(side < 0 ? "HeadlightL" : "HeadlightR", {side * halfWidth, y, f.length / 2}, {0.32f, 0.14f, 0.05f}, kHeadlight);
    b.Box(side < 0 ? "TaillightL" : "TaillightR", {side * halfWidth, y, -f.length / 2}, {0.3f, 0.12f, 0.05f}, kTaillight);
  }
}

// A band of colour down both sides of the body.
void SideStripes(const Build& b, float width, float y, float z, float height, float length, Color c) {
  for (float x : {-1.f, 1.f}) b.Box("Stripe", {x * (width / 2 + 0.012f), y, z}, {0.02f, height, length}, c);
}

void LightBar(const Build& b, Vector3 at, float width) {
  b.Box("LightBar", at, {width, 0.08f, 0.3f}, kTrim);
  b.Box("LightRed", at + Vector3{-width / 4, 0.09f, 0}, {width / 2 - 0.04f, 0.12f, 0.26f}, kRed);
  b.Box("LightBlue", at + Vector3{width / 4, 0.09f, 0}, {width / 2 - 0.04f, 0.12f, 0.26f}, kBlue);
}

// A rim of short segments round a hub with three spokes, tilted back towards the driver. Its
// object is scaled by the diameter, so the rim lies at 0.5 from its centre along its local x and z.
void SteeringWheel(const Build& b, Vector3 at) {
  SceneObject& wheel = b.scene.CreateObject(VehicleAnchors::SteeringWheel, &b.body.transform());
  wheel.transform().setLocalPosition(at * b.s);
  wheel.transform().setLocalEulerAngles({-70, 0, 0});
  wheel.transform().setLocalScale(Vector3::one() * (kWheelDiameter * b.s));
  constexpr int kSegments = 12;
  for (int i = 0; i < kSegments; ++i) {
    const float a = 360.f * static_cast<float>(i) / kSegments;
    const float r = a * engine::Mathf::Deg2Rad;
    Part(b.scene, wheel, "Rim", PrimitiveShape::Box, {0.5f * std::cos(r), 0, 0.5f * std::sin(r)}, {0.28f, 0.08f, 0.08f},
         kTrim, {0, -(a + 90), 0});
  }
  Part(b.scene, wheel, "Hub", PrimitiveShape::Cylinder, {}, {0.22f, 0.06f, 0.22f}, kTrim);
  for (float a : {0.f, 180.f, 270.f})
    Part(b.scene, wheel, "Spoke", PrimitiveShape::Box,
         {0.25f * std::cos(a * engine::Mathf::Deg2Rad), 0, 0.25f * std::sin(a * engine::Mathf::Deg2Rad)},
         {0.5f, 0.05f, 0.07f}, kTrim, {0, -a, 0});
}

// The lower body and the glass house with its roof, for the car-shaped kinds.
void CarBody(const Build& b, const Frame& f, float cabinLength, float cabinZ, bool roof = true) {
  const float top = f.bodyBottom + f.bodyHeight;
  b.Solid("Chassis", {0, f.bodyBottom + f.bodyHeight / 2, 0}, {f.width, f.bodyHeight, f.length}, b.colour);
  b.Box("BumperFront", {0, f.bodyBottom + 0.09f, f.length / 2 + 0.04f}, {f.width * 0.96f, 0.16f, 0.1f}, kTrim);
  b.Box("BumperRear", {0, f.bodyBottom + 0.09f, -f.length / 2 - 0.04f}, {f.width * 0.96f, 0.16f, 0.1f}, kTrim);
  Lights(b, f, top - 0.15f, f.width / 2 - 0.25f);
  if (f.cabinHeight <= 0) return;
  const float w = f.width * 0.86f;
  // The dash the driver looks over through the glass.
  const float dashZ = std::min(f.seat.z + 0.75f, cabinZ + cabinLength / 2 - 0.1f);
  b.Box("Dash", {0, top + 0.08f, dashZ}, {w * 0.95f, 0.16f, 0.25f}, kTrim);
  // The wheel before the driver, tilted back towards the seat on its column from the dash; the
  // driver's hands take its rim.
  const Vector3 wheel{f.seat.x, f.seat.y + kWheelAboveSeat, f.seat.z + kWheelBeforeSeat};
  SteeringWheel(b, wheel);
  b.Box("SteeringColumn", {wheel.x, wheel.y - 0.06f, (wheel.z + dashZ) / 2}, {0.05f, 0.05f, dashZ - wheel.z}, kTrim,
        {-20, 0, 0});
  if (roof) {
    // The glass house stands a little into the body and the roof a little into the glass, and the
    // pillars stand proud of it: faces that met in one plane flickered in stripes through the glass.
    constexpr float kSink = 0.02f;
    b.Solid("Cabin", {0, top + f.cabinHeight / 2 - kSink / 2, cabinZ}, {w, f.cabinHeight + kSink, cabinLength},
            kCabinGlass);
    b.Box("Roof", {0, top + f.cabinHeight + 0.03f - kSink, cabinZ}, {w * 1.01f, 0.06f, cabinLength * 0.94f}, b.colour);
    // Pillars at the glass house's corners carry the roof, their ends in the body and the roof.
    for (float x : {-1.f, 1.f})
      for (float z : {-1.f, 1.f})
        b.Box("Pillar", {x * (w / 2 - 0.03f), top - 0.01f + f.cabinHeight / 2, cabinZ + z * (cabinLength / 2 - 0.05f)},
              {0.1f, f.cabinHeight, 0.14f}, b.colour);
  } else {
    b.Box("Windscreen", {0, top + f.cabinHeight * 0.4f, cabinZ + cabinLength / 2}, {w, f.cabinHeight * 0.8f, 0.06f},
          kGlass, {-25, 0, 0});
    for (float x : {-0.42f, 0.42f})
      b.Box("Seat", {x, top + 0.1f, cabinZ - 0.1f}, {0.45f, 0.35f, 0.5f}, kTrim);
  }
}

// Wheels, physics, controller, dashboard and anchors of a four-wheeled kind.
SceneObject& FinishCar(const Build& b, const Frame& f, VehicleBuild build) {
  const float s = b.s;
  packages::CarSettings cs;
  const float mountY = f.wheelRadius + f.travel * 0.5f;
  // The tyres stand flush with the body's sides, so they show under the wheel arches.
  const float halfTrack = std::max(f.halfTrack, f.width / 2 - f.wheelWidth / 2 + 0.02f);
  int n = 0;
  for (float z : {f.axleFront, f.axleRear, f.axleExtra}) {
    if (z == 0) continue;
    for (float side : {-1.f, 1.f}) {
      const bool front = z == f.axleFront;
      const std::string name = std::string("Wheel") + (front ? "F" : n < 4 ? "R" : "R2") + (side < 0 ? "L" : "R");
      engine::Transform& v = Wheel(b, name, {side * halfTrack, f.wheelRadius, z}, f.wheelRadius, f.wheelWidth);
      cs.AddWheel(Vector3{side * halfTrack, mountY, z} * s, front, &v);
      ++n;
    }
  }
  if (build == VehicleBuild::ModelOnly) return b.root;

  const float mass = f.mass * s * s * s;
  cs.mass = mass;
  cs.wheelRadius = f.wheelRadius * s;
  cs.suspensionTravel = f.travel * s;
  // Half the travel is taken up by the vehicle's own weight; damped to about a third of critical.
  const float perWheel = mass / static_cast<float>(n);
  cs.springStiffness = perWheel * 9.81f / (0.5f * cs.suspensionTravel);
  cs.damping = 0.7f * std::sqrt(cs.springStiffness * perWheel);
  cs.antiRoll = cs.springStiffness * 0.35f;
  cs.frontDrive = f.fourWheelDrive;
  cs.rearDrive = true;
  const float torqueScale = s * s * s * s;
  cs.handling.engineTorque = f.torque * torqueScale;
  cs.handling.brakeTorque = f.brake * torqueScale;
  cs.handling.grip = f.grip;
  cs.handling.maxSteerAngle = f.steer;
  cs.maxSpeed = f.maxSpeed;
  // The engine turns through its range over the same road speeds whatever the wheel size.
  cs.finalDrive *= cs.wheelRadius / 0.35f;
  cs.fuelCapacity = 40 + mass / 50;

  engine::SceneObject& root = b.root;
  auto* car = root.AddComponent<packages::CarController>();
  car->Configure(cs);

  const Vector3 seat = f.seat;
  engine::Transform& seatAnchor = b.Anchor(VehicleAnchors::DriverSeat, seat);
  const engine::Bounds bounds = engine::HierarchyBounds(root.transform());
  // In a glass house the eyes are the seated driver's, a little behind the head's centre and
  // looking a little down, so the view clears the head and shows the wheel in the hands and the
  // road; without one (buses, trucks, vans: a closed box) they sit just before the front.
  if (f.cabinHeight > 0)
    b.Anchor(VehicleAnchors::CameraPivot, Vector3{0, 0.84f, -0.12f} * s, &seatAnchor).setLocalEulerAngles({8, 0, 0});
  else
    b.Anchor(VehicleAnchors::CameraPivot, {0, 0.65f * s, bounds.max().z + 0.05f * s - seat.z * s}, &seatAnchor);
  OutsideView(b, bounds);
  for (float side : {-1.f, 1.f}) {
    b.Anchor(side < 0 ? VehicleAnchors::DoorLeft : VehicleAnchors::DoorRight, {side * f.width / 2, seat.y, seat.z});
    b.Anchor(side < 0 ? VehicleAnchors::ExitLeft : VehicleAnchors::ExitRight, {side * (f.width / 2 + 0.7f), 0, seat.z});
  }
  engine::SceneObject& dash = b.scene.CreateObject("Dashboard", &root.transform());
  dash.transform().setLocalPosition(Vector3{seat.x, seat.y + 0.45f, seat.z + 0.6f} * s);
  dash.AddComponent<packages::DashboardDisplay>();
  return root;
}

// A drivable vehicle is tagged and layered as a vehicle, through and through, and shows on the minimap.
void MarkVehicle(SceneObject& o) {
  o.setLayer(engine::Layers::Vehicle);
  for (engine::Transform* ch : o.transform().children()) MarkVehicle(ch->object());
}

SceneObject& Finish(const Build& b, const Frame& f, VehicleBuild build) {
  SceneObject& root = FinishCar(b, f, build);
  root.setTag(std::string(engine::Tags::Vehicle));
  MarkVehicle(root);
  if (build == VehicleBuild::Drivable) root.AddComponent<packages::MinimapItem>()->color = b.colour;
  return root;
}

}  // namespace

SceneObject& BuildSmallCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kSmallCar;
  // 0 hatchback, 1 saloon with a boot, 2 estate.
  const float cabinLength[] = {2.1f, 1.8f, 2.5f};
  const float cabinZ[] = {-0.45f, -0.1f, -0.35f};
  f.cabinLength = cabinLength[b.variant];
  CarBody(b, f, f.cabinLength, cabinZ[b.variant]);
  return Finish(b, f, build);
}

SceneObject& BuildSportsCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                            const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kSportsCar;
  if (b.variant == 2) {  // the hypercar: longer, lower, faster
    f.length = 4.9f;
    f.bodyHeight = 0.4f;
    f.cabinHeight = 0.36f;
    f.maxSpeed = 330;
    f.torque = 680;
  }
  const float top = f.bodyBottom + f.bodyHeight;
  CarBody(b, f, f.cabinLength, f.cabinZ, b.variant != 1);
  b.Box("Bonnet", {0, top + 0.02f, f.length / 2 - 0.8f}, {f.width * 0.7f, 0.05f, 1.3f}, Shade(b.colour, 0.8f));
  b.Box("Splitter", {0, f.bodyBottom - 0.02f, f.length / 2 - 0.1f}, {f.width, 0.04f, 0.35f}, kTrim);
  if (b.variant == 1) {
    for (float x : {-0.42f, 0.42f}) b.Box("RollHoop", {x, top + 0.3f, f.cabinZ - 0.55f}, {0.4f, 0.5f, 0.08f}, kChrome);
  } else {
    for (float x : {-0.6f, 0.6f}) b.Box("WingPost", {x, top + 0.15f, -f.length / 2 + 0.3f}, {0.06f, 0.3f, 0.1f}, kTrim);
    b.Box("Wing", {0, top + 0.32f, -f.length / 2 + 0.3f}, {f.width * 0.92f, 0.05f, 0.4f}, b.variant == 2 ? kTrim : b.colour);
  }
  if (b.variant == 2) b.Box("Fin", {0, top + f.cabinHeight * 0.6f, -1.3f}, {0.05f, 0.35f, 1.2f}, b.colour);
  return Finish(b, f, build);
}

SceneObject& BuildSuv(engine::Scene& scene, engine::Transform* parent, const std::string& name, const VehicleLook& look,
                      VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  const Frame& f = kSuv;
  const float top = f.bodyBottom + f.bodyHeight;
  if (b.variant == 2) {  // pickup: a short cab and an open bed
    CarBody(b, f, 1.6f, 0.35f);
    for (float x : {-1.f, 1.f}) b.Box("BedSide", {x * (f.width / 2 - 0.05f), top + 0.25f, -1.35f}, {0.1f, 0.5f, 1.9f}, b.colour);
    b.Box("Tailgate", {0, top + 0.25f, -f.length / 2 + 0.05f}, {f.width - 0.02f, 0.48f, 0.1f}, b.colour);
  } else {
    CarBody(b, f, f.cabinLength, f.cabinZ, b.variant == 0);
    if (b.variant == 0) {
      for (float x : {-0.7f, 0.7f}) b.Box("RoofRail", {x, top + f.cabinHeight + 0.12f, f.cabinZ}, {0.06f, 0.08f, 2.3f}, kChrome);
    } else {
      b.Box("RollBar", {0, top + 0.55f, -0.7f}, {f.width * 0.85f, 0.1f, 0.1f}, kChrome);
      for (float x : {-1.f, 1.f}) b.Box("RollBarPost", {x * f.width * 0.42f, top + 0.28f, -0.7f}, {0.09f, 0.55f, 0.09f}, kChrome);
    }
  }
  b.Cylinder("SpareWheel", {0, f.bodyBottom + 0.45f, -f.length / 2 - 0.15f}, 0.75f, 0.25f, kTyre, {90, 0, 0});
  b.Box("BullBar", {0, f.bodyBottom + 0.3f, f.length / 2 + 0.15f}, {f.width * 0.7f, 0.45f, 0.08f}, kChrome);
  return Finish(b, f, build);
}

SceneObject& BuildPoliceCar(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                            const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  const Frame f = b.variant == 1 ? kSuv : b.variant == 2 ? kSportsCar : kPolice;
  const float top = f.bodyBottom + f.bodyHeight;
  CarBody(b, f, f.cabinLength, f.cabinZ);
  // White doors on the dark body, the roof light bar and a push bar.
  for (float x : {-1.f, 1.f})
    b.Box("DoorPanel", {x * (f.width / 2 + 0.01f), f.bodyBottom + f.bodyHeight * 0.55f, f.cabinZ},
          {0.03f, f.bodyHeight * 0.7f, f.cabinLength * 0.9f}, kWhite);
  LightBar(b, {0, top + f.cabinHeight + 0.1f, f.cabinZ}, f.width * 0.7f);
  b.Box("PushBar", {0, f.bodyBottom + 0.3f, f.length / 2 + 0.12f}, {f.width * 0.5f, 0.4f, 0.08f}, kTrim);
  return Finish(b, f, build);
}

SceneObject& BuildBus(engine::Scene& scene, engine::Transform* parent, const std::string& name, const VehicleLook& look,
                      VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kBus;
  if (b.variant == 1) f.bodyHeight = 3.9f;  // double-decker
  const float top = f.bodyBottom + f.bodyHeight;
  CarBody(b, f, 0, 0);
  b.Box("Roof", {0, top + 0.04f, 0}, {f.width * 0.97f, 0.08f, f.length * 0.98f}, kWhite);
  b.Box("Windscreen", {0, f.bodyBottom + 1.6f, f.length / 2 + 0.01f}, {f.width * 0.9f, 1.5f, 0.04f}, kGlass);
  b.Box("Destination", {0, top - 0.25f, f.length / 2 + 0.02f}, {f.width * 0.6f, 0.3f, 0.04f}, {1, 0.7f, 0.1f, 1});
  // A row of windows down each side (two rows on the double-decker); the door on the right.
  const int rows = b.variant == 1 ? 2 : 1;
  for (int row = 0; row < rows; ++row) {
    const float y = f.bodyBottom + 1.75f + 1.3f * static_cast<float>(row);
    for (int i = 0; i < 7; ++i) {
      const float z = f.length / 2 - 2.2f - 1.25f * static_cast<float>(i);
      for (float x : {-1.f, 1.f}) b.Box("Window", {x * (f.width / 2 + 0.01f), y, z}, {0.03f, 0.95f, 1.05f}, kGlass);
    }
  }
  b.Box("Door", {f.width / 2 + 0.01f, f.bodyBottom + 1.2f, f.length / 2 - 1.1f}, {0.03f, 2.1f, 1.0f}, kGlass);
  if (b.variant == 2) SideStripes(b, f.width, f.bodyBottom + 0.9f, 0, 0.25f, f.length * 0.95f, kWhite);
  return Finish(b, f, build);
}

namespace {

// A truck's cab at the front of a flat chassis; returns the chassis top.
float TruckCab(const Build& b, const Frame& f, Color cab) {
  const float deck = f.bodyBottom + f.bodyHeight;
  b.Solid("Chassis", {0, f.bodyBottom + f.bodyHeight / 2, 0}, {f.width * 0.9f, f.bodyHeight, f.length}, kTrim);
  const float cabLength = 2.0f, cabZ = f.length / 2 - cabLength / 2;
  b.Solid("Cab", {0, deck + 1.0f, cabZ}, {f.width, 2.0f, cabLength}, cab);
  b.Box("Windscreen", {0, deck + 1.45f, f.length / 2 + 0.01f}, {f.width * 0.85f, 0.8f, 0.04f}, kGlass);
  for (float x : {-1.f, 1.f}) b.Box("CabWindow", {x * (f.width / 2 + 0.01f), deck + 1.45f, cabZ + 0.3f}, {0.03f, 0.7f, 0.9f}, kGlass);
  b.Box("Grille", {0, deck + 0.45f, f.length / 2 + 0.01f}, {f.width * 0.7f, 0.5f, 0.04f}, kChrome);
  Lights(b, f, deck + 0.3f, f.width / 2 - 0.3f);
  return deck;
}

// A van's rounded cab and its tall box behind; returns the box top.
float VanBody(const Build& b, const Frame& f, Color box, Color cab) {
  const float deck = f.bodyBottom + f.bodyHeight;
  b.Solid("Chassis", {0, f.bodyBottom + f.bodyHeight / 2, 0}, {f.width, f.bodyHeight, f.length}, cab);
  b.Solid("Cab", {0, deck + 0.54f, f.length / 2 - 0.81f}, {f.width * 0.95f, 1.1f, 1.6f}, cab);
  b.Box("Windscreen", {0, deck + 0.7f, f.length / 2 + 0.01f}, {f.width * 0.85f, 0.6f, 0.04f}, kGlass, {-10, 0, 0});
  b.Solid("Box", {0, deck + 1.1f, -0.75f}, {f.width, 2.2f, f.length - 1.5f}, box);
  Lights(b, f, deck - 0.2f, f.width / 2 - 0.25f);
  return deck + 2.2f;
}

}  // namespace

SceneObject& BuildFireTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                            const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  const Frame& f = kTruck;
  const float deck = TruckCab(b, f, b.colour);
  const float bodyLength = f.length - 2.3f, bodyZ = -f.length / 2 + bodyLength / 2;
  b.Solid("Lockers", {0, deck + 0.85f, bodyZ}, {f.width, 1.7f, bodyLength}, b.colour);
  SideStripes(b, f.width, deck + 0.35f, 0, 0.15f, f.length * 0.95f, kWhite);
  // The ladder: two rails and their rungs along the top.
  const float ladderY = deck + 1.85f, ladderLength = f.length - 1.0f;
  for (float x : {-0.45f, 0.45f}) b.Box("LadderRail", {x, ladderY, -0.4f}, {0.08f, 0.12f, ladderLength}, kChrome);
  for (int i = 0; i < 16; ++i)
    b.Box("LadderRung", {0, ladderY, -0.4f - ladderLength / 2 + 0.25f + 0.45f * static_cast<float>(i)}, {0.9f, 0.05f, 0.05f},
          kChrome);
  b.Cylinder("HoseReel", {0, deck + 0.9f, -f.length / 2 - 0.05f}, 0.9f, 0.3f, kWhite, {90, 0, 0});
  LightBar(b, {0, deck + 2.05f, f.length / 2 - 1.0f}, 1.6f);
  return Finish(b, f, build);
}

SceneObject& BuildGarbageTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                               const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kTruck;
  f.mass = 9500;
  f.maxSpeed = 95;
  f.torque = 1300;
  const float deck = TruckCab(b, f, kWhite);
  const float bodyLength = f.length - 3.0f, bodyZ = -f.length / 2 + 0.7f + bodyLength / 2;
  b.Solid("Container", {0, deck + 1.2f, bodyZ}, {f.width, 2.4f, bodyLength}, b.colour);
  b.Box("Hopper", {0, deck + 0.9f, -f.length / 2 + 0.35f}, {f.width * 0.95f, 1.8f, 0.7f}, Shade(b.colour, 0.6f), {20, 0, 0});
  b.Box("HopperMouth", {0, deck + 0.6f, -f.length / 2 - 0.02f}, {f.width * 0.7f, 0.7f, 0.04f}, kTrim);
  SideStripes(b, f.width, deck + 0.4f, bodyZ, 0.2f, bodyLength, {0.95f, 0.75f, 0.1f, 1});
  return Finish(b, f, build);
}

SceneObject& BuildIceCreamTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kVan;
  f.mass = 3300;
  f.maxSpeed = 130;
  f.torque = 560;
  const float top = VanBody(b, f, kWhite, b.colour);
  const float deck = f.bodyBottom + f.bodyHeight;
  // The serving hatch and its awning on the right, and the cone on the roof.
  b.Box("Hatch", {f.width / 2 + 0.01f, deck + 1.2f, -0.9f}, {0.03f, 0.9f, 2.0f}, kGlass);
  b.Box("Awning", {f.width / 2 + 0.25f, deck + 1.75f, -0.9f}, {0.5f, 0.05f, 2.2f}, {1, 0.5f, 0.7f, 1}, {0, 0, -15});
  SideStripes(b, f.width, deck + 0.3f, -0.75f, 0.25f, f.length - 1.6f, b.colour);
  b.Cylinder("Cone", {0, top + 0.4f, -0.9f}, 0.35f, 0.8f, {0.85f, 0.65f, 0.35f, 1});
  Part(b.scene, b.body, "Scoop", PrimitiveShape::Sphere, Vector3{0, top + 0.9f, -0.9f} * b.s, Vector3{0.55f, 0.55f, 0.55f} * b.s,
       {1, 0.75f, 0.85f, 1});
  return Finish(b, f, build);
}

SceneObject& BuildAmbulance(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                            const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  Frame f = kVan;
  f.length = 6.0f;
  f.maxSpeed = 150;
  VanBody(b, f, kWhite, kWhite);
  const float deck = f.bodyBottom + f.bodyHeight;
  SideStripes(b, f.width, deck + 0.25f, 0, 0.22f, f.length * 0.95f, b.colour);
  for (float x : {-1.f, 1.f}) {
    b.Box("CrossUp", {x * (f.width / 2 + 0.015f), deck + 1.3f, -1.0f}, {0.02f, 0.8f, 0.25f}, b.colour);
    b.Box("CrossAcross", {x * (f.width / 2 + 0.015f), deck + 1.3f, -1.0f}, {0.024f, 0.25f, 0.8f}, b.colour);
  }
  b.Box("RearCross", {0, deck + 1.3f, -f.length / 2 - 0.01f}, {0.6f, 0.2f, 0.02f}, b.colour);
  LightBar(b, {0, deck + 1.15f, f.length / 2 - 0.8f}, 1.2f);
  return Finish(b, f, build);
}

SceneObject& BuildMonsterTruck(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                               const VehicleLook& look, VehicleBuild build) {
  Build b = Begin(scene, parent, name, look);
  const Frame& f = kMonster;
  const float top = f.bodyBottom + f.bodyHeight;
  // 0 pickup, 1 closed SUV body, 2 open jeep.
  if (b.variant == 0) {
    CarBody(b, f, 1.6f, 0.5f);
    for (float x : {-1.f, 1.f}) b.Box("BedSide", {x * (f.width / 2 - 0.05f), top + 0.25f, -1.3f}, {0.1f, 0.5f, 1.9f}, b.colour);
  } else {
    CarBody(b, f, b.variant == 1 ? 2.8f : 1.4f, b.variant == 1 ? -0.3f : -0.2f, b.variant == 1);
  }
  b.Box("Frame", {0, f.wheelRadius, 0}, {0.9f, 0.3f, f.length * 0.85f}, kTrim);
  for (float z : {f.axleFront, f.axleRear}) {
    b.Cylinder("Axle", {0, f.wheelRadius, z}, 0.2f, 2 * f.halfTrack, kChrome, {0, 0, 90});
    for (float x : {-0.5f, 0.5f}) b.Cylinder("Shock", {x, (f.wheelRadius + f.bodyBottom) / 2, z}, 0.14f, f.bodyBottom - f.wheelRadius + 0.3f, {0.95f, 0.8f, 0.1f, 1});
  }
  return Finish(b, f, build);
}

SceneObject& BuildMotorbike(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                            const VehicleLook& look, VehicleBuild build) {
  Build b0 = Begin(scene, parent, name, look);
  // Everything visible hangs on the lean pivot, so the model and the rider lean together.
  SceneObject& lean = b0.body;
  lean.setName("Lean");
  const Build b{b0.scene, b0.root, lean, b0.s, b0.colour, b0.variant};
  // 0 street bike with a fairing, 1 dirt bike (taller, longer travel), 2 cruiser (long and low).
  struct Style {
    float halfBase, radius, travel, seatY, seatZ, mass, maxSpeed;
  } const styles[] = {{0.72f, 0.33f, 0.18f, 0.9f, -0.25f, 210, 170},
                      {0.72f, 0.36f, 0.3f, 1.0f, -0.2f, 120, 120},
                      {0.85f, 0.34f, 0.16f, 0.75f, -0.3f, 300, 150}};
  const Style st = styles[b.variant];
  const float hub = st.radius;
  b.Box("Engine", {0, hub + 0.15f, 0.02f}, {0.32f, 0.36f, 0.5f}, kChrome);
  b.Box("FrameTube", {0, hub + 0.42f, 0.1f}, {0.1f, 0.1f, st.halfBase * 1.6f}, kTrim, {-12, 0, 0});
  b.Box("Tank", {0, st.seatY + 0.06f, 0.22f}, {0.34f, 0.24f, 0.55f}, b.colour);
  b.Box("Seat", {0, st.seatY, st.seatZ}, {0.3f, 0.1f, 0.65f}, kTrim);
  b.Box("Tail", {0, st.seatY + 0.02f, st.seatZ - 0.45f}, {0.22f, 0.12f, 0.35f}, b.colour);
  for (float x : {-0.09f, 0.09f})
    b.Box("Fork", {x, hub + 0.3f, st.halfBase - 0.1f}, {0.05f, 0.75f, 0.05f}, kChrome, {-22, 0, 0});
  b.Cylinder("Handlebar", {0, st.seatY + 0.32f, st.halfBase - 0.28f}, 0.05f, 0.75f, kTrim, {0, 0, 90});
  Part(b.scene, lean, "Headlight", PrimitiveShape::Sphere, Vector3{0, st.seatY + 0.15f, st.halfBase - 0.12f} * b.s,
       Vector3{0.2f, 0.2f, 0.12f} * b.s, kHeadlight);
  b.Box("Taillight", {0, st.seatY, st.seatZ - 0.63f}, {0.12f, 0.06f, 0.04f}, kTaillight);
  b.Cylinder("Exhaust", {0.2f, hub + 0.05f, -0.35f}, 0.1f, 0.7f, kChrome, {90, 0, 0});
  b.Box("FrontFender", {0, 2 * hub + 0.05f, st.halfBase}, {0.14f, 0.03f, 0.5f}, b.variant == 1 ? kWhite : b.colour);
  if (b.variant == 0) b.Box("Fairing", {0, st.seatY + 0.2f, st.halfBase - 0.2f}, {0.4f, 0.35f, 0.2f}, b.colour, {-30, 0, 0});
  engine::Transform& front = Wheel(b, "WheelFront", {0, hub, st.halfBase}, st.radius, 0.14f);
  engine::Transform& rear = Wheel(b, "WheelRear", {0, hub, -st.halfBase}, st.radius, 0.18f);
  if (build == VehicleBuild::ModelOnly) return b.root;

  // The collision shape stays upright with the body: it does not lean.
  SceneObject& hull = scene.CreateObject("Hull", &b.root.transform());
  auto* box = hull.AddComponent<engine::BoxCollider>();
  box->setCenter(Vector3{0, st.seatY - 0.2f, 0} * b.s);
  box->setSize(Vector3{0.4f, 0.55f, 2 * st.halfBase + 0.3f} * b.s);
  packages::MotorbikeSettings ms;
  const float s = b.s;
  ms.mass = st.mass * s * s * s;
  ms.frontWheel = Vector3{0, st.radius + st.travel * 0.5f, st.halfBase} * s;
  ms.rearWheel = Vector3{0, st.radius + st.travel * 0.5f, -st.halfBase} * s;
  ms.wheelRadius = st.radius * s;
  ms.suspensionTravel = st.travel * s;
  ms.springStiffness = ms.mass / 2 * 9.81f / (0.5f * ms.suspensionTravel);
  ms.damping = 0.7f * std::sqrt(ms.springStiffness * ms.mass / 2);
  ms.driveTorque *= ms.mass / 230.f * s;
  ms.brakeTorque *= ms.mass / 230.f * s;
  ms.maxSpeed = st.maxSpeed;
  ms.frontVisual = &front;
  ms.rearVisual = &rear;
  auto* bike = b.root.AddComponent<packages::MotorbikeController>();
  bike->leanPivot = &lean.transform();
  bike->Configure(ms);

  engine::Transform& seat = b.Anchor(VehicleAnchors::DriverSeat, {0, st.seatY + 0.05f, st.seatZ + 0.1f}, nullptr);
  seat.SetParent(&lean.transform(), true);
  b.Anchor(VehicleAnchors::CameraPivot, {0, 0.75f * s, 0}, &seat);
  // The rider sitting on the seat reaches about 0.95 m above it.
  engine::Bounds ridden = engine::HierarchyBounds(b.root.transform());
  const float head = (st.seatY + 1.0f) * s;
  if (head > ridden.max().y) {
    const Vector3 lo = ridden.min(), hi{ridden.max().x, head, ridden.max().z};
    ridden = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  OutsideView(b, ridden);
  for (float side : {-1.f, 1.f}) {
    b.Anchor(side < 0 ? VehicleAnchors::DoorLeft : VehicleAnchors::DoorRight, {side * 0.3f, st.seatY, st.seatZ});
    b.Anchor(side < 0 ? VehicleAnchors::ExitLeft : VehicleAnchors::ExitRight, {side * 0.9f, 0, st.seatZ});
  }
  SceneObject& dash = scene.CreateObject("Dashboard", &lean.transform());
  dash.transform().setLocalPosition(Vector3{0, st.seatY + 0.3f, st.halfBase - 0.35f} * s);
  dash.AddComponent<packages::DashboardDisplay>();
  b.root.setTag(std::string(engine::Tags::Vehicle));
  MarkVehicle(b.root);
  b.root.AddComponent<packages::MinimapItem>()->color = b.colour;
  return b.root;
}

VehicleBuilder BuilderOf(VehicleKind kind) {
  static constexpr VehicleBuilder kBuilders[kVehicleKindCount] = {
      BuildSmallCar, BuildSportsCar,    BuildSuv,       BuildPoliceCar,    BuildBus,      BuildFireTruck,
      BuildGarbageTruck, BuildIceCreamTruck, BuildAmbulance, BuildMonsterTruck, BuildMotorbike};
  const int i = static_cast<int>(kind);
  return kBuilders[i >= 0 && i < kVehicleKindCount ? i : 0];
}

std::string_view VehicleKindName(VehicleKind kind) {
  static constexpr std::string_view kNames[kVehicleKindCount] = {
      "SmallCar", "SportsCar", "Suv", "PoliceCar", "Bus", "FireTruck", "GarbageTruck", "IceCreamTruck", "Ambulance",
      "MonsterTruck", "Motorbike"};
  const int i = static_cast<int>(kind);
  return i >= 0 && i < kVehicleKindCount ? kNames[i] : "Unknown";
}

}  // namespace scenes
