#pragma once
// Firebase Messaging: the registration token.
#include <functional>
#include <string>

namespace services {

class MessagingClient {
 public:
  virtual ~MessagingClient() = default;
  /// `onToken` runs on a worker thread for each new token.
  virtual void OnTokenReceived(std::function<void(const std::string& token)> onToken) = 0;
};

}  // namespace services
