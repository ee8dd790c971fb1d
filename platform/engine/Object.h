#pragma once
// Base of everything the engine owns (scene objects and components) and the weak
// reference game code holds to it: a reference to a destroyed object reads as empty.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

/// Shared between an object and every reference to it; cleared when the object dies.
struct ObjectLife {
  std::atomic<uint32_t> refs{1};
  bool alive = true;
};

/// A counted handle on an ObjectLife (one pointer wide, so components stay small).
/// The count is atomic: callbacks holding one may be copied on a service's thread.
class LifeHandle {
 public:
  LifeHandle() = default;
  LifeHandle(std::nullptr_t) {}
  static LifeHandle Make() {
    LifeHandle h;
    h.p_ = new ObjectLife();
    return h;
  }
  LifeHandle(const LifeHandle& o) : p_(o.p_) {
    if (p_) p_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  LifeHandle(LifeHandle&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  LifeHandle& operator=(LifeHandle o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~LifeHandle() {
    if (p_ && p_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete p_;
  }
  ObjectLife* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { *this = LifeHandle(); }

 private:
  ObjectLife* p_ = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Stable id in creation order; deterministic orderings sort by it.
  uint64_t id() const { return id_; }
  bool alive() const { return life_->alive; }
  const LifeHandle& life() const { return life_; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  uint64_t id_;
  LifeHandle life_;
};

/// Weak reference: empty once its object is destroyed, safe to test at any time.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->life() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  LifeHandle life_;
};

}  // namespace engine
