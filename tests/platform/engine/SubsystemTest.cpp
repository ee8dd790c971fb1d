#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine::test {
namespace {

enum class Pass { PhysicsStep, Animate, Render, ObjectDeactivated, ComponentDestroyed, Count };

// Counts the passes that reach it.
class PassCounter : public Subsystem {
 public:
  std::array<int, static_cast<size_t>(Pass::Count)> calls{};
  int count(Pass p) const { return calls[static_cast<size_t>(p)]; }
  void PhysicsStep(float) override { reached(Pass::PhysicsStep); }
  void Animate(float) override { reached(Pass::Animate); }
  void Render() override { reached(Pass::Render); }
  void ObjectDeactivated(SceneObject&) override { reached(Pass::ObjectDeactivated); }
  void ComponentDestroyed(Component&) override { reached(Pass::ComponentDestroyed); }

 protected:
  virtual void reached(Pass p) { ++calls[static_cast<size_t>(p)]; }
};

class Newcomer : public PassCounter {
 public:
  explicit Newcomer(Engine&) {}
};

class Bystander : public PassCounter {
 public:
  explicit Bystander(Engine&) {}
};

// Makes the newcomer from inside one pass, as a click in the UI makes the audio mixer while rendering.
class Maker : public PassCounter {
 public:
  explicit Maker(Engine& e) : engine_(e) {}
  Pass makeIn = Pass::Count;

 protected:
  void reached(Pass p) override {
    PassCounter::reached(p);
    if (p == makeIn) engine_.system<Newcomer>();
  }

 private:
  Engine& engine_;
};

class Plain : public Component {};

TEST(SubsystemTest, AnyPassMayMakeASubsystemThatJoinsFromTheNextPass) {
  for (Pass pass : {Pass::PhysicsStep, Pass::Animate, Pass::Render, Pass::ObjectDeactivated, Pass::ComponentDestroyed}) {
    const int row = static_cast<int>(pass);
    Engine e;
    e.time().fixedDeltaTime = 0.25f;
    // The list is full: the next subsystem moves it while the pass still has the bystander to reach.
    e.system<Maker>().makeIn = pass;
    const Bystander& bystander = e.system<Bystander>();
    SceneObject& o = e.CreateObject("o");
    // Runs each pass once.
    auto step = [&] {
      o.SetActive(true);
      Component* c = o.AddComponent<Plain>();
      o.SetActive(false);
      e.Destroy(*c);
      e.RunFrame(0.25);
    };
    step();
    const Newcomer* made = e.findSystem<Newcomer>();
    ASSERT_NE(made, nullptr) << row;
    EXPECT_EQ(made->count(pass), 0) << row << ": the pass that made it had begun without it";
    step();
    EXPECT_EQ(made->count(pass), 1) << row << ": it joins the next pass";
    EXPECT_EQ(e.findSystem<Maker>()->count(pass), 2) << row;
    EXPECT_EQ(bystander.count(pass), 2) << row << ": the pass goes on to the end of the list it began with";
  }
}

}  // namespace
}  // namespace engine::test
