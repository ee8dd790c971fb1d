#pragma once
// Animator tests: an engine stepped in frames of a quarter second, so normalized times are exact.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {

/// Appends "enter S", "update S" and "exit S" (S the state's name) to a trace.
class TraceBehaviour : public StateMachineBehaviour {
 public:
  std::vector<std::string>* trace = nullptr;
  std::string state;
  int updates = 0;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { trace->push_back("enter " + state); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
    ++updates;
    trace->push_back("update " + state);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { trace->push_back("exit " + state); }
};

class AnimationTest : public EngineTest {
 protected:
  static constexpr double kDt = 0.25;
  void Step(int frames = 1) { Frames(frames, kDt); }

  Animator& MakeAnimator(std::shared_ptr<const AnimatorController> c, const std::string& objectName = "hero") {
    auto* a = scene().CreateObject(objectName).AddComponent<Animator>();
    a->setController(std::move(c));
    return *a;
  }
  /// A traced state: its behaviour writes to `trace`.
  AnimatorState& TracedState(AnimatorControllerLayer& layer, const std::string& name, float length) {
    AnimatorState& s = layer.AddState(name, length);
    s.AddBehaviour<TraceBehaviour>([this, name](TraceBehaviour& b) {
      b.trace = &trace;
      b.state = name;
    });
    return s;
  }
  static size_t Warnings(const std::string& needle) {
    size_t n = 0;
    for (const LogRecord& r : Log::Records())
      if (r.level == LogLevel::Warning && r.text.find(needle) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace engine::test
