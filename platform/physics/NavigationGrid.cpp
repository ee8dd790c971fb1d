/*
 * Marks grid cells blocked by static colliders and plans paths over the rest with an A* search.
 * Build sizes the arrays and tests the cells; FindPath snaps both ends to walkable cells, runs
 * search, follows the parent links back from the goal and, when pulled, keeps only the corners
 * that IsClear cannot see past. A cell's index is z * width_ + x. The search arrays, heap and cell
 * path are members reused by each call, so two FindPath calls must not overlap on one grid.
 * Collider changes after Build count only once it runs again.
 */
#include "platform/physics/NavigationGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kSqrt2 = 1.41421356f;
// How far (in cells) a blocked start or goal looks for a walkable cell.
constexpr int kSnapCells = 8;
constexpr std::array<std::array<int, 2>, 8> kNeighbours = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Colliders carried by a rigidbody are left out because they can move away, while a blocked cell
// stays blocked until the next Build.
bool IsStaticSolid(const Collider& c, uint32_t layers) {
  return c.isActiveAndEnabled() && !c.isTrigger() && !c.attachedRigidbody() &&
         (layers & (1u << c.object().layer())) != 0;
}

// Length of the shortest eight-way path on an empty grid, using the step costs of search, so it
// never overestimates. For 5 by 2 cells it is 3 straight steps plus 2 diagonal ones, about 5.83.
float Octile(int dx, int dz) {
  dx = std::abs(dx);
  dz = std::abs(dz);
  return static_cast<float>(std::max(dx, dz) - std::min(dx, dz)) + kSqrt2 * static_cast<float>(std::min(dx, dz));
}
}  // namespace

NavigationGrid::NavigationGrid(Engine& /*engine*/) {}

NavigationGrid& NavigationGrid::Get() { return Engine::Get().system<NavigationGrid>(); }

void NavigationGrid::Clear() {
  // With both sizes at 0, walkable turns down every cell before it would index the emptied array.
  width_ = depth_ = 0;
  blocked_.clear();
}

void NavigationGrid::Build(const NavigationGridSettings& s) {
  settings_ = s;
  // The lower bound keeps the divisions by the cell size away from zero.
  settings_.cellSize = std::max(0.05f, s.cellSize);
  const float cell = settings_.cellSize;
  // Rounding up makes the grid cover at least the requested size: 10.2 with cells of 0.5 gives 21
  // cells, or 10.5. The origin is worked out from that rounded extent, so the grid stays centred.
  width_ = std::max(1, static_cast<int>(std::ceil(std::fabs(s.size.x) / cell)));
  depth_ = std::max(1, static_cast<int>(std::ceil(std::fabs(s.size.y) / cell)));
  origin_ = {s.center.x - width_ * cell * 0.5f, s.center.y, s.center.z - depth_ * cell * 0.5f};
  const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_);
  blocked_.assign(n, 0);
  cost_.assign(n, 0.f);
  estimate_.assign(n, 0.f);
  parent_.assign(n, -1);
  heapIndex_.assign(n, -1);
  stamp_.assign(n, 0);
  closed_.assign(n, 0);
  heap_.clear();
  // A cell is in the heap at most once, so this capacity is enough for every search.
  heap_.reserve(n);
  cellPath_.clear();
  cellPath_.reserve(n);
  search_ = 0;

  // Candidate cells come from each collider's box grown by the radius; each candidate is then
  // tested exactly against the colliders with one overlap of its grown cell in the height band.
  Physics::SyncTransforms();
  const float r = std::max(0.f, settings_.agentRadius);
  // With the floor at 0, a step height of 0.4 and an agent height of 2, a kerb of 0.3 and a beam
  // starting at 2.5 both fall outside the band and block nothing.
  const float bandLow = origin_.y + settings_.stepHeight, bandHigh = origin_.y + settings_.agentHeight;
  std::vector<uint8_t> candidate(n, 0);
  for (Collider* c : Engine::Get().FindObjectsOfType<Collider>()) {
    if (!IsStaticSolid(*c, settings_.obstacleLayers)) continue;
    const Bounds b = c->bounds();
    if (b.max().y < bandLow || b.min().y > bandHigh) continue;
    // floor rounds negative offsets down, where a plain cast would pull them to cell 0. After
    // clamping, a collider wholly beside the grid leaves the first index above the last, so the
    // loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((b.min().x - r - origin_.x) / cell)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((b.max().x + r - origin_.x) / cell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((b.min().z - r - origin_.z) / cell)));
    const int z1 = std::min(depth_ - 1, static_cast<int>(std::floor((b.max().z + r - origin_.z) / cell)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) candidate[static_cast<std::size_t>(z * width_ + x)] = 1;
  }
  // Growing the cell by the radius lets the planner treat the agent as a point: a 0.5 cell and a
  // 0.3 radius give a half width of 0.55.
  const Vector3 half{cell * 0.5f + r, (bandHigh - bandLow) * 0.5f, cell * 0.5f + r};
  std::array<RaycastHit, 16> hits;
  for (std::size_t i = 0; i < n; ++i) {
    if (!candidate[i]) continue;
    Vector3 centre = centreOf(static_cast<int>(i));
    centre.y = (bandLow + bandHigh) * 0.5f;
    const int count = Physics::OverlapBox(centre, half, hits, Quaternion::identity(), settings_.obstacleLayers,
                                          QueryTriggerInteraction::Ignore);
    // The overlap filters by layer and trigger only, so colliders with a rigidbody can still turn
    // up and are passed over here.
    for (int h = 0; h < count && !blocked_[i]; ++h)
      if (const Collider* c = hits[static_cast<std::size_t>(h)].collider.get(); c && !c->attachedRigidbody())
        blocked_[i] = 1;
  }
}

int NavigationGrid::walkableCount() const {
  return static_cast<int>(std::count(blocked_.begin(), blocked_.end(), uint8_t{0}));
}

bool NavigationGrid::cellOf(Vector3 p, int& outX, int& outZ) const {
  if (!built()) return false;
  const float fx = (p.x - origin_.x) / settings_.cellSize, fz = (p.z - origin_.z) / settings_.cellSize;
  // Written as a negated "inside" test so that NaN coordinates fail too, before the casts to int.
  if (!(fx >= 0 && fz >= 0 && fx < static_cast<float>(width_) && fz < static_cast<float>(depth_))) return false;
  outX = static_cast<int>(fx);
  outZ = static_cast<int>(fz);
  return true;
}

Vector3 NavigationGrid::centreOf(int cell) const {
  const int x = cell % width_, z = cell / width_;
  return {origin_.x + (static_cast<float>(x) + 0.5f) * settings_.cellSize, origin_.y,
          origin_.z + (static_cast<float>(z) + 0.5f) * settings_.cellSize};
}

bool NavigationGrid::walkable(int x, int z) const {
  return x >= 0 && z >= 0 && x < width_ && z < depth_ && !blocked_[static_cast<std::size_t>(z * width_ + x)];
}

bool NavigationGrid::IsWalkable(Vector3 p) const {
  int x, z;
  return cellOf(p, x, z) && walkable(x, z);
}

// Searches square rings outwards, ring 0 being the cell itself, and takes the closest cell of the
// first ring that has one. A cell at offset (3,3), squared distance 18, therefore wins over (4,0)
// at 16, which lies one ring further out.
int NavigationGrid::nearestWalkable(int x, int z) const {
  for (int ring = 0; ring <= kSnapCells; ++ring) {
    int best = -1;
    int bestD = 0;
    for (int dz = -ring; dz <= ring; ++dz)
      for (int dx = -ring; dx <= ring; ++dx) {
        if (std::max(std::abs(dx), std::abs(dz)) != ring || !walkable(x + dx, z + dz)) continue;
        const int d = dx * dx + dz * dz;
        if (best < 0 || d < bestD) {
          best = (z + dz) * width_ + (x + dx);
          bestD = d;
        }
      }
    if (best >= 0) return best;
  }
  return -1;
}

// False as well when either end is off the grid.
bool NavigationGrid::IsClear(Vector3 from, Vector3 to) const {
  int x, z, ex, ez;
  if (!cellOf(from, x, z) || !cellOf(to, ex, ez)) return false;
  // Walks every cell the segment passes through (a corner crossing visits both side cells).
  const float cell = settings_.cellSize;
  const float dx = to.x - from.x, dz = to.z - from.z;
  const int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
  const float inf = Physics::Infinity;
  // Fraction of the segment needed to cross one cell on each axis. An axis without movement gets
  // infinity, so its boundary is never the next one reached.
  const float deltaX = dx != 0 ? cell / std::fabs(dx) : inf, deltaZ = dz != 0 ? cell / std::fabs(dz) : inf;
  const float nextX = origin_.x + static_cast<float>(x + (stepX > 0 ? 1 : 0)) * cell;
  const float nextZ = origin_.z + static_cast<float>(z + (stepZ > 0 ? 1 : 0)) * cell;
  // Fraction of the segment at which the first boundary is met. With unit cells from origin 0,
  // going from x 0.25 to 2.25 gives tX = 0.75 / 2 = 0.375 and a deltaX of 0.5.
  float tX = dx != 0 ? (nextX - from.x) / dx : inf, tZ = dz != 0 ? (nextZ - from.z) / dz : inf;
  if (!walkable(x, z)) return false;
  const int steps = std::abs(ex - x) + std::abs(ez - z);
  for (int i = 0; i < steps; ++i) {
    if (std::fabs(tX - tZ) < 1e-6f) {
      // The same rule as for diagonal steps in search, so a straight stretch cannot slip between
      // two blocked cells that touch at a corner.
      if (!walkable(x + stepX, z) || !walkable(x, z + stepZ)) return false;
      x += stepX;
      z += stepZ;
      tX += deltaX;
      tZ += deltaZ;
      // A corner crossing moves on both axes and so uses up two of the counted steps.
      ++i;
    } else if (tX < tZ) {
      x += stepX;
      tX += deltaX;
    } else {
      z += stepZ;
      tZ += deltaZ;
    }
    if (!walkable(x, z)) return false;
  }
  return true;
}

// Restores the min-heap on estimate_ after a cell was added or became cheaper. Costlier parents
// slide down and the cell is written once at the end; each move updates heapIndex_, which search
// relies on to find a cell again.
void NavigationGrid::heapUp(int index) {
  const int cell = heap_[static_cast<std::size_t>(index)];
  while (index > 0) {
    const int up = (index - 1) / 2;
    const int other = heap_[static_cast<std::size_t>(up)];
    if (estimate_[static_cast<std::size_t>(other)] <= estimate_[static_cast<std::size_t>(cell)]) break;
    heap_[static_cast<std::size_t>(index)] = other;
    heapIndex_[static_cast<std::size_t>(other)] = index;
    index = up;
  }
  heap_[static_cast<std::size_t>(index)] = cell;
  heapIndex_[static_cast<std::size_t>(cell)] = index;
}

void NavigationGrid::heapDown(int index) {
  const int size = static_cast<int>(heap_.size());
  const int cell = heap_[static_cast<std::size_t>(index)];
  while (true) {
    int child = 2 * index + 1;
    if (child >= size) break;
    // The cheaper child has to move up, or it would end up below a costlier parent.
    if (child + 1 < size && estimate_[static_cast<std::size_t>(heap_[static_cast<std::size_t>(child + 1)])] <
                                estimate_[static_cast<std::size_t>(heap_[static_cast<std::size_t>(child)])])
      ++child;
    const int other = heap_[static_cast<std::size_t>(child)];
    if (estimate_[static_cast<std::size_t>(other)] >= estimate_[static_cast<std::size_t>(cell)]) break;
    heap_[static_cast<std::size_t>(index)] = other;
    heapIndex_[static_cast<std::size_t>(other)] = index;
    index = child;
  }
  heap_[static_cast<std::size_t>(index)] = cell;
  heapIndex_[static_cast<std::size_t>(cell)] = index;
}

void NavigationGrid::heapPush(int cell) {
  heap_.push_back(cell);
  heapUp(static_cast<int>(heap_.size()) - 1);
}

// The heap must not be empty. The last cell takes the root's place and sinks; when the popped cell
// was the only one, nothing is left to sink.
int NavigationGrid::heapPop() {
  const int top = heap_.front();
  heap_.front() = heap_.back();
  heap_.pop_back();
  heapIndex_[static_cast<std::size_t>(top)] = -1;
  if (!heap_.empty()) heapDown(0);
  return top;
}

bool NavigationGrid::search(int start, int goal) {
  // A cell's cost and parent count only while its stamp equals search_, which spares clearing the
  // arrays for each search. The value 0 is kept for untouched cells.
  if (++search_ == 0) {  // the stamps wrapped: start them again
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    std::fill(closed_.begin(), closed_.end(), 0u);
    search_ = 1;
  }
  heap_.clear();
  const int gx = goal % width_, gz = goal / width_;
  // Changes the estimate without touching the heap, so the caller must follow with heapPush for a
  // new cell or heapUp for one already queued.
  auto open = [&](int cell, int from, float cost) {
    const std::size_t c = static_cast<std::size_t>(cell);
    stamp_[c] = search_;
    cost_[c] = cost;
    parent_[c] = from;
    estimate_[c] = cost + Octile(cell % width_ - gx, cell / width_ - gz);
  };
  open(start, -1, 0.f);
  heapPush(start);
  while (!heap_.empty()) {
    const int cell = heapPop();
    // The goal is accepted when popped, not when first reached, because a cheaper way to it may
    // turn up until then.
    if (cell == goal) return true;
    closed_[static_cast<std::size_t>(cell)] = search_;
    const int x = cell % width_, z = cell / width_;
    for (const auto& [ox, oz] : kNeighbours) {
      const int nx = x + ox, nz = z + oz;
      if (!walkable(nx, nz)) continue;
      // A diagonal step may not cut a blocked corner.
      if (ox != 0 && oz != 0 && (!walkable(x + ox, z) || !walkable(x, z + oz))) continue;
      const int next = nz * width_ + nx;
      const std::size_t ni = static_cast<std::size_t>(next);
      // The estimate drops by no more than a step costs, so a closed cell already has its lowest
      // cost.
      if (closed_[ni] == search_) continue;
      const float cost = cost_[static_cast<std::size_t>(cell)] + (ox != 0 && oz != 0 ? kSqrt2 : 1.f);
      if (stamp_[ni] != search_) {
        open(next, cell, cost);
        heapPush(next);
      } else if (cost < cost_[ni]) {
        open(next, cell, cost);
        // The cell is stamped but not closed, so it is still in the heap and its index is valid.
        // Its estimate only fell, so it can only need to rise.
        heapUp(heapIndex_[ni]);
      }
    }
  }
  return false;
}

NavigationPathStatus NavigationGrid::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& outCorners, bool pulled) {
  outCorners.clear();
  int sx, sz, gx, gz;
  // An end off the grid yields the straight line without a look at obstacles.
  if (!cellOf(from, sx, sz) || !cellOf(to, gx, gz) || (pulled && IsClear(from, to))) {
    outCorners.push_back(to);
    return NavigationPathStatus::Straight;
  }
  const int start = nearestWalkable(sx, sz);
  const int goal = nearestWalkable(gx, gz);
  if (start < 0 || goal < 0 || !search(start, goal)) return NavigationPathStatus::NoPath;
  // A blocked goal is replaced by the centre of the cell it snapped to, so the path may end short
  // of `to`.
  const Vector3 end = walkable(gx, gz) ? to : centreOf(goal);

  cellPath_.clear();
  // The start's parent is -1, which ends the walk.
  for (int c = goal; c >= 0; c = parent_[static_cast<std::size_t>(c)]) cellPath_.push_back(c);
  std::reverse(cellPath_.begin(), cellPath_.end());
  if (!pulled) {
    for (int c : cellPath_) outCorners.push_back(centreOf(c));
    outCorners.back() = end;
    return NavigationPathStatus::Complete;
  }
  // From each corner, the farthest cell centre still in sight becomes the next corner.
  Vector3 corner = walkable(sx, sz) ? from : centreOf(start);
  std::size_t i = 0;
  const std::size_t last = cellPath_.size() - 1;
  // With a one-cell path, corner and end share a walkable cell, so the loop is not entered and j
  // stays within the path.
  while (!IsClear(corner, end)) {
    // Taking at least the next cell, even when its centre is not in sight, makes each pass move
    // forward and the loop end.
    std::size_t j = i + 1;
    while (j < last && IsClear(corner, centreOf(cellPath_[j + 1]))) ++j;
    corner = centreOf(cellPath_[j]);
    outCorners.push_back(corner);
    i = j;
    // Here the corner is the centre of the goal cell, which also holds `end`.
    if (i >= last) break;
  }
  outCorners.push_back(end);
  return NavigationPathStatus::Complete;
}

}  // namespace engine
