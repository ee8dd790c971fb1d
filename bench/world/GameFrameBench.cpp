// A frame of the whole game in the open world ("Game"), headless on the virtual clock: standing
// still, and walking and looking about on the keyboard and mouse. Times are per frame, with the
// heap allocations per frame after a warm-up in which every per-frame text and buffer is made.
#include "bench/support/WorldBench.h"
#include "bench/world/OpenWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUp = 600;  // ten seconds of game: the scene is loaded and every tuner has settled
constexpr bench::CounterNames kPerFrame{"ns_per_frame", "allocs_per_frame"};

void BM_GameFrame(benchmark::State& state) {
  const bool driven = state.range(0) != 0;
  engine::Engine e;
  bench::StartOpenWorld(e);
  int64_t frame = 0;
  auto step = [&] {
    if (driven) {
      // Forward held, a turn of the mouse now and then, a strafe that comes and goes.
      engine::InputState& in = e.input();
      if (frame == 0) in.Queue({engine::InputEvent::Type::KeyDown, engine::KeyCode::W});
      if (frame % 30 == 0) in.Queue({engine::InputEvent::Type::PointerMove, {}, {}, 0, {640.f + frame % 300, 360}});
      if (frame % 120 == 0) in.Queue({engine::InputEvent::Type::KeyDown, engine::KeyCode::D});
      if (frame % 120 == 60) in.Queue({engine::InputEvent::Type::KeyUp, engine::KeyCode::D});
    }
    ++frame;
    e.RunFrame(kFrame);
  };
  for (int i = 0; i < kWarmUp; ++i) step();
  if (e.scenes().activeScene().name() != "Game") state.SkipWithError("the game scene did not load");
  state.counters["roots"] = static_cast<double>(e.scenes().activeScene().roots().size());
  bench::Measure(state, kPerFrame, 1, 0, step);
}
BENCHMARK(BM_GameFrame)->ArgName("driven")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
