#include <gtest/gtest.h>

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

// Routine A starts B; B's first step stops A, or ends the component that runs them both.
class Pair : public Component {
 public:
  enum class BStops { A, ByDestroyingTheObject, ByDeactivatingTheObject };
  std::vector<std::string>* trace = nullptr;
  BStops how = BStops::A;
  bool startBLater = false;  // else from A's first step, inside the start of A
  RoutineHandle a, b;

  Routine A() {
    if (startBLater) co_await NextFrame{};
    b = StartRoutine(B());
    // The stop takes effect when this resume returns: the step goes on to its wait.
    trace->push_back("A after starting B");
    co_await NextFrame{};
    trace->push_back("A resumed");
  }
  Routine B() {
    trace->push_back("B first");
    switch (how) {
      case BStops::A: a.Stop(); break;
      case BStops::ByDestroyingTheObject: Engine::Get().DestroyImmediate(object()); break;
      case BStops::ByDeactivatingTheObject: object().SetActive(false); break;
    }
    trace->push_back(a.running() ? "A still running" : "A stopped");
    co_await NextFrame{};
    trace->push_back("B resumed");
  }
};

TEST_F(EngineTest, ARoutineStoppedWhileItRunsEndsWhenItsStepReturns) {
  struct Case {
    Pair::BStops how;
    bool startBLater;
    bool bGoesOn;
  } cases[] = {
      {Pair::BStops::A, true, true},
      {Pair::BStops::ByDestroyingTheObject, false, false},
      {Pair::BStops::ByDestroyingTheObject, true, false},
      {Pair::BStops::ByDeactivatingTheObject, false, false},
      {Pair::BStops::ByDeactivatingTheObject, true, false},
  };
  for (const Case& c : cases) {
    const int row = static_cast<int>(&c - cases);
    trace.clear();
    SceneObject& o = scene().CreateObject("pair");
    const Ref<SceneObject> pair(o);
    auto* p = o.AddComponent<Pair>();
    p->trace = &trace;
    p->how = c.how;
    p->startBLater = c.startBLater;
    Frames(1);
    p->a = p->StartRoutine(p->A());
    Frames(3);
    std::vector<std::string> expected{"B first", "A stopped", "A after starting B"};
    if (c.bGoesOn) expected.push_back("B resumed");
    EXPECT_EQ(trace, expected) << row;
    EXPECT_EQ(engine.routines().running(), 0u) << row << ": each frame freed, the stopped one too";
    if (SceneObject* left = pair.get()) engine.DestroyImmediate(*left);
  }
}

}  // namespace
}  // namespace engine::test
