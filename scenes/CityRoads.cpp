#include "scenes/CityRoads.h"

#include "scenes/CityLayout.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::Vector2;
using namespace CityLayout;

namespace {

// The lane edge line runs this far from the kerb, this wide.
constexpr float kLineGap = 0.3f, kLineWidth = 0.15f;
constexpr float kKerbWidth = 0.2f;
constexpr float kCentreLineWidth = 0.12f, kCentreLineGap = 0.12f;
constexpr float kStopLineWidth = 0.45f, kStopLineBack = 0.5f;

Vector2 Square(float side) { return {side, side}; }

// The frame round the whole grid: the outer roads' far sidewalks, their kerb and edge line.
void OuterFrame(engine::Scene& scene, engine::SceneObject& city, const CityPalette& p) {
  const float side = 2 * kCityHalf, kerbInside = side - 2 * kSidewalkWidth;
  GroundSlab(scene, city, "OuterKerb", p.kerb, {}, Square(side), GroundLayer::OuterKerb);
  GroundSlab(scene, city, "OuterSidewalk", p.sidewalk, {}, Square(side - 2 * kKerbWidth), GroundLayer::OuterSidewalk);
  GroundSlab(scene, city, "OuterLine", p.laneLine, {}, Square(kerbInside - 2 * kLineGap), GroundLayer::OuterLine);
  GroundSlab(scene, city, "Road", p.asphalt, {}, Square(kerbInside - 2 * (kLineGap + kLineWidth)),
             GroundLayer::Asphalt);
}

// A block's edge line, kerb and sidewalk, one slab each, stacked so each shows as a ring.
void BlockRings(engine::Scene& scene, engine::SceneObject& city, const CityPalette& p, Vector2 c) {
  const float sidewalk = kBlockInterior + 2 * kSidewalkWidth;
  GroundSlab(scene, city, "LaneLine", p.laneLine, c, Square(sidewalk + 2 * (kLineGap + kLineWidth)),
             GroundLayer::Marking);
  GroundSlab(scene, city, "Road", p.asphalt, c, Square(sidewalk + 2 * kLineGap), GroundLayer::BlockAsphalt);
  GroundSlab(scene, city, "Kerb", p.kerb, c, Square(sidewalk), GroundLayer::Kerb);
  GroundSlab(scene, city, "Sidewalk", p.sidewalk, c, Square(sidewalk - 2 * kKerbWidth), GroundLayer::Sidewalk);
}

// Between two crossings of a road: the double centre line, and a stop line across the lane that
// drives into each crossing (traffic keeps right).
void RoadSegment(engine::Scene& scene, engine::SceneObject& city, const CityPalette& p, float line, float from,
                 float to, bool alongX) {
  const float length = to - from - kRoadWidth, mid = (from + to) / 2;
  const auto at = [&](float along, float across) { return alongX ? Vector2{along, across} : Vector2{across, along}; };
  const auto size = [&](float along, float across) { return alongX ? Vector2{along, across} : Vector2{across, along}; };
  for (float side : {-1.f, 1.f})
    GroundSlab(scene, city, "CentreLine", p.centreLine, at(mid, line + side * (kCentreLineGap + kCentreLineWidth) / 2),
               size(length, kCentreLineWidth), GroundLayer::Marking);
  // Heading up the axis, the right-hand lane is on the lower side of the line along x and on the
  // upper side along z; heading down, the other.
  const float upLane = alongX ? -1.f : 1.f;
  // Across the lane from beside the centre line to the edge line.
  const float inner = kCentreLineGap / 2 + kCentreLineWidth + 0.02f, outer = kLaneWidth - kLineGap - kLineWidth;
  const float lane = outer - inner, laneMid = (inner + outer) / 2;
  const float stop = kRoadWidth / 2 + kStopLineBack + kStopLineWidth / 2;
  GroundSlab(scene, city, "StopLine", p.laneLine, at(to - stop, line + upLane * laneMid), size(kStopLineWidth, lane),
             GroundLayer::Marking);
  GroundSlab(scene, city, "StopLine", p.laneLine, at(from + stop, line - upLane * laneMid), size(kStopLineWidth, lane),
             GroundLayer::Marking);
}

}  // namespace

engine::SceneObject& GroundSlab(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                                const CityPalette::MaterialRef& material, Vector2 centre, Vector2 size,
                                GroundLayer layer) {
  const float top = static_cast<float>(layer) * kGroundLayerStep;
  return Part(scene, parent, name, engine::PrimitiveShape::Box, {centre.x, top - kGroundLayerStep / 2, centre.y},
              {size.x, kGroundLayerStep, size.y}, material);
}

void BuildCityRoads(engine::Scene& scene, engine::SceneObject& city, const CityPalette& p) {
  // A plane is 10 m across.
  Part(scene, city, "Grass", engine::PrimitiveShape::Plane, {}, {kGroundSize / 10, 1, kGroundSize / 10}, p.grass);
  OuterFrame(scene, city, p);
  for (int col = 0; col < kBlocksPerSide; ++col)
    for (int row = 0; row < kBlocksPerSide; ++row) {
      const engine::Vector3 c = BlockCentre({col, row});
      BlockRings(scene, city, p, {c.x, c.z});
    }
  for (float line : kRoadLines)
    for (size_t i = 0; i + 1 < kRoadLines.size(); ++i)
      for (bool alongX : {true, false}) RoadSegment(scene, city, p, line, kRoadLines[i], kRoadLines[i + 1], alongX);
}

}  // namespace scenes
