// A repeating delayed call keeps its rate from its due times, not from the frames it ran
// in: with frames that do not divide the rate, call k still runs in the first frame at or
// after delay + k × rate, so no drift builds up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

class Ticker : public Component {
 public:
  std::vector<double> at;
  void Tick() { at.push_back(Time::time()); }
};

TEST_F(EngineTest, ARepeatingCallKeepsItsRateWhateverTheFrameLength) {
  struct Case {
    double frame;
    float delay, rate;
  } cases[] = {
      {1.0 / 16, 0.f, 0.15625f},  // 2.5 frames a call
      {1.0 / 60, 0.5f, 0.3f},     // 18 frames a call, but 1/60 s is not exact
      {0.05, 0.1f, 0.12f},        // 2.4 frames a call
      {0.0334, 1.f, 0.05f},       // the physics step as frame length: 1.5 frames a call
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "frames of " << c.frame << " s, delay " << c.delay << ", rate " << c.rate);
    SceneObject& o = scene().CreateObject("ticker");
    auto* t = o.AddComponent<Ticker>();
    const double start = Time::time();
    t->InvokeRepeating(&Ticker::Tick, c.delay, c.rate);
    while (Time::time() - start < 12) engine.RunFrame(c.frame);
    const double elapsed = Time::time() - start;
    const size_t expected = static_cast<size_t>(std::floor((elapsed - c.delay) / c.rate + 1e-6)) + 1;
    EXPECT_EQ(t->at.size(), expected);
    for (size_t k = 0; k < t->at.size(); ++k) {
      const double due = start + c.delay + static_cast<double>(k) * c.rate;
      ASSERT_GE(t->at[k], due - 1e-5) << "call " << k << " ran early";
      ASSERT_LT(t->at[k], due + c.frame + 1e-5) << "call " << k << " ran more than a frame after it was due";
    }
    engine.DestroyImmediate(o);
  }
}


class Recorder : public Component {
 public:
  std::vector<int>* order = nullptr;
  int index = 0;
  void Record() { order->push_back(index); }
};

// Many calls pending at once, some due together, some cancelled: they run by due time, then in
// the order they were scheduled.
TEST_F(EngineTest, ManyPendingCallsRunByDueTimeThenBySchedulingOrder) {
  std::vector<int> order;
  std::vector<std::pair<double, int>> expected;
  const int n = 300;
  std::vector<Recorder*> recorders;
  for (int i = 0; i < n; ++i) {
    auto* r = scene().CreateObject("recorder").AddComponent<Recorder>();
    r->order = &order;
    r->index = i;
    recorders.push_back(r);
  }
  for (int i = 0; i < n; ++i) {
    // Dues of 0 to 0.49 s in a scrambled order, each taken by six calls; late ones first, then early ones.
    const int step = (i * 37 + (i < n / 2 ? 25 : 0)) % 50;
    recorders[static_cast<size_t>(i)]->Invoke(&Recorder::Record, static_cast<float>(step) * 0.01f);
    if (i % 7 == 3)
      recorders[static_cast<size_t>(i)]->CancelInvoke(&Recorder::Record);
    else
      expected.emplace_back(step, i);
  }
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  engine.RunFrame(1.0);
  ASSERT_EQ(order.size(), expected.size());
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], expected[k].second) << "call " << k;
  EXPECT_EQ(engine.delayedCalls().pending(), 0u);
}

}  // namespace
}  // namespace engine::test
