#pragma once
// Firebase App: the dependency check that must pass before any other Firebase call.
#include <functional>

namespace services {

enum class DependencyStatus { Available, UnavailableOther };

class FirebaseAppClient {
 public:
  virtual ~FirebaseAppClient() = default;
  /// Answers on a worker thread, as the real client does.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace services
