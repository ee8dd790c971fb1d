#pragma once
// Runs the vehicle test track: puts the player's view in a vehicle of one kind, switches to
// the next kind on N, and moves the view between the package's chase camera and the
// vehicle camera (C leaves the chase camera for the seat and then cycles the vehicle
// camera's views; V goes back to the chase camera). It logs each lap ("lap 1: 41.20 s") and
// each time the vehicle's centre leaves the road ("PlayerVehicle left the road").
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/packages/Minimap.h"
#include "platform/ui/Widgets.h"
#include "riding/zvVehicleCamera.h"
#include "scenes/VehicleTemplates.h"

namespace scenes {

class TestTrackDirector : public engine::Component {
 public:
  engine::KeyCode nextKindKey = engine::KeyCode::N;
  engine::KeyCode viewKey = engine::KeyCode::C;
  engine::KeyCode chaseKey = engine::KeyCode::V;
  engine::Ref<packages::ChaseCamera> chaseCamera;
  engine::Ref<com::brennix::games::zvVehicleCamera> vehicleCamera;
  std::shared_ptr<com::brennix::games::zvInsideModeData> insideData;
  std::shared_ptr<com::brennix::games::zvOutsideModeData> outsideData;
  std::shared_ptr<com::brennix::games::zvOrbitModeData> orbitData;
  /// The road's centre line: straights along z at x = +-halfWidth joined by half circles round
  /// (0, +-halfLength); the road is roadWidth wide.
  struct Oval {
    float halfWidth = 0, halfLength = 0, roadWidth = 0;
    /// Metres from the centre line, on the ground.
    float Offset(engine::Vector3 p) const;
  };
  Oval oval;
  /// Where the first vehicle stands; later ones take the place of the one they replace.
  engine::Vector3 startPosition;
  float startHeading = 0;
  /// Centred on the vehicle driven.
  engine::Ref<packages::Minimap> minimap;
  /// Shows the kind driven and the keys.
  engine::Ref<engine::Text> label;

  /// Replaces the vehicle with one of `kind`, where the last one was, and gives it to the player.
  void Drive(VehicleKind kind);
  VehicleKind kind() const { return kind_; }
  engine::SceneObject* vehicle() const { return vehicle_.get(); }
  /// True while the vehicle camera (not the chase camera) shows the view.
  bool vehicleView() const { return vehicleView_; }
  /// Whole rounds the vehicle has driven since it was put on the track, counted at its start line.
  int laps() const { return laps_; }

  void OnStarted() override;
  void OnFrame() override;

 private:
  void UseVehicleCamera(bool on);
  void AimCameras();
  /// Counts laps and notes the vehicle leaving the road.
  void WatchLap();

  VehicleKind kind_ = VehicleKind::SmallCar;
  engine::Ref<engine::SceneObject> vehicle_, rider_;
  bool vehicleView_ = false;
  int laps_ = 0;
  unsigned sectorsSeen_ = 0;  // bits of the far end, the other straight and the near end
  float lastZ_ = 0;
  double lapStart_ = 0;
  bool offRoad_ = false;
};

}  // namespace scenes
