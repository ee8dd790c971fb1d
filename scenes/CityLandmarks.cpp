#include "scenes/CityLandmarks.h"

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/CityBlock.h"
#include "scenes/CityLayout.h"
#include "scenes/CityRoads.h"
#include "scenes/ModelParts.h"
#include "scenes/StreetFurniture.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace CityLayout;

namespace {

SceneObject& Box(engine::Scene& scene, SceneObject& parent, const char* name, Vector3 centre, Vector3 size,
                 const CityPalette::MaterialRef& m, Vector3 euler = {}) {
  return Part(scene, parent, name, PrimitiveShape::Box, centre, size, m, euler);
}

// A drawn part that is also a static wall of its own.
SceneObject& Solid(engine::Scene& scene, SceneObject& parent, const char* name, Vector3 centre, Vector3 size,
                   const CityPalette::MaterialRef& m, int layer) {
  SceneObject& o = Box(scene, parent, name, centre, size, m);
  o.AddComponent<engine::BoxCollider>();
  o.setLayer(layer);
  return o;
}

SceneObject& Trigger(engine::Scene& scene, SceneObject& parent, const char* name, Vector3 centre, Vector3 size,
                     std::string_view tag, int layer) {
  SceneObject& o = scene.CreateObject(name, &parent.transform());
  o.transform().setPosition(centre);
  auto* box = o.AddComponent<engine::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  o.setTag(std::string(tag));
  o.setLayer(layer);
  return o;
}

Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

}  // namespace

SceneObject& BuildHome(engine::Scene& scene, SceneObject& city, const CityPalette& p) {
  SceneObject& home = scene.CreateObject("HomeBlock", &city.transform());
  // The house faces north onto its driveway, which runs east to the avenue; the garage stands on its east side.
  const Vector3 house = kHouseCentre, houseSize{14, 8, 10};
  const float front = house.z + houseSize.z / 2;
  Solid(scene, home, "House", house, houseSize, p.facades[3], engine::Layers::Building);
  // The roof: a square beam turned on its edge, its lower half inside the house.
  Box(scene, home, "HouseRoof", {house.x, house.y + houseSize.y / 2, house.z}, {houseSize.x + 0.8f, 7.2f, 7.2f}, p.roof,
      {45, 0, 0});
  Box(scene, home, "Chimney", {house.x + 4, house.y + 7, house.z - 2}, {1, 3.5f, 1}, p.facades[0]);
  Box(scene, home, "FrontDoor", {house.x, 1.1f, front + 0.05f}, {1.3f, 2.2f, 0.1f}, p.door);
  for (float x : {-4.5f, 4.5f}) Box(scene, home, "HouseWindow", {house.x + x, 1.6f, front + 0.05f}, {2, 1.3f, 0.1f}, p.glass);
  for (float x : {-4.5f, 0.f, 4.5f})
    Box(scene, home, "HouseWindow", {house.x + x, 5.6f, front + 0.05f}, {2, 1.3f, 0.1f}, p.glass);
  Box(scene, home, "HouseWindow", {house.x - houseSize.x / 2 - 0.05f, 5.6f, house.z}, {0.1f, 1.3f, 3}, p.glass);

  const Vector3 garage{house.x + houseSize.x / 2 + 4, 2, house.z - 0.5f}, garageSize{8, 4, 9};
  Solid(scene, home, "Garage", garage, garageSize, p.facades[3], engine::Layers::Building);
  Box(scene, home, "GarageRoof", {garage.x, garageSize.y + 0.15f, garage.z}, {garageSize.x + 0.4f, 0.3f, garageSize.z + 0.4f},
      p.trim);
  Box(scene, home, "GarageDoor", {garage.x, 1.6f, garage.z + garageSize.z / 2 + 0.05f}, {6.4f, 3.2f, 0.1f}, p.garageDoor);

  // The driveway from the house's front past the spawn spots and across the sidewalk to the avenue.
  const float driveEast = BlockCentre(kHomeBlock).x + kBlockInterior / 2 + kSidewalkWidth;
  const float driveWest = house.x - houseSize.x / 2;
  GroundSlab(scene, home, "Driveway", p.parking, {(driveWest + driveEast) / 2, front + 6}, {driveEast - driveWest, 12},
             GroundLayer::Detail);
  // Hedges on the two sides away from the roads' crossing, and garden trees.
  const Vector3 c = BlockCentre(kHomeBlock);
  const float edge = kBlockInterior / 2 - 0.8f;
  Box(scene, home, "Hedge", {c.x - edge, 0.6f, c.z}, {1.2f, 1.2f, kBlockInterior - 2}, p.darkLeaves);
  Box(scene, home, "Hedge", {c.x, 0.6f, c.z - edge}, {kBlockInterior - 2, 1.2f, 1.2f}, p.darkLeaves);
  for (Vector3 at : {Vector3{-110, 0, -72}, Vector3{-108, 0, -86}, Vector3{-72, 0, -110}, Vector3{-76, 0, -72}})
    MakeTree(scene, home, p, at, 1.15f, false);

  return Trigger(scene, home, "HomeTrigger", kHomeTriggerCentre, kHomeTriggerSize, engine::Tags::Home,
                 engine::Layers::IgnoreRaycast);
}

void BuildParking(engine::Scene& scene, SceneObject& city, const CityPalette& p) {
  SceneObject& parking = scene.CreateObject("ParkingBlock", &city.transform());
  // The locked vehicles' bays side by side, a coloured bay each, lines between them and a line behind.
  const Vector3 first = kLockedVehicleSpots.front().spot.position, last = kLockedVehicleSpots.back().spot.position;
  const float width = (last.x - first.x) / static_cast<float>(kLockedVehicleSpots.size() - 1);
  const float depth = kLockedVehicleSpots.front().triggerSize.z;
  for (const LockedVehicleSpot& s : kLockedVehicleSpots) {
    const Vector3 at = s.spot.position;
    GroundSlab(scene, parking, "LockedBay", p.bay, Flat(at), {width, depth}, GroundLayer::Detail);
    GroundSlab(scene, parking, "BayLine", p.laneLine, {at.x - width / 2, at.z}, {0.15f, depth}, GroundLayer::Top);
  }
  GroundSlab(scene, parking, "BayLine", p.laneLine, {last.x + width / 2, last.z}, {0.15f, depth}, GroundLayer::Top);
  GroundSlab(scene, parking, "BayLine", p.laneLine, {(first.x + last.x) / 2, first.z - depth / 2},
             {last.x - first.x + width, 0.15f}, GroundLayer::Top);
  // A row of car bays along the north side, facing south.
  const Vector3 c = BlockCentre(kParkingBlock);
  constexpr float kBay = 3.2f, kLength = 5.5f;
  const float north = c.z + kBlockInterior / 2 - 1.5f;
  for (int i = 0; i <= 12; ++i)
    GroundSlab(scene, parking, "BayLine", p.laneLine, {c.x - 6 * kBay + static_cast<float>(i) * kBay, north - kLength / 2},
               {0.15f, kLength}, GroundLayer::Detail);
  GroundSlab(scene, parking, "BayLine", p.laneLine, {c.x, north - kLength}, {12 * kBay, 0.15f}, GroundLayer::Detail);
  // The attendant's booth by the entrance and lights over the lot.
  Box(scene, parking, "Booth", {c.x + 20, 1.3f, c.z - 20}, {2.4f, 2.6f, 2.4f}, p.garageDoor);
  Box(scene, parking, "BoothRoof", {c.x + 20, 2.7f, c.z - 20}, {3, 0.2f, 3}, p.policeBlue);
  for (float x : {-12.f, 12.f}) MakeStreetLight(scene, parking, p, {c.x + x, 0, c.z + 8}, kNorth);
}

Plaza BuildPlaza(engine::Scene& scene, SceneObject& city, const CityPalette& p) {
  SceneObject& plaza = scene.CreateObject("PlazaBlock", &city.transform());
  const Vector3 c = BlockCentre(kPlazaBlock);
  // Darker paths across the paving, meeting at the pond.
  GroundSlab(scene, plaza, "Path", p.darkPaving, Flat(c), {kBlockInterior, 4}, GroundLayer::Detail);
  GroundSlab(scene, plaza, "Path", p.darkPaving, Flat(c), {4, kBlockInterior}, GroundLayer::Detail);
  // The pond: a basin with a low rim (drawn only), its water a trigger the water probe finds.
  const Vector3 pond = kPondCentre, size = kPondSize;
  GroundSlab(scene, plaza, "PondWater", p.water, Flat(pond), {size.x, size.z}, GroundLayer::Top);
  for (float side : {-1.f, 1.f}) {
    Box(scene, plaza, "PondRim", {pond.x + side * (size.x / 2 + 0.3f), 0.2f, pond.z}, {0.6f, 0.4f, size.z + 1.2f},
        p.concrete);
    Box(scene, plaza, "PondRim", {pond.x, 0.2f, pond.z + side * (size.z / 2 + 0.3f)}, {size.x + 1.2f, 0.4f, 0.6f},
        p.concrete);
  }
  Plaza out;
  out.pond = &Trigger(scene, plaza, "Pond", pond, size, engine::Tags::Water, engine::Layers::Water);
  out.climbWall = &Solid(scene, plaza, "ClimbWall", kClimbWallCentre, kClimbWallSize, p.facades[5],
                         engine::Layers::Obstacle);
  // Holds up its south face.
  const Vector3 w = kClimbWallCentre, ws = kClimbWallSize;
  for (int i = 0; i < 8; ++i) {
    const float x = w.x - ws.x / 2 + 0.8f + static_cast<float>(i) * 0.9f;
    const float y = 0.6f + static_cast<float>((i * 5) % 8) * 0.55f;
    Box(scene, plaza, "Hold", {x, y, w.z - ws.z / 2 - 0.05f}, {0.3f, 0.2f, 0.12f}, i % 2 ? p.centreLine : p.stripe);
  }
  // Benches facing the pond, trees in the corners, lights by the paths.
  for (float side : {-1.f, 1.f}) {
    const Vector3 bx{pond.x + side * 10, 0, pond.z + 6}, bz{pond.x - 6, 0, pond.z + side * 10};
    Box(scene, plaza, "Bench", bx + Vector3{0, 0.45f, 0}, {0.6f, 0.1f, 2.4f}, p.bench);
    Box(scene, plaza, "BenchBack", bx + Vector3{side * 0.3f, 0.8f, 0}, {0.1f, 0.6f, 2.4f}, p.bench);
    Box(scene, plaza, "Bench", bz + Vector3{0, 0.45f, 0}, {2.4f, 0.1f, 0.6f}, p.bench);
    Box(scene, plaza, "BenchBack", bz + Vector3{0, 0.8f, side * 0.3f}, {2.4f, 0.6f, 0.1f}, p.bench);
  }
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f}) MakeTree(scene, plaza, p, c + Vector3{sx * 16, 0, sz * 16}, 1.3f, sx * sz > 0);
  for (float side : {-1.f, 1.f}) MakeStreetLight(scene, plaza, p, c + Vector3{side * 12, 0, 2.5f}, kNorth);
  return out;
}

void BuildPoliceStation(engine::Scene& scene, SceneObject& city, const CityPalette& p) {
  SceneObject& police = scene.CreateObject("PoliceBlock", &city.transform());
  const Vector3 c = BlockCentre(kPoliceBlock);
  // The station faces south across its forecourt to the road where the police car waits.
  const Vector3 station{c.x, 0, c.z - 4}, size{28, 9, 16};
  const float front = station.z - size.z / 2;
  MakeCityBlock(scene, police, "PoliceStation", station, size, BuildingLook{p.concrete, p.glass, p.policeBlue}, 0);
  Box(scene, police, "StationBand", {station.x, 3.6f, station.z}, {size.x + 0.3f, 0.5f, size.z + 0.3f}, p.policeBlue);
  Box(scene, police, "StationSign", {station.x, 7.4f, front - 0.2f}, {9, 1.3f, 0.3f}, p.policeBlue);
  Box(scene, police, "StationSignText", {station.x, 7.4f, front - 0.37f}, {7, 0.35f, 0.05f}, p.garageDoor);
  Box(scene, police, "Porch", {station.x, 3.1f, front - 1.5f}, {7, 0.3f, 3}, p.trim);
  for (float side : {-1.f, 1.f})
    Box(scene, police, "PorchPost", {station.x + side * 3.2f, 1.5f, front - 2.8f}, {0.3f, 3, 0.3f}, p.concrete);
  Box(scene, police, "RoofLight", {station.x - 0.6f, size.y + 0.5f, station.z}, {1.2f, 0.4f, 0.6f}, p.policeRed);
  Box(scene, police, "RoofLight", {station.x + 0.6f, size.y + 0.5f, station.z}, {1.2f, 0.4f, 0.6f}, p.policeBlue);
  // The forecourt with bays for the station's cars, and its flag.
  const float south = c.z - kBlockInterior / 2;
  GroundSlab(scene, police, "Forecourt", p.darkPaving, {c.x, (south + front) / 2}, {size.x + 8, front - south},
             GroundLayer::Detail);
  // Three bays either side of the entrance.
  for (int i = 0; i < 4; ++i) {
    const float x = station.x - size.x / 2 + 2 + static_cast<float>(i) * 3.2f;
    GroundSlab(scene, police, "BayLine", p.laneLine, {x, front - 3}, {0.15f, 5.5f}, GroundLayer::Top);
    GroundSlab(scene, police, "BayLine", p.laneLine, {2 * station.x - x, front - 3}, {0.15f, 5.5f}, GroundLayer::Top);
  }
  const Vector3 flag{station.x + size.x / 2 + 3, 0, south + 4};
  Part(scene, police, "FlagPole", PrimitiveShape::Cylinder, flag + Vector3{0, 5, 0}, {0.15f, 5, 0.15f}, p.pole);
  Box(scene, police, "Flag", flag + Vector3{0.9f, 9.3f, 0}, {1.8f, 1.1f, 0.05f}, p.policeBlue);
}

}  // namespace scenes
