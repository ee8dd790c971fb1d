#pragma once
// Google Play in-app review.
#include <functional>

namespace services {

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  /// `done(ok)` runs on the main thread; ok means the flow can be launched.
  virtual void RequestReviewFlow(std::function<void(bool ok)> done) = 0;
  /// Shows the review dialog; `done` runs on the main thread when it closes.
  virtual void LaunchReviewFlow(std::function<void()> done) = 0;
};

}  // namespace services
