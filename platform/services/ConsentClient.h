#pragma once
// Google's User Messaging Platform as the SDK calls it.
#include <functional>
#include <string>

namespace services {

class ConsentClient {
 public:
  virtual ~ConsentClient() = default;
  /// Asks for a consent-information update; `done` gets the error message, empty on success.
  virtual void Update(bool tagForUnderAgeOfConsent, std::function<void(const std::string& error)> done) = 0;
  /// Loads and shows the consent form when one is required; `done` gets the error message, empty if none.
  virtual void LoadAndShowConsentFormIfRequired(std::function<void(const std::string& error)> done) = 0;
  /// Whether the consent information allows ad requests.
  virtual bool CanRequestAds() const = 0;
};

}  // namespace services
