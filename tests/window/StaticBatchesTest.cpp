#include "platform/window/StaticBatches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using window::Batch;
using window::Box;
using window::Frustum;
using window::Instance;
using window::StaticBatches;

constexpr size_t kBox = 0, kSphere = 1;

// A unit-scale instance at (x, y, z), opaque unless `alpha` says otherwise.
Instance At(float x, float y, float z, float alpha = 1) {
  Instance d{};
  d.model = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
  d.normal = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  d.color = {0.5f, 0.5f, 0.5f, alpha};
  return d;
}

// Renderers only count by address.
const void* Renderer(int i) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(0x1000 + i * 16)); }

// Batches hold one shape of one 64 m cell, opaque ones apart from see-through ones, each in the scene's
// order; the instances list the opaque batches first.
TEST(StaticBatches, GroupsByShapeAndCellKeepingTheScenesOrder) {
  StaticBatches statics;
  statics.Begin();
  const Instance parts[] = {At(1, 0, 1), At(70, 0, 1), At(2, 0, 1), At(3, 0, 3, 0.5f), At(4, 0, 1)};
  const size_t shapes[] = {kBox, kBox, kSphere, kBox, kBox};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(statics.Offer(Renderer(i), shapes[i], parts[i], true));
  ASSERT_TRUE(statics.End());
  ASSERT_EQ(statics.opaque().size(), 3u) << "boxes of the first cell, of the next cell, the sphere";
  const Batch& near = statics.opaque()[0];
  EXPECT_EQ(near.shape, kBox);
  ASSERT_EQ(near.count, 2u);
  EXPECT_EQ(statics.instances()[near.first], parts[0]);
  EXPECT_EQ(statics.instances()[near.first + 1], parts[4]) << "in the scene's order";
  EXPECT_FLOAT_EQ(near.box.lo[0], 0.5f);
  EXPECT_FLOAT_EQ(near.box.hi[0], 4.5f);
  EXPECT_EQ(statics.opaque()[1].count, 1u);
  EXPECT_EQ(statics.instances()[statics.opaque()[1].first], parts[1]);
  EXPECT_EQ(statics.opaque()[2].shape, kSphere);
  ASSERT_EQ(statics.seeThrough().size(), 1u);
  EXPECT_EQ(statics.seeThrough()[0].first, 4u) << "after every opaque instance";
  EXPECT_EQ(statics.parts(), 5);

  statics.Begin();
  for (int i = 0; i < 5; ++i) statics.Offer(Renderer(i), shapes[i], parts[i], true);
  EXPECT_FALSE(statics.End()) << "the same parts again: nothing to upload";
  statics.Begin();
  for (int i = 0; i < 5; ++i) statics.Offer(Renderer(i), shapes[i], i == 2 ? At(2, 1, 1) : parts[i], true);
  EXPECT_TRUE(statics.End()) << "one moved";
  EXPECT_EQ(statics.rebuilds(), 2);
}

// A renderer not marked static joins after kSettleFrames unchanged frames, leaves at its first change,
// and starts counting again after a frame it was not drawn in.
TEST(StaticBatches, AnUnmarkedRendererSettlesAfterStandingStill) {
  StaticBatches statics;
  const auto frame = [&](const Instance& d, bool offered = true) {
    statics.Begin();
    const bool settled = offered && statics.Offer(Renderer(0), kBox, d, false);
    statics.End();
    return settled;
  };
  const Instance here = At(0, 0, 0), there = At(0, 0, 1);
  for (int f = 0; f < StaticBatches::kSettleFrames; ++f) EXPECT_FALSE(frame(here)) << "frame " << f;
  EXPECT_TRUE(frame(here));
  EXPECT_EQ(statics.opaque().size(), 1u);
  EXPECT_FALSE(frame(there)) << "moved";
  EXPECT_TRUE(statics.opaque().empty());
  for (int f = 0; f < StaticBatches::kSettleFrames; ++f) frame(there);
  EXPECT_TRUE(frame(there));
  frame(there, false);
  EXPECT_FALSE(frame(there)) << "not drawn for a frame: counted afresh";
}

TEST(StaticBatches, WorldBoxFollowsRotationAndScale) {
  // Scaled (2, 1, 4) and turned a quarter about y at (10, 0, 0): 4 m along x, 2 m along z.
  Instance d = At(10, 0, 0);
  d.model = {0, 0, -2, 0, 0, 1, 0, 0, 4, 0, 0, 0, 10, 0, 0, 1};
  const Box b = window::WorldBox(d, kBox);
  EXPECT_FLOAT_EQ(b.lo[0], 8);
  EXPECT_FLOAT_EQ(b.hi[0], 12);
  EXPECT_FLOAT_EQ(b.hi[1], 0.5f);
  EXPECT_FLOAT_EQ(b.lo[2], -1);
  const Box plane = window::WorldBox(At(0, 0, 0), 4);
  EXPECT_FLOAT_EQ(plane.hi[0], 5) << "the 10 m plane";
  EXPECT_FLOAT_EQ(plane.hi[1], 0);
}

// A view sees the x from -4 to 0 (half scale, moved one along x) and y, z from -1 to 1.
TEST(StaticBatches, FrustumLeavesOutOnlyWhatLiesWhollyOutside) {
  const Frustum view({0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1});
  const struct {
    Box box;
    bool seen;
  } cases[] = {
      {{{-3, -0.5f, -0.5f}, {-2, 0.5f, 0.5f}}, true},  // inside
      {{{-5, -0.5f, -0.5f}, {-3, 0.5f, 0.5f}}, true},  // across the left side
      {{{-6, -0.5f, -0.5f}, {-4.5f, 0.5f, 0.5f}}, false},
      {{{0.5f, -0.5f, -0.5f}, {2, 0.5f, 0.5f}}, false},
      {{{-3, 1.5f, -0.5f}, {-2, 2, 0.5f}}, false},  // above
      {{{-3, -2, -0.5f}, {-2, -1.5f, 0.5f}}, false},
      {{{-3, -0.5f, 1.5f}, {-2, 0.5f, 2}}, false},  // beyond
      {{{-3, -0.5f, -3}, {-2, 0.5f, -1.5f}}, false},
      {{{-10, -10, -10}, {10, 10, 10}}, true},  // around it all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box.lo[0] << ".." << c.box.hi[0] << ", " << c.box.lo[1] << ".."
                                    << c.box.hi[1] << ", " << c.box.lo[2] << ".." << c.box.hi[2]);
    EXPECT_EQ(view.Sees(c.box), c.seen);
  }
}

// The opaque batches a view sees come nearest the eye first.
TEST(StaticBatches, NearestFirstSortsWhatTheViewSees) {
  StaticBatches statics;
  statics.Begin();
  statics.Offer(Renderer(0), kBox, At(200, 0, 0), true);
  statics.Offer(Renderer(1), kBox, At(100, 0, 0), true);
  statics.Offer(Renderer(2), kBox, At(-100, 0, 0), true);
  statics.End();
  // Sees x from 0 to 400.
  const Frustum view({0.005f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
  const std::vector<const Batch*>& order = statics.NearestFirst({0, 0, 0}, view);
  ASSERT_EQ(order.size(), 2u) << "the one at x -100 is out of view";
  EXPECT_EQ(statics.instances()[order[0]->first].model[12], 100);
  EXPECT_EQ(statics.instances()[order[1]->first].model[12], 200);
}

}  // namespace
