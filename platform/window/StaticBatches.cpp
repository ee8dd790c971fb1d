/*
 * Groups instances that keep still into batches, each drawable in one call, and picks the batches
 * a view can see. A frame runs Begin, Offer per renderer, then End, which compares the gathered
 * parts with those last built and sorts them anew on a difference. NearestFirst returns pointers
 * into the opaque batches, so its result holds until the next rebuild, Clear or NearestFirst.
 */
#include "platform/window/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace window {
namespace {

// Half the size of each primitive shape in its own space.
constexpr std::array<std::array<float, 3>, kShapes> kHalfSizes = {
    {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}, {5, 0, 5}}};

void Enclose(Box& b, const Box& other) {
  for (size_t i = 0; i < 3; ++i) {
    b.lo[i] = std::min(b.lo[i], other.lo[i]);
    b.hi[i] = std::max(b.hi[i], other.hi[i]);
  }
}

}  // namespace

Box WorldBox(const Instance& d, size_t shape) {
  Box b;
  for (size_t row = 0; row < 3; ++row) {
    // Absolute values add up what each column contributes, so the box still encloses a turned
    // shape: a unit cube turned 45 degrees about y reaches 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along
    // x.
    float reach = 0;
    for (size_t col = 0; col < 3; ++col) reach += std::fabs(d.model[col * 4 + row]) * kHalfSizes[shape][col];
    b.lo[row] = d.model[12 + row] - reach;
    b.hi[row] = d.model[12 + row] + reach;
  }
  return b;
}

Frustum::Frustum(const std::array<float, 16>& m) {
  const auto at = [&](size_t row, size_t col) { return m[col * 4 + row]; };
  // A clip-space point is inside when x, y and z lie between -w and w, so the w row plus or minus
  // an axis row gives a plane that is zero or more inside.
  for (size_t axis = 0; axis < 3; ++axis)
    for (size_t side = 0; side < 2; ++side)
      for (size_t k = 0; k < 4; ++k) planes_[axis * 2 + side][k] = at(3, k) + (side ? -at(axis, k) : at(axis, k));
}

bool Frustum::Sees(const Box& b) const {
  for (const auto& p : planes_) {
    float d = p[3];
    // Takes the corner farthest along the plane's normal; if even that one is behind, so is the
    // whole box.
    for (size_t i = 0; i < 3; ++i) d += p[i] * (p[i] >= 0 ? b.hi[i] : b.lo[i]);
    if (d < 0) return false;
  }
  return true;
}

void StaticBatches::Begin() {
  gathered_.clear();
  ++frame_;
}

bool StaticBatches::Offer(const void* renderer, size_t shape, const Instance& instance, bool marked) {
  bool settled = marked;
  if (!marked) {
    Stillness& s = stillness_[renderer];
    s.seen = frame_;
    // A change puts the count back to 0, so a renderer settles on the 30th unchanged offer in a
    // row after it.
    s.frames = s.last == instance ? s.frames + 1 : 0;
    s.last = instance;
    settled = s.frames >= kSettleFrames;
  }
  if (settled) gathered_.push_back({renderer, shape, instance});
  return settled;
}

bool StaticBatches::End() {
  std::erase_if(stillness_, [&](const auto& entry) { return entry.second.seen != frame_; });
  if (gathered_ == built_) return false;
  Rebuild();
  return true;
}

void StaticBatches::Clear() {
  gathered_.clear();
  built_.clear();
  stillness_.clear();
  sorted_.clear();
  opaque_.clear();
  seeThrough_.clear();
}

void StaticBatches::Rebuild() {
  built_ = gathered_;
  sorted_.clear();
  opaque_.clear();
  seeThrough_.clear();
  using Key = std::tuple<bool, size_t, int, int>;
  const auto key = [&](size_t i) {
    const Instance& d = built_[i].instance;
    // Rounds down, not towards zero: x = -10 falls in cell -1 and x = 10 in cell 0, where a plain
    // cast would put both in 0.
    return Key{d.seeThrough(), built_[i].shape, static_cast<int>(std::floor(d.model[12] / kCell)),
               static_cast<int>(std::floor(d.model[14] / kCell))};
  };
  order_.resize(built_.size());
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  for (size_t k = 0; k < order_.size(); ++k) {
    const Part& p = built_[order_[k]];
    const Box box = WorldBox(p.instance, p.shape);
    std::vector<Batch>& into = p.instance.seeThrough() ? seeThrough_ : opaque_;
    if (k == 0 || key(order_[k]) != key(order_[k - 1]))
      into.push_back({p.shape, sorted_.size(), 0, box});
    else
      Enclose(into.back().box, box);
    ++into.back().count;
    sorted_.push_back(p.instance);
  }
  ++rebuilds_;
}

const std::vector<const Batch*>& StaticBatches::NearestFirst(engine::Vector3 eye, const Frustum& view) {
  const float e[3] = {eye.x, eye.y, eye.z};
  byDistance_.clear();
  for (const Batch& b : opaque_) {
    if (!view.Sees(b.box)) continue;
    float d2 = 0;
    for (size_t i = 0; i < 3; ++i) {
      // Zero while the eye is between the two sides; with sides at 2 and 4, an eye at 1 gives 1.
      const float out = std::max({b.box.lo[i] - e[i], e[i] - b.box.hi[i], 0.f});
      d2 += out * out;
    }
    byDistance_.push_back({d2, &b});
  }
  // Ties in the batches' own order, which the pointers follow.
  std::sort(byDistance_.begin(), byDistance_.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; });
  nearest_.clear();
  for (const auto& entry : byDistance_) nearest_.push_back(entry.second);
  return nearest_;
}

}  // namespace window
