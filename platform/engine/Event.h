#pragma once
// Scene-bound events: listeners added by scene builders and code, each bound weakly
// to the component that owns it, so a listener whose owner is gone does nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

/// What a listener calls, as tools and scripts see it ("LoadNewScene", argument "0").
struct ListenerInfo {
  std::string method;
  std::string argument;
};

template <class... Args>
class Event {
 public:
  using ListenerId = uint64_t;

  /// An unbound listener (no owner): lives as long as the event.
  ListenerId AddListener(std::function<void(Args...)> fn, ListenerInfo info = {}) {
    return add(nullptr, std::move(fn), std::move(info));
  }
  /// Bound weakly to `owner`.
  ListenerId AddListener(const Component* owner, std::function<void(Args...)> fn, ListenerInfo info = {}) {
    return add(owner ? owner->life() : nullptr, std::move(fn), std::move(info));
  }
  /// A method of the owner taking the event's arguments.
  template <class T>
  ListenerId AddListener(T* owner, void (T::*m)(Args...), std::string methodName) {
    return AddListener(owner, [owner, m](Args... a) { (owner->*m)(a...); }, ListenerInfo{std::move(methodName), {}});
  }
  /// A method of the owner with a fixed argument (a button that calls CarSelect(3)).
  template <class T, class A>
  ListenerId AddListener(T* owner, void (T::*m)(A), std::decay_t<A> arg, std::string methodName, std::string argText) {
    return AddListener(owner, [owner, m, arg](Args...) { (owner->*m)(arg); },
                       ListenerInfo{std::move(methodName), std::move(argText)});
  }
  void RemoveListener(ListenerId id) {
    for (auto& l : listeners_)
      if (l->id == id && !l->removedAt) l->removedAt = ++removals_;
    prune();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_)
      if (!l->removedAt) l->removedAt = ++removals_;
    prune();
  }

  /// Calls the listeners present when it starts, in order: one removed meanwhile still runs, one
  /// added waits for the next Invoke; listeners whose owner is gone are skipped and dropped.
  void Invoke(Args... args) {
    // By index over the count at the start, removals deferred: no copy of the list, and each
    // listener lives on its own so that one added meanwhile moves none that is running.
    const size_t count = listeners_.size();
    const uint64_t removalsBefore = removals_;
    struct Running {
      Event& event;
      explicit Running(Event& e) : event(e) { ++event.invoking_; }
      ~Running() {
        --event.invoking_;
        event.prune();
      }
    } running(*this);
    for (size_t i = 0; i < count; ++i) {
      Listener& l = *listeners_[i];
      if ((l.removedAt && l.removedAt <= removalsBefore) || (l.owner && !l.owner->alive)) continue;
      l.fn(args...);
    }
  }

  size_t listenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->removedAt; }));
  }
  /// The live listeners' method names and arguments, in the order they run.
  std::vector<ListenerInfo> listenerInfo() const {
    std::vector<ListenerInfo> out;
    for (const auto& l : listeners_)
      if (!l->removedAt && (!l->owner || l->owner->alive)) out.push_back(l->info);
    return out;
  }

 private:
  struct Listener {
    ListenerId id;
    LifeHandle owner;
    std::function<void(Args...)> fn;
    ListenerInfo info;
    uint64_t removedAt = 0;  // the removal's number, 0 while listening
  };
  ListenerId add(LifeHandle owner, std::function<void(Args...)> fn, ListenerInfo info) {
    listeners_.push_back(std::make_unique<Listener>(Listener{++nextId_, std::move(owner), std::move(fn), std::move(info)}));
    return nextId_;
  }
  /// Drops removed listeners and those of dead owners once no Invoke is running.
  void prune() {
    if (invoking_) return;
    std::erase_if(listeners_, [](const auto& l) { return l->removedAt || (l->owner && !l->owner->alive); });
  }
  std::vector<std::unique_ptr<Listener>> listeners_;
  ListenerId nextId_ = 0;
  uint64_t removals_ = 0;
  int invoking_ = 0;
};

}  // namespace engine
