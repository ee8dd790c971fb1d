#pragma once
// Paid impressions handed from any thread to the main thread's next frame: every one
// waits in arrival order, so two impressions in one frame both reach the total.
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

class RevenueQueue {
 public:
  struct Impression {
    double value = 0;
    std::string format;
  };

  /// Any thread.
  void Push(double value, std::string format);
  /// Replaces `out` with every waiting impression, oldest first, and empties the queue; the
  /// buffers trade places, so a steady drain allocates nothing.
  void DrainInto(std::vector<Impression>& out);

 private:
  std::mutex mutex_;
  std::vector<Impression> waiting_;
};

}  // namespace sdk
