#pragma once
// State that belongs to one engine run rather than to the process: the game's single
// instances, the links a lower layer calls up through, flags that hold "once per run".
// Each value is made on first use and destroyed with its engine, after the engine's
// objects, so a game relaunched in the same process starts clean. Keyed by type, as a
// registry's context is: a value used for one purpose gets a type of its own.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class EngineContext {
 public:
  EngineContext() = default;
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;
  /// Latest made, first destroyed (one made while another goes is destroyed too).
  ~EngineContext() {
    while (!made_.empty()) {
      const size_t slot = made_.back();
      made_.pop_back();
      std::unique_ptr<Value> going = std::move(values_[slot]);  // out first: its end may make another
    }
  }

  /// The run's T, value-initialised on first use.
  template <class T>
  T& get() {
    const size_t slot = SlotOf<T>();
    if (slot >= values_.size()) values_.resize(slot + 1);
    std::unique_ptr<Value>& v = values_[slot];
    if (!v) {
      v = std::make_unique<Holder<T>>();
      made_.push_back(slot);
    }
    return static_cast<Holder<T>&>(*v).value;
  }
  /// The run's T if it was made, else nullptr; never makes one.
  template <class T>
  T* find() const {
    const size_t slot = SlotOf<T>();
    if (slot >= values_.size() || !values_[slot]) return nullptr;
    return &static_cast<Holder<T>&>(*values_[slot]).value;
  }

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Holder final : Value {
    T value{};
  };
  // One index per type for the whole process: the numbering of types, not state of a run.
  static size_t NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  std::vector<std::unique_ptr<Value>> values_;
  std::vector<size_t> made_;
};

}  // namespace engine
