#include "platform/services/ReviewSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void ReviewSandbox::RequestReviewFlow(std::function<void(bool)> done) {
  hub_.Record("review.requestFlow");
  const bool ok = hub_.profile().review.requestSucceeds;
  hub_.Schedule(hub_.profile().review.latency, ServiceHub::On::Main, [ok, done = std::move(done)] { done(ok); });
}

void ReviewSandbox::LaunchReviewFlow(std::function<void()> done) {
  hub_.Record("review.launchFlow");
  engine::Overlay o;
  o.kind = "dialog";
  o.title = "Google Play review";
  o.body = "Rate City Drive";
  o.buttons = {"Submit", "Not now"};
  o.autoCloseAfter = 2;
  o.onClosed = [done = std::move(done)](int) {
    if (done) done();
  };
  hub_.engine().overlays().Show(std::move(o));
}

}  // namespace services
