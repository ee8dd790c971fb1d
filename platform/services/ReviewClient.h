#pragma once
// Google Play in-app review: a request prepares a review ticket, a launch shows the
// review dialog with it. Errors are reported by their Play Core names
// ("ErrorRequestingFlow", "ErrorLaunchingFlow", ...); an empty name means no error.
#include <functional>
#include <string>

namespace services {

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  /// `done(error)` runs on the main thread; no error: a ticket is ready to launch.
  virtual void RequestReviewFlow(std::function<void(const std::string& error)> done) = 0;
  /// Shows the review dialog; `done(error)` runs on the main thread when the flow ends.
  virtual void LaunchReviewFlow(std::function<void(const std::string& error)> done) = 0;

  /// Only whether the request succeeded.
  void RequestReviewFlow(std::function<void(bool ok)> done) {
    RequestReviewFlow([done = std::move(done)](const std::string& error) { done(error.empty()); });
  }
  /// Only that the flow ended.
  void LaunchReviewFlow(std::function<void()> done) {
    LaunchReviewFlow([done = std::move(done)](const std::string&) {
      if (done) done();
    });
  }
};

}  // namespace services
