/*
 * Answers a request with the profile's token on a worker thread after the profile's latency. The
 * token is read when asked; an empty one means no callback.
 */
#include "platform/services/MessagingSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void MessagingSandbox::OnTokenReceived(std::function<void(const std::string&)> onToken) {
  hub_.Record("messaging.onTokenReceived");
  const std::string token = hub_.profile().firebase.messagingToken;
  if (token.empty()) return;
  hub_.Schedule(hub_.profile().firebase.tokenLatency, ServiceHub::On::Worker,
                [token, onToken = std::move(onToken)] { onToken(token); });
}

}  // namespace services
