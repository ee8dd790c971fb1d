#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/packages/DashboardDisplay.h"
#include "platform/packages/Minimap.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ResetPoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldFloor.h"
#include "scenes/CityBlock.h"
#include "scenes/ModelParts.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/TestTrackDirector.h"
#include "scenes/UiBuilder.h"
#include "scenes/VehicleCameraRig.h"

namespace scenes {
namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::SceneObject;
using engine::Vector3;

// An oval: two straights along z at x = +-kHalfWidth joined by half circles round (0, +-kHalfLength).
constexpr float kHalfWidth = 40, kHalfLength = 120, kRoadWidth = 12;
constexpr Color kAsphalt{0.18f, 0.18f, 0.2f, 1}, kLine{0.95f, 0.95f, 0.9f, 1}, kGrass{0.25f, 0.45f, 0.22f, 1};

SceneObject& Solid(engine::Scene& scene, SceneObject& parent, const std::string& name, Vector3 at, Vector3 size,
                   Color c, Vector3 euler = {}, int layer = engine::Layers::Default) {
  SceneObject& o = Part(scene, parent, name, PrimitiveShape::Box, at, size, c, euler);
  o.AddComponent<engine::BoxCollider>();
  o.setLayer(layer);
  return o;
}

// A road piece from a to b lying on the ground (drawn only: the wheels run on the ground under it);
// with `streets`, its outline on the ground joins the minimap's streets.
void Road(engine::Scene& scene, SceneObject& track, Vector3 a, Vector3 b, float width, Color c, float y = 0.01f,
          std::vector<packages::Minimap::Street>* streets = nullptr) {
  const Vector3 d = b - a;
  if (streets) {
    const float half = width / 2;
    const float x0 = std::fmin(a.x, b.x) - half, z0 = std::fmin(a.z, b.z) - half;
    streets->push_back({x0, z0, std::fabs(d.x) + width, std::fabs(d.z) + width});
  }
  const float heading = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
  Part(scene, track, "Road", PrimitiveShape::Box, (a + b) * 0.5f + Vector3{0, y, 0}, {width, 0.02f, d.magnitude()}, c,
       {0, heading, 0});
}

void Oval(engine::Scene& scene, SceneObject& track, std::vector<packages::Minimap::Street>& streets) {
  for (float side : {-1.f, 1.f}) {
    Road(scene, track, {side * kHalfWidth, 0, -kHalfLength}, {side * kHalfWidth, 0, kHalfLength}, kRoadWidth, kAsphalt,
         0.01f, &streets);
    for (float z = -kHalfLength; z < kHalfLength; z += 8)
      Road(scene, track, {side * kHalfWidth, 0, z}, {side * kHalfWidth, 0, z + 4}, 0.25f, kLine, 0.03f);
  }
  // The curves, in short straight pieces.
  constexpr int kPieces = 24;
  for (float end : {-1.f, 1.f})
    for (int i = 0; i < kPieces; ++i) {
      const auto point = [&](int k) {
        const float a = engine::Mathf::PI * static_cast<float>(k) / kPieces;
        return Vector3{kHalfWidth * std::cos(a), 0, end * (kHalfLength + kHalfWidth * std::sin(a))};
      };
      Road(scene, track, point(i), point(i + 1), kRoadWidth + 0.6f, kAsphalt, 0.01f, &streets);
    }
}

// A kicker on the far straight, a slalom of cones and a wall of crates to knock down, and
// concrete blocks on the inside of the curves.
void Obstacles(engine::Scene& scene, SceneObject& track) {
  constexpr float kRamp = 12, kRise = 12;  // length and degrees
  const float s = std::sin(kRise * engine::Mathf::Deg2Rad), c = std::cos(kRise * engine::Mathf::Deg2Rad);
  Solid(scene, track, "Ramp", {-kHalfWidth, kRamp / 2 * s - 0.3f * c, 10}, {8, 0.6f, kRamp}, {0.85f, 0.6f, 0.15f, 1},
        {kRise, 0, 0});
  for (int i = 0; i < 8; ++i) {
    SceneObject& cone = scene.CreateObject("Cone", &track.transform());
    cone.transform().setPosition({kHalfWidth + (i % 2 == 0 ? -2.5f : 2.5f), 0.35f, -70.f + 7.f * static_cast<float>(i)});
    cone.AddComponent<engine::BoxCollider>()->setSize({0.4f, 0.7f, 0.4f});
    cone.AddComponent<engine::Rigidbody>()->setMass(4);
    Part(scene, cone, "Body", PrimitiveShape::Cylinder, {}, {0.4f, 0.35f, 0.4f}, {1, 0.45f, 0.05f, 1});
    Part(scene, cone, "Band", PrimitiveShape::Cylinder, {0, 0.1f, 0}, {0.42f, 0.05f, 0.42f}, kLine);
  }
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      SceneObject& crate = scene.CreateObject("Crate", &track.transform());
      crate.transform().setPosition({-kHalfWidth - 4.f + 2.f * static_cast<float>(i) + row % 2, 0.5f + static_cast<float>(row), -50});
      crate.AddComponent<engine::BoxCollider>();
      crate.AddComponent<engine::Rigidbody>()->setMass(25);
      Part(scene, crate, "Wood", PrimitiveShape::Box, {}, {0.98f, 0.98f, 0.98f}, {0.55f, 0.38f, 0.2f, 1});
    }
  for (float end : {-1.f, 1.f})
    for (int i = 1; i < 6; ++i) {
      const float a = engine::Mathf::PI * static_cast<float>(i) / 6;
      const float r = kHalfWidth - kRoadWidth / 2 - 1.5f;
      Solid(scene, track, "Barrier", {r * std::cos(a), 0.45f, end * (kHalfLength + r * std::sin(a))}, {3, 0.9f, 0.6f},
            {0.75f, 0.75f, 0.72f, 1}, {0, 90 - a * engine::Mathf::Rad2Deg, 0});
    }
}

// Blocks of buildings along both straights and round the ends, out of the road's way.
void Buildings(engine::Scene& scene, SceneObject& track) {
  static constexpr Color kFacades[] = {{0.6f, 0.55f, 0.5f, 1}, {0.45f, 0.47f, 0.52f, 1}, {0.7f, 0.65f, 0.55f, 1},
                                       {0.5f, 0.35f, 0.3f, 1}};
  int n = 0;
  const auto block = [&](Vector3 at, float facing) {
    const float height = 8.f + static_cast<float>((n * 7) % 5) * 5.f;
    // The windows face the track.
    MakeCityBlock(scene, track, "Building", at, {14, height, 16}, kFacades[n % 4], facing);
    ++n;
  };
  for (float side : {-1.f, 1.f})
    for (float z = -kHalfLength; z <= kHalfLength; z += 24) block({side * (kHalfWidth + 18), 0, z}, side > 0 ? 0.f : 180.f);
  for (float end : {-1.f, 1.f})
    for (float x : {-30.f, 0.f, 30.f}) block({x, 0, end * (kHalfLength + kHalfWidth + 20)}, end > 0 ? 90.f : -90.f);
}

// A wall round the whole ground behind the buildings, so no gap between them leads off the world.
void Enclosure(engine::Scene& scene, SceneObject& track) {
  constexpr float kX = kHalfWidth + 27, kZ = kHalfLength + kHalfWidth + 29, kHeight = 5, kThick = 1;
  constexpr Color kConcrete{0.6f, 0.6f, 0.58f, 1};
  for (float side : {-1.f, 1.f}) {
    Solid(scene, track, "Wall", {side * kX, kHeight / 2, 0}, {kThick, kHeight, 2 * kZ + kThick}, kConcrete);
    Solid(scene, track, "Wall", {0, kHeight / 2, side * kZ}, {2 * kX + kThick, kHeight, kThick}, kConcrete);
  }
}

// Reset points along the road, named ResetPoint1.. in the order of travel from the start (up the
// x > 0 straight, round the far end, down the other, round the near end), clear of the ramp, the
// crates and the cones; the world floor puts what falls back at the nearest.
void ResetPoints(engine::Scene& scene, SceneObject& track) {
  int n = 0;
  const auto point = [&](Vector3 at, float heading) {
    SceneObject& o = scene.CreateObject("ResetPoint" + std::to_string(++n), &track.transform());
    o.transform().SetPositionAndRotation(at + Vector3{0, 0.5f, 0}, engine::Quaternion::Euler(0, heading, 0));
    o.AddComponent<engine::ResetPoint>();
  };
  // Round (0, +-kHalfLength), from the x > 0 side at the far end and towards it at the near one.
  const auto bend = [&](float end, int i) {
    const float a = engine::Mathf::PI * static_cast<float>(i) / 6;
    point({kHalfWidth * std::cos(a), 0, end * (kHalfLength + kHalfWidth * std::sin(a))}, end * -a * engine::Mathf::Rad2Deg);
  };
  for (float z : {-100.f, -5.f, 60.f, 100.f}) point({kHalfWidth, 0, z}, 0);
  for (int i = 1; i < 6; ++i) bend(1, i);
  for (float z : {100.f, 60.f, -25.f, -100.f}) point({-kHalfWidth, 0, z}, 180);
  for (int i = 5; i > 0; --i) bend(-1, i);
}

}  // namespace

void BuildVehicleTestTrack(engine::Scene& scene) {
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Gameplay, false);
  SceneObject& ground = scene.CreateObject("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.AddComponent<engine::BoxCollider>()->setSize({800, 2, 800});
  Part(scene, ground, "Grass", PrimitiveShape::Plane, {0, 1, 0}, {80, 1, 80}, kGrass);
  SceneObject& track = scene.CreateObject("Track");
  std::vector<packages::Minimap::Street> streets;
  Oval(scene, track, streets);
  Obstacles(scene, track);
  Buildings(scene, track);
  Enclosure(scene, track);
  ResetPoints(scene, track);
  scene.CreateObject("WorldFloor").AddComponent<engine::WorldFloor>();

  // The package's chase camera shows the player's vehicle; the vehicle camera waits for C.
  SceneObject& chase = MakeMainCamera(scene, {kHalfWidth, 3, -kHalfLength});
  chase.setName("PackageCamera");
  auto* director = scene.CreateObject("TestTrack").AddComponent<TestTrackDirector>();
  director->chaseCamera = chase.AddComponent<packages::ChaseCamera>();
  director->vehicleCamera = &MakeVehicleCameraRig(scene);
  // The seat view the game's cars have, and an orbit that clears a fire truck.
  director->insideData = MakeInsideView();
  director->outsideData = std::make_shared<com::brennix::games::zvOutsideModeData>();
  director->orbitData = std::make_shared<com::brennix::games::zvOrbitModeData>();
  director->orbitData->mainTargetOffset = {0, 1.5f, 0};
  director->orbitData->distance = {4, 22, 0};
  director->startPosition = {kHalfWidth, 0.3f, -kHalfLength + 10};
  director->oval = {kHalfWidth, kHalfLength, kRoadWidth};

  SceneObject& canvas = MakeCanvas(scene, "TestTrackCanvas");
  director->label = &MakeText(scene, canvas, "Controls", At({0.5f, 1}, 0, -40, 1400, 60), "", 30);
  SceneObject& map = MakeElement(scene, canvas, "MiniMap", At({0, 0}, 170, 170, 300, 300));
  director->minimap = map.AddComponent<packages::Minimap>();
  director->minimap->worldRadius = 120;
  director->minimap->SetStreets(streets);
  auto* dash = canvas.AddComponent<packages::DashboardDisplay>();
  dash->speedText = &MakeText(scene, canvas, "Speed", At({1, 0}, -160, 80, 260, 70), "0", 48);
  dash->gearText = &MakeText(scene, canvas, "Gear", At({1, 0}, -160, 30, 260, 40), "1", 30);
}

}  // namespace scenes
