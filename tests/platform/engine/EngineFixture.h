#pragma once
// The smallest world for engine tests: an engine with a trace that components append to.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Log::ClearRecords(); }
  Scene& scene() { return engine.scenes().activeScene(); }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  // Before the engine: its end still runs hooks that write to the trace.
  std::vector<std::string> trace;
  Engine engine;
};

}  // namespace engine::test
