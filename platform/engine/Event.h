#pragma once
// Scene-bound events: listeners added by scene builders and code, each bound weakly
// to the component that owns it, so a listener whose owner is gone does nothing.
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
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke(Args... args) {
    // Listeners may add or remove listeners while this runs; call the ones present now.
    std::vector<Listener> now = listeners_;
    for (Listener& l : now) {
      if (l.owner && !l.owner->alive) continue;
      l.fn(args...);
    }
    std::erase_if(listeners_, [](const Listener& l) { return l.owner && !l.owner->alive; });
  }

  size_t listenerCount() const { return listeners_.size(); }
  /// The live listeners' method names and arguments, in the order they run.
  std::vector<ListenerInfo> listenerInfo() const {
    std::vector<ListenerInfo> out;
    for (const Listener& l : listeners_)
      if (!l.owner || l.owner->alive) out.push_back(l.info);
    return out;
  }

 private:
  struct Listener {
    ListenerId id;
    LifeHandle owner;
    std::function<void(Args...)> fn;
    ListenerInfo info;
  };
  ListenerId add(LifeHandle owner, std::function<void(Args...)> fn, ListenerInfo info) {
    listeners_.push_back(Listener{++nextId_, std::move(owner), std::move(fn), std::move(info)});
    return nextId_;
  }
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 0;
};

}  // namespace engine
