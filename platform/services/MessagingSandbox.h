#pragma once
// Hands out the profile's registration token from a worker, once Firebase is asked for it.
#include "platform/services/MessagingClient.h"

namespace services {

class ServiceHub;

class MessagingSandbox final : public MessagingClient {
 public:
  explicit MessagingSandbox(ServiceHub& hub) : hub_(hub) {}
  void OnTokenReceived(std::function<void(const std::string&)> onToken) override;

 private:
  ServiceHub& hub_;
};

}  // namespace services
