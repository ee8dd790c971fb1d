#pragma once
// The navigation grid agents plan on: a square grid over a floor, a cell blocked where a static
// solid collider reaches into the agent's height band within the agent's radius of the cell. A*
// plans over the eight neighbours into buffers sized when the grid is built, so planning allocates
// nothing; paths are pulled straight between corners that see each other. Made once per engine
// with `engine.system<NavigationGrid>()`; scenes build it with a NavigationSurface.
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics.h"

namespace engine {

/// What a navigation grid covers and which colliders block it.
struct NavigationGridSettings {
  /// Centre of the covered area; its height is the floor's.
  Vector3 center;
  /// Metres covered along x and z.
  Vector2 size{100, 100};
  /// Metres per cell side; usually 0.5.
  float cellSize = 0.5f;
  /// Clearance a path keeps from obstacles; above the walkers' capsule radius.
  float agentRadius = 0.5f;
  /// Colliders between floor + stepHeight and floor + agentHeight block.
  float agentHeight = 1.8f;
  float stepHeight = 0.4f;
  uint32_t obstacleLayers = Physics::DefaultRaycastLayers;
};

/// How a path was found.
enum class NavigationPathStatus : int32_t {
  Complete = 0,  ///< planned on the grid
  Straight = 1,  ///< a straight line: nothing in the way, or outside the grid
  NoPath = 2,    ///< the goal cannot be reached
};

class NavigationGrid final : public Subsystem {
 public:
  explicit NavigationGrid(Engine& engine);

  /// The live engine's grid, made on first use (empty until built).
  static NavigationGrid& Get();

  /// Rasterises the active static solid colliders on the obstacle layers; replaces any earlier grid.
  void Build(const NavigationGridSettings& settings);
  /// Forgets the grid: agents then move in straight lines.
  void Clear();
  bool built() const { return width_ > 0; }
  const NavigationGridSettings& settings() const { return settings_; }
  int width() const { return width_; }
  int depth() const { return depth_; }
  /// Cells that are not blocked.
  int walkableCount() const;

  /// On the grid and not blocked.
  bool IsWalkable(Vector3 p) const;
  /// Every cell the flat segment crosses is walkable (both ends on the grid).
  bool IsClear(Vector3 from, Vector3 to) const;
  /// Plans from `from` to `to` into `outCorners` (cleared first; ends at the goal, or the nearest
  /// walkable point to a blocked goal). `pulled` false keeps every cell centre of the A* path.
  NavigationPathStatus FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& outCorners, bool pulled = true);

 private:
  bool cellOf(Vector3 p, int& outX, int& outZ) const;
  Vector3 centreOf(int cell) const;
  bool walkable(int x, int z) const;
  /// The nearest walkable cell within a few metres, or -1.
  int nearestWalkable(int x, int z) const;
  bool search(int start, int goal);
  void heapPush(int cell);
  int heapPop();
  void heapUp(int index);
  void heapDown(int index);

  NavigationGridSettings settings_;
  Vector3 origin_;  // the corner at the lowest x and z
  int width_ = 0, depth_ = 0;
  std::vector<uint8_t> blocked_;
  // Search buffers, one entry per cell; a cell belongs to the current search when its stamp matches.
  std::vector<float> cost_, estimate_;
  std::vector<int> parent_, heapIndex_, heap_, cellPath_;
  std::vector<uint32_t> stamp_, closed_;
  uint32_t search_ = 0;
};

}  // namespace engine
