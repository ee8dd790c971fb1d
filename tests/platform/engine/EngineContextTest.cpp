// Per-run state: the engine's context and the single instances kept in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"

namespace engine::test {
namespace {

// Never requested through get, so find must return null for it even while the context holds a
// value of another type.
struct Unused {
  std::vector<std::string>* trace = nullptr;
};
// A value of the run that notes when it goes.
struct Noted {
  // Stays null until a test sets it, and the destructor then writes nothing.
  std::vector<std::string>* trace = nullptr;
  ~Noted() {
    if (trace) trace->push_back("value gone");
  }
};

class Witness : public Component {
 public:
  // Runs while the engine is being torn down, so Engine::Get() must still work at that point. It
  // uses find because get would make a missing value and hide the failure.
  void OnDestroyed() override {
    Noted* n = Engine::Get().context().find<Noted>();
    if (n && n->trace) n->trace->push_back("object gone, value still there");
  }
};

class Manager : public Component {
 public:
  // Each new Manager offers itself, but SetIfNone keeps an earlier live one. Release in
  // OnDestroyed then has an effect only for the one that is held.
  void OnCreated() override { SingleInstance<Manager>::SetIfNone(*this); }
  void OnDestroyed() override { SingleInstance<Manager>::Release(*this); }
};

TEST(EngineContext, AValueIsMadeOnFirstUseAndOutlivesTheEnginesObjects) {
  // Declared outside the block because the engine's end still writes to it, through both Witness
  // and Noted.
  std::vector<std::string> trace;
  {
    Engine e;
    EXPECT_EQ(e.context().find<Noted>(), nullptr) << "finding makes nothing";
    e.context().get<Noted>().trace = &trace;
    EXPECT_EQ(&e.context().get<Noted>(), e.context().find<Noted>()) << "one value per type";
    EXPECT_EQ(e.context().find<Unused>(), nullptr);
    e.CreateObject("Witness").AddComponent<Witness>();
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"object gone, value still there", "value gone"}));
  Engine next;
  EXPECT_EQ(next.context().find<Noted>(), nullptr) << "the next engine starts clean";
}

TEST(SingleInstance, TheFirstLiveOneHoldsUntilItGoesAndARunStartsWithNone) {
  EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr) << "no engine";
  {
    Engine e;
    EXPECT_EQ(SingleInstance<Manager>::GetOrFind(), nullptr);
    SceneObject& a = e.CreateObject("A");
    Manager* first = a.AddComponent<Manager>();
    Manager* second = e.CreateObject("B").AddComponent<Manager>();
    EXPECT_EQ(SingleInstance<Manager>::Get(), first) << "set only if none is live";
    // The second Manager was turned away when it was created, so releasing it must leave the first
    // in place.
    SingleInstance<Manager>::Release(*second);
    EXPECT_EQ(SingleInstance<Manager>::Get(), first) << "only the instance releases itself";
    // Runs OnDestroyed at once, so the first Manager has released itself before the next line
    // looks.
    e.DestroyImmediate(a);
    EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr);
    // Get reads only what is held, whereas GetOrFind also searches the scene and stores its find,
    // which is why the Get after it succeeds.
    EXPECT_EQ(SingleInstance<Manager>::GetOrFind(), second) << "found in the scene";
    EXPECT_EQ(SingleInstance<Manager>::Get(), second) << "and kept";
  }
  // The second Manager was still held when the previous engine ended, and none of that may reach
  // this run.
  Engine next;
  EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr);
}

}  // namespace
}  // namespace engine::test
