#pragma once
// Google Play in-app review: the request succeeds as the profile says; the review
// dialog is an overlay.
#include "platform/services/ReviewClient.h"

namespace services {

class ServiceHub;

class ReviewSandbox final : public ReviewClient {
 public:
  explicit ReviewSandbox(ServiceHub& hub) : hub_(hub) {}
  void RequestReviewFlow(std::function<void(bool)> done) override;
  void LaunchReviewFlow(std::function<void()> done) override;

 private:
  ServiceHub& hub_;
};

}  // namespace services
