#pragma once
// A multicast list of parameterless callbacks (the AI motor's step hooks). Adding and removing
// replace the whole list by compare-and-swap, so a change made while the list runs, or from another
// thread, is neither lost nor seen half done; running it reads one snapshot and allocates nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace com::brennix::games {

class OnUpdateEvent {
 public:
  using Id = uint64_t;

  /// Adds a callback, bound weakly to `owner` when one is given; returns the id that removes it.
  Id Add(std::function<void()> callback, const engine::Component* owner = nullptr);
  /// Removes the callback; false when it is not in the list.
  bool Remove(Id id);
  /// Calls the callbacks present now, in the order they were added (those of a gone owner are skipped).
  void Invoke() const;
  std::size_t count() const;

 private:
  struct Entry {
    Id id;
    engine::LifeHandle owner;
    std::function<void()> callback;
  };
  using List = std::vector<Entry>;
  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<Id> nextId_{0};
};

}  // namespace com::brennix::games
