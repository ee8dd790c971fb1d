#pragma once
// Google Play in-app review: the request and the launch succeed or fail as the profile
// says; the review dialog is an overlay.
#include "platform/services/ReviewClient.h"

namespace services {

class ServiceHub;

class ReviewSandbox final : public ReviewClient {
 public:
  explicit ReviewSandbox(ServiceHub& hub) : hub_(hub) {}
  using ReviewClient::LaunchReviewFlow;
  using ReviewClient::RequestReviewFlow;
  void RequestReviewFlow(std::function<void(const std::string&)> done) override;
  void LaunchReviewFlow(std::function<void(const std::string&)> done) override;

 private:
  ServiceHub& hub_;
};

}  // namespace services
