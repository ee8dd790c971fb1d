// Costs of the engine's dispatch paths, measured through the engine itself, each beside a
// baseline that does the same work in plain C++; the ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatios.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

/// Counter of nanoseconds per item: a rate counter inverts to seconds, scaled here to nanoseconds.
benchmark::Counter NanosecondsPer(benchmark::State& state, int64_t itemsPerIteration) {
  return benchmark::Counter(1e-9 * static_cast<double>(itemsPerIteration) * static_cast<double>(state.iterations()),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

class Spinner : public engine::Component {
 public:
  float angle = 0;
  float speed = 1.5f;
  void OnFrame() override { angle += speed; }
};

// A whole frame of n spinners, reported per frame hook call.
void BM_FrameHook(benchmark::State& state) {
  engine::Engine e;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) e.CreateObject("spinner").AddComponent<Spinner>();
  e.RunFrame(1.0 / 60);  // start them
  for (auto _ : state) e.RunFrame(1.0 / 60);
  state.counters["ns_per_call"] = NanosecondsPer(state, n);
}
BENCHMARK(BM_FrameHook)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Ticker {
  virtual ~Ticker() = default;
  virtual void Tick() = 0;
};
struct SpinTicker : Ticker {
  float angle = 0;
  float speed = 1.5f;
  // Out of line, as the engine's call into a component's hook is.
  [[gnu::noinline]] void Tick() override { angle += speed; }
};

// The same work without the engine: one virtual call per heap object of a vector.
void BM_VirtualCallBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Ticker>> objects;
  for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<SpinTicker>());
  for (auto _ : state) {
    for (auto& o : objects) o->Tick();
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_call"] = NanosecondsPer(state, n);
}
BENCHMARK(BM_VirtualCallBaseline)->Arg(10000)->Unit(benchmark::kMicrosecond);

constexpr int kRoutines = 10000;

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
  for (int i = 0; i < kRoutines; ++i) {
    auto* l = e.CreateObject("looper").AddComponent<Looper>();
    l->StartRoutine(l->Loop());
  }
  int64_t frame = e.time().frameCount;
  for (auto _ : state) e.routines().ResumeFrame(++frame, 0, 0);
  state.SetItemsProcessed(state.iterations() * kRoutines);
  state.counters["ns_per_resume"] = NanosecondsPer(state, kRoutines);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

struct BareOwner {
  int64_t count = 0;
  BareCoroutine Loop() {
    while (true) {
      co_await std::suspend_always{};
      ++count;
    }
  }
};

// The same work without the engine: a bare resume of each of 10,000 suspended coroutines,
// each counting in an owner object of its own on the heap, as a routine counts in its component.
void BM_CoroutineResumeBaseline(benchmark::State& state) {
  std::vector<std::coroutine_handle<BareCoroutine::promise_type>> handles;
  std::vector<std::unique_ptr<BareOwner>> owners;
  for (int i = 0; i < kRoutines; ++i) {
    owners.push_back(std::make_unique<BareOwner>());
    handles.push_back(owners.back()->Loop().handle);
  }
  for (auto h : handles) h.resume();  // to the first wait, as the engine's start does
  for (auto _ : state)
    for (auto h : handles) h.resume();
  for (auto h : handles) h.destroy();
  state.SetItemsProcessed(state.iterations() * kRoutines);
  state.counters["ns_per_resume"] = NanosecondsPer(state, kRoutines);
}
BENCHMARK(BM_CoroutineResumeBaseline)->Unit(benchmark::kMicrosecond);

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
  c->Invoke(&Caller::Fire, 0.f);  // the call slots and the heap reach their size once
  e.delayedCalls().RunDue(now);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    c->Invoke(&Caller::Fire, 0.f);
    e.delayedCalls().RunDue(now);
  }
  state.counters["allocs_per_call"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(c->calls);
}
BENCHMARK(BM_DelayedCall);

engine::Transform& Chain(engine::Engine& e, int depth) {
  engine::Transform* t = nullptr;
  for (int i = 0; i < depth; ++i) {
    engine::Transform& next = e.CreateObject("link", t).transform();
    next.setLocalPosition({1, 0.5f, 0});
    next.setLocalRotation(engine::Quaternion::Euler(0, 15, 5));
    next.setLocalScale({1.1f, 1.f, 0.9f});
    t = &next;
  }
  return *t;
}

// A point through the leaf of a chain of parents, whose poses stand still.
void BM_TransformPoint(benchmark::State& state) {
  engine::Engine e;
  engine::Transform& leaf = Chain(e, static_cast<int>(state.range(0)));
  engine::Vector3 p{0.25f, 1, -2};
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    engine::Vector3 q = leaf.TransformPoint(p);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_TransformPoint)->Arg(8);

// The same after the root of the chain moved: the whole chain is worked out again.
void BM_TransformPointAfterMove(benchmark::State& state) {
  engine::Engine e;
  engine::Transform& leaf = Chain(e, static_cast<int>(state.range(0)));
  engine::Transform& root = leaf.root();
  engine::Vector3 p{0.25f, 1, -2};
  float x = 0;
  for (auto _ : state) {
    root.setLocalPosition({x += 1e-3f, 0, 0});
    benchmark::DoNotOptimize(p);
    engine::Vector3 q = leaf.TransformPoint(p);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_TransformPointAfterMove)->Arg(8);

}  // namespace

int main(int argc, char** argv) {
  static const bench::BaselinePair pairs[] = {
      {"BM_FrameHook/10000", "BM_VirtualCallBaseline/10000"},
      {"BM_RoutineResume", "BM_CoroutineResumeBaseline"},
      {"BM_SettingsCommit/100", "BM_SqliteUpsertBaseline/100"},
  };
  return bench::RunWithRatios(argc, argv, pairs);
}
