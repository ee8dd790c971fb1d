/*
 * Guards the waiting list with one mutex; old output is cleared before locking, which keeps the
 * locked part short.
 */
#include "sdk/RevenueQueue.h"

#include <utility>

namespace sdk {

void RevenueQueue::Push(double value, std::string format) {
  std::lock_guard<std::mutex> lock(mutex_);
  waiting_.push_back({value, std::move(format)});
}

void RevenueQueue::DrainInto(std::vector<Impression>& out) {
  out.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  out.swap(waiting_);
}

}  // namespace sdk
