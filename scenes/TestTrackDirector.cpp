/*
 * Keeps one player vehicle on the test track, with its cameras and lap count. Drive replaces the
 * vehicle, resets the lap state and re-aims the cameras; OnStarted calls it for the first vehicle
 * and OnFrame on a key press. OnFrame measures the lap before it reads the keys, so the old
 * vehicle is measured before a swap.
 */
#include "scenes/TestTrackDirector.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/physics/Collider.h"
#include "scenes/CharacterModel.h"
#include "scenes/VehicleCatalogue.h"

namespace scenes {
namespace {

using com::brennix::games::zvVehicleCamera;
using engine::Vector3;

// The look of the first catalogue vehicle of the kind, so the track shows each kind as the game does.
VehicleLook LookOf(VehicleKind kind) {
  // Cars are searched before monster trucks and bikes, each by rising index, and null entries are
  // skipped. A kind with no entry gets a default look.
  for (VehicleCategory c : {VehicleCategory::Car, VehicleCategory::MonsterTruck, VehicleCategory::Bike})
    for (int i = 0; i < CatalogueCount(c); ++i)
      if (const CatalogueEntry* e = CatalogueFind(c, i); e->kind == kind) return e->look;
  return {};
}

// A seated character rides along: it leaves the vehicle's collision shape and every camera cast alone.
void Seat(engine::SceneObject& o) {
  o.setLayer(engine::Layers::CharacterInVehicle);
  for (auto* c : o.GetComponents<engine::Collider>()) c->setEnabled(false);
  for (engine::Transform* ch : o.transform().children()) Seat(ch->object());
}

}  // namespace

// Height is ignored and the result has no sign. With halfWidth 50 and halfLength 100, (47, 0, 20)
// lies beside a straight and gives 3; (30, 0, 140) is 40 past its end, and hypot(30, 40) - 50
// gives 0.
float TestTrackDirector::Oval::Offset(Vector3 p) const {
  const float along = std::fabs(p.z) - halfLength;
  if (along <= 0) return std::fabs(std::fabs(p.x) - halfWidth);
  return std::fabs(std::hypot(p.x, along) - halfWidth);
}

void TestTrackDirector::OnStarted() { Drive(kind_); }

void TestTrackDirector::Drive(VehicleKind kind) {
  Vector3 at = startPosition;
  float heading = startHeading;
  if (vehicle_) {
    // The new vehicle stands upright where the old one was, facing its way.
    at = vehicle_->transform().position() + Vector3{0, 0.3f, 0};
    // Must be read before the vehicle is destroyed. Only the heading is kept, so pitch and roll
    // are dropped: forward (1, 0, 0) gives 90 degrees.
    const Vector3 f = vehicle_->transform().forward();
    heading = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    engine::Engine::Get().DestroyImmediate(*vehicle_);
  }
  // A rider is parented to the vehicle only if a seat anchor was found; otherwise it is a separate
  // object and needs this.
  if (rider_) engine::Engine::Get().DestroyImmediate(*rider_);
  kind_ = kind;
  engine::Scene& scene = object().scene();
  engine::SceneObject& v = BuilderOf(kind)(scene, nullptr, "PlayerVehicle", LookOf(kind), VehicleBuild::Drivable);
  v.transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, heading, 0));
  vehicle_ = v;
  if (auto* car = v.GetComponent<packages::CarController>()) {
    packages::VehicleSceneManager::Instance().RegisterPlayerVehicle(car);
    car->SetCanControl(true);
  } else if (auto* bike = v.GetComponent<packages::MotorbikeController>()) {
    engine::SceneObject& rider = MakeCharacterModel(scene, nullptr, "Rider", {0.15f, 0.15f, 0.2f, 1}, {0.8f, 0.6f, 0.45f, 1});
    engine::Transform* seat = v.transform().Find(VehicleAnchors::DriverSeat);
    rider.transform().SetPositionAndRotation(seat ? seat->position() - Vector3{0, 0.75f, 0} : at, v.transform().rotation());
    bike->Mount(rider.transform());
    if (seat) rider.transform().SetParent(seat, true);
    Seat(rider);
    rider_ = rider;
  }
  laps_ = 0;
  sectorsSeen_ = 0;
  // Starting from the new vehicle's own z keeps the first WatchLap from seeing a jump across the
  // start line.
  lastZ_ = at.z;
  lapStart_ = engine::Time::time();
  offRoad_ = false;
  if (minimap) minimap->target = &v.transform();
  if (label) label->text = std::string(VehicleKindName(kind)) + "   N next vehicle   C view   V chase camera";
  AimCameras();
}

void TestTrackDirector::AimCameras() {
  if (!vehicle_) return;
  packages::VehicleSceneManager::Instance().activePlayerCamera = chaseCamera.get();
  if (chaseCamera) {
    // The chase camera frames each new vehicle from its bounds, a bus from farther back than a bike.
    chaseCamera->target = &vehicle_->transform();
    chaseCamera->SnapBehindTarget();
  }
  if (vehicleView_ && vehicleCamera) {
    engine::Transform& t = vehicle_->transform();
    // Keeps the current view across a vehicle change; when the mode is None, the view starts
    // inside.
    const auto mode = vehicleCamera->cameraMode == zvVehicleCamera::VehicleCameraMode::None
                          ? zvVehicleCamera::VehicleCameraMode::Inside
                          : vehicleCamera->cameraMode;
    vehicleCamera->SetMainTarget(&t, mode, t.Find(VehicleAnchors::CameraPivot), t.Find(VehicleAnchors::OutsidePivot),
                                 insideData, outsideData, orbitData);
  }
}

void TestTrackDirector::UseVehicleCamera(bool on) {
  vehicleView_ = on && vehicleCamera;
  if (vehicleCamera) {
    if (!vehicleView_) vehicleCamera->SetMainTarget(nullptr, zvVehicleCamera::VehicleCameraMode::None, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr);
    vehicleCamera->object().SetActive(vehicleView_);
  }
  if (chaseCamera) chaseCamera->object().SetActive(!vehicleView_);
  AimCameras();
}

void TestTrackDirector::WatchLap() {
  if (!vehicle_ || oval.roadWidth <= 0) return;
  const Vector3 p = vehicle_->transform().position();
  const bool off = oval.Offset(p) > oval.roadWidth / 2;
  if (off && !offRoad_) engine::Log::Info(vehicle_->name() + " left the road");
  offRoad_ = off;
  // The far end gives 1, the other straight 2 and the near end 4, so all three make 7. The
  // straight with the start line sets no bit, and the order of the marks is not checked.
  if (p.z > oval.halfLength)
    sectorsSeen_ |= 1u;
  else if (p.z < -oval.halfLength)
    sectorsSeen_ |= 4u;
  else if (p.x < 0)
    sectorsSeen_ |= 2u;
  // Counts only crossings towards rising z on the x > 0 straight: with the line at 0, going from
  // -0.4 to 0.3 counts, the reverse does not.
  const bool crossed = p.x > 0 && lastZ_ < startPosition.z && p.z >= startPosition.z;
  // Must come before the return below, or the next frame would compare against a stale z.
  lastZ_ = p.z;
  if (!crossed || sectorsSeen_ != 7u) return;
  ++laps_;
  sectorsSeen_ = 0;
  char line[48];
  std::snprintf(line, sizeof line, "lap %d: %.2f s", laps_, engine::Time::time() - lapStart_);
  engine::Log::Info(line);
  lapStart_ = engine::Time::time();
}

void TestTrackDirector::OnFrame() {
  WatchLap();
  // The modulo wraps from the last kind to the first, which needs the kinds numbered from 0
  // without gaps.
  if (engine::Input::GetKeyDown(nextKindKey)) Drive(static_cast<VehicleKind>((static_cast<int>(kind_) + 1) % kVehicleKindCount));
  // While the vehicle camera shows the view it takes C itself.
  if (!vehicleView_ && engine::Input::GetKeyDown(viewKey)) UseVehicleCamera(true);
  if (vehicleView_ && engine::Input::GetKeyDown(chaseKey)) UseVehicleCamera(false);
}

}  // namespace scenes
