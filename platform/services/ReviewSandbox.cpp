/*
 * Plays the two steps of a review from the profile. The request, or a failing launch, answers with
 * an error name through the hub after the latency, where an empty name means success; a successful
 * launch shows a dialog and reports when it closes.
 */
#include "platform/services/ReviewSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void ReviewSandbox::RequestReviewFlow(std::function<void(const std::string&)> done) {
  hub_.Record("review.requestFlow");
  const ServiceProfile::Review& r = hub_.profile().review;
  const std::string error = r.requestSucceeds ? "" : r.requestError;
  hub_.Schedule(r.latency, ServiceHub::On::Main, [error, done = std::move(done)] { done(error); });
}

void ReviewSandbox::LaunchReviewFlow(std::function<void(const std::string&)> done) {
  hub_.Record("review.launchFlow");
  const ServiceProfile::Review& r = hub_.profile().review;
  if (!r.launchSucceeds) {
    hub_.Schedule(r.latency, ServiceHub::On::Main, [error = r.launchError, done = std::move(done)] { done(error); });
    return;
  }
  engine::Overlay o;
  o.kind = "dialog";
  o.title = "Google Play review";
  o.body = "Rate City Drive";
  o.buttons = {"Submit", "Not now"};
  o.autoCloseAfter = 2;
  // The argument is ignored, so the caller learns that the flow ended but not how the dialog was
  // closed.
  o.onClosed = [done = std::move(done)](int) {
    if (done) done("");
  };
  hub_.engine().overlays().Show(std::move(o));
}

}  // namespace services
