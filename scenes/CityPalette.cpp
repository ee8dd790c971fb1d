/*
 * Turns a fixed table of colours into the shared materials that the city's parts are drawn with.
 * Make calls Paint once per surface, stores the returned shared pointer in that surface's field,
 * and then fills the facade list in a loop. Every call to Make builds a fresh set, so sharing
 * depends on the caller making one palette and handing it on by reference, as the road builder
 * takes it.
 */
#include "scenes/CityPalette.h"

#include <string>

#include "scenes/CityBlock.h"

namespace scenes {
namespace {

CityPalette::MaterialRef Paint(const std::string& name, engine::Color c) {
  auto m = engine::Material::Create(name);
  m->setColor(c);
  return m;
}

}  // namespace

CityPalette CityPalette::Make() {
  CityPalette p;
  p.grass = Paint("Grass", {0.3f, 0.46f, 0.24f, 1});
  p.asphalt = Paint("Asphalt", {0.17f, 0.17f, 0.19f, 1});
  p.laneLine = Paint("LaneLine", {0.92f, 0.92f, 0.88f, 1});
  p.centreLine = Paint("CentreLine", {0.96f, 0.76f, 0.12f, 1});
  p.kerb = Paint("Kerb", {0.52f, 0.52f, 0.5f, 1});
  p.sidewalk = Paint("Sidewalk", {0.7f, 0.68f, 0.63f, 1});
  p.courtyard = Paint("Courtyard", {0.5f, 0.5f, 0.47f, 1});
  p.lawn = Paint("Lawn", {0.33f, 0.55f, 0.26f, 1});
  p.paving = Paint("Paving", {0.78f, 0.7f, 0.58f, 1});
  p.darkPaving = Paint("DarkPaving", {0.58f, 0.5f, 0.42f, 1});
  p.parking = Paint("Parking", {0.24f, 0.24f, 0.26f, 1});
  p.bay = Paint("Bay", {0.55f, 0.2f, 0.18f, 1});
  // Glass and trim take named constants instead of literals here, so changing a constant changes
  // these materials too.
  p.glass = Paint("Glass", kGlassColor);
  p.trim = Paint("Trim", kTrimColor);
  p.door = Paint("Door", {0.35f, 0.22f, 0.12f, 1});
  p.roof = Paint("Roof", {0.5f, 0.2f, 0.15f, 1});
  p.garageDoor = Paint("GarageDoor", {0.82f, 0.82f, 0.8f, 1});
  p.trunk = Paint("Trunk", {0.4f, 0.27f, 0.15f, 1});
  p.leaves = Paint("Leaves", {0.22f, 0.47f, 0.19f, 1});
  p.darkLeaves = Paint("DarkLeaves", {0.15f, 0.36f, 0.15f, 1});
  p.pole = Paint("Pole", {0.3f, 0.32f, 0.35f, 1});
  p.lamp = Paint("Lamp", {1, 0.95f, 0.72f, 1});
  p.water = Paint("Water", {0.18f, 0.45f, 0.72f, 1});
  p.concrete = Paint("Concrete", {0.66f, 0.66f, 0.63f, 1});
  p.stripe = Paint("Stripe", {0.82f, 0.16f, 0.1f, 1});
  p.policeBlue = Paint("PoliceBlue", {0.12f, 0.25f, 0.62f, 1});
  p.policeRed = Paint("PoliceRed", {0.85f, 0.1f, 0.1f, 1});
  p.bench = Paint("Bench", {0.45f, 0.3f, 0.18f, 1});
  constexpr engine::Color kFacades[] = {
      {0.62f, 0.32f, 0.26f, 1}, {0.8f, 0.72f, 0.56f, 1}, {0.56f, 0.57f, 0.61f, 1}, {0.87f, 0.84f, 0.74f, 1},
      {0.42f, 0.48f, 0.57f, 1}, {0.74f, 0.47f, 0.33f, 1}, {0.52f, 0.55f, 0.42f, 1}, {0.9f, 0.9f, 0.88f, 1},
      {0.34f, 0.34f, 0.37f, 1}, {0.68f, 0.6f, 0.72f, 1}};
  // The list keeps the table's order, ten entries at indices 0 to 9. Reordering or resizing the
  // table can therefore change which facade a given city seed picks.
  for (engine::Color c : kFacades) p.facades.push_back(Paint("Facade", c));
  return p;
}

}  // namespace scenes
