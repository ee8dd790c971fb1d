/*
 * The status is fixed from the profile at the call and handed to done later on a worker thread, so
 * done must pass on work that belongs to the main thread.
 */
#include "platform/services/FirebaseAppSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void FirebaseAppSandbox::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  hub_.Record("firebase.checkDependencies");
  const auto status = hub_.profile().firebase.available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  hub_.Schedule(hub_.profile().firebase.dependencyLatency, ServiceHub::On::Worker,
                [status, done = std::move(done)] { done(status); });
}

}  // namespace services
