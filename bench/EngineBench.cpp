// Costs of the engine's dispatch paths, measured through the engine itself.
#include <benchmark/benchmark.h>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  float speed = 1.5f;
  void OnFrame() override { angle += speed; }
};

void BM_FrameHook(benchmark::State& state) {
  engine::Engine e;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) e.CreateObject("spinner").AddComponent<Spinner>();
  e.RunFrame(1.0 / 60);  // start them
  for (auto _ : state) e.RunFrame(1.0 / 60);
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(n) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FrameHook)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Looper : public engine::Component {
 public:
  int64_t count = 0;
  engine::Routine Loop() {
    while (true) {
      co_await engine::NextFrame{};
      ++count;
    }
  }
};

// One frame resumes every routine once; reported per resume.
void BM_RoutineResume(benchmark::State& state) {
  engine::Engine e;
  const int n = 10000;
  for (int i = 0; i < n; ++i) {
    auto* l = e.CreateObject("looper").AddComponent<Looper>();
    l->StartRoutine(l->Loop());
  }
  int64_t frame = e.time().frameCount;
  for (auto _ : state) e.routines().ResumeFrame(++frame, 0, 0);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_resume"] = benchmark::Counter(
      static_cast<double>(n) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

class Caller : public engine::Component {
 public:
  int64_t calls = 0;
  void Fire() { ++calls; }
};

// Schedule then dispatch one delayed call, with 1,000 others pending.
void BM_DelayedCall(benchmark::State& state) {
  engine::Engine e;
  auto* c = e.CreateObject("caller").AddComponent<Caller>();
  for (int i = 0; i < 1000; ++i) c->Invoke(&Caller::Fire, 1e6f + static_cast<float>(i));
  double now = 0;
  for (auto _ : state) {
    c->Invoke(&Caller::Fire, 0.f);
    e.delayedCalls().RunDue(now);
  }
  benchmark::DoNotOptimize(c->calls);
}
BENCHMARK(BM_DelayedCall);

}  // namespace
