/*
 * Pins down what an Event does when its listeners change the list they are being called from.
 * Listeners append numbers or words to a local vector, so the order of calls can be compared
 * whole. An Invoke works with the listeners present at its start: additions wait and removals take
 * effect from the next Invoke, including a nested one. A destroyed owner is the exception, as its
 * listener is skipped at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

// Has no behaviour of its own; a listener is tied to its lifetime.
class Owner : public Component {};

// Counts the copies made of it, so that a test sees an Invoke that copies its listeners.
struct CopyCounter {
  int* copies;
  int* calls;
  CopyCounter(int* c, int* n) : copies(c), calls(n) {}
  // The copy shares the counters of its source, so calls and copies add up in one place whichever
  // copy the event keeps.
  CopyCounter(const CopyCounter& o) : copies(o.copies), calls(o.calls) { ++*copies; }
  void operator()() const { ++*calls; }
};

TEST(EventTest, InvokeCopiesNoListener) {
  Event<> ev;
  int copies = 0, calls = 0;
  ev.AddListener(CopyCounter(&copies, &calls));
  // Adding may itself copy the listener, so only copies made after this point count against
  // Invoke.
  const int afterAdd = copies;
  for (int i = 0; i < 10; ++i) ev.Invoke();
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(copies, afterAdd);
}

TEST(EventTest, ListenersAddedDuringInvokeWaitForTheNext) {
  Event<> ev;
  std::vector<std::string> ran;
  bool added = false;
  ev.AddListener([&] {
    ran.push_back("first");
    // The second Invoke stops here, so it adds no more listeners: 1 "first", 1 "second" and 64
    // "late" make the 66 entries expected below.
    if (added) return;
    added = true;
    // Enough listeners to move the list's storage while this one runs.
    for (int i = 0; i < 64; ++i) ev.AddListener([&ran] { ran.push_back("late"); });
    // Uses the captured reference after the list has grown. If the running closure had been moved
    // or freed with the old storage, this would read dead memory.
    ran.push_back("first still whole");
  });
  ev.AddListener([&] { ran.push_back("second"); });
  ev.Invoke();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first still whole", "second"}));
  ran.clear();
  ev.Invoke();
  EXPECT_EQ(ran.size(), 66u);
  EXPECT_EQ(ran[1], "second");
  EXPECT_EQ(ran.back(), "late");
}

TEST(EventTest, ListenersRemovedDuringInvokeStillRunThatInvoke) {
  struct Case {
    const char* what;
    bool removeAll;
  };
  for (const Case& c : {Case{"one by id", false}, Case{"all", true}}) {
    SCOPED_TRACE(c.what);
    Event<int> ev;
    std::vector<int> ran;
    // Captured by reference and assigned when AddListener returns, so the first listener sees the
    // real ids by the time it runs.
    Event<int>::ListenerId later = 0, self = 0;
    self = ev.AddListener([&](int v) {
      ran.push_back(v * 10 + 1);
      if (c.removeAll) {
        ev.RemoveAllListeners();
      } else {
        ev.RemoveListener(self);
        ev.RemoveListener(later);
      }
      // The count drops at once, although the removed listeners still have their turn in this
      // Invoke: 3 - 2 = 1 by id, 0 for all.
      EXPECT_EQ(ev.listenerCount(), c.removeAll ? 0u : 1u);
    });
    ev.AddListener([&](int v) { ran.push_back(v * 10 + 2); });
    later = ev.AddListener([&](int v) { ran.push_back(v * 10 + 3); });
    ev.Invoke(1);
    EXPECT_EQ(ran, (std::vector<int>{11, 12, 13}));
    ran.clear();
    ev.Invoke(2);
    // After removal by id only the middle listener is left, and it records 2 * 10 + 2 = 22.
    EXPECT_EQ(ran, c.removeAll ? std::vector<int>{} : std::vector<int>{22});
  }
}

TEST(EventTest, NestedInvokeSeesTheListenersAtItsOwnStart) {
  Event<int> ev;
  std::vector<int> ran;
  Event<int>::ListenerId removed = 0;
  ev.AddListener([&](int depth) {
    ran.push_back(depth * 10 + 1);
    // Ends the recursion: the nested call at depth 1 records 11 and changes nothing.
    if (depth > 0) return;
    ev.RemoveListener(removed);
    ev.AddListener([&](int d) { ran.push_back(d * 10 + 4); });
    ev.Invoke(1);
  });
  removed = ev.AddListener([&](int depth) { ran.push_back(depth * 10 + 2); });
  ev.AddListener([&](int depth) { ran.push_back(depth * 10 + 3); });
  ev.Invoke(0);
  // The nested Invoke runs the one added before it and not the one removed before it; the
  // outer one still runs the removed one and not the added one.
  EXPECT_EQ(ran, (std::vector<int>{1, 11, 13, 14, 2, 3}));
  // Three listeners, less the removed one, plus the added one.
  EXPECT_EQ(ev.listenerCount(), 3u);
}

// Unlike a listener taken out with RemoveListener, one whose owner dies during the Invoke must not
// run, since it could touch the dead owner. It also leaves the list without being removed by hand.
TEST_F(EngineTest, ListenerOfOwnerDestroyedDuringInvokeIsSkippedAndDropped) {
  Event<> ev;
  SceneObject& doomed = scene().CreateObject("doomed");
  auto* owner = doomed.AddComponent<Owner>();
  int ownedCalls = 0, otherCalls = 0;
  // Destroys immediately, so the owner is gone before its listener's turn comes.
  ev.AddListener([&] { engine.DestroyImmediate(doomed); });
  ev.AddListener(owner, [&] { ++ownedCalls; });
  ev.AddListener([&] { ++otherCalls; });
  ev.Invoke();
  EXPECT_EQ(ownedCalls, 0);
  EXPECT_EQ(otherCalls, 1);
  EXPECT_EQ(ev.listenerCount(), 2u);
  EXPECT_EQ(ev.listenerInfo().size(), 2u);
}

}  // namespace
}  // namespace engine::test
