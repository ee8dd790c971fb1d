/*
 * Update has to answer before LoadAndShowConsentFormIfRequired is called, because the form is
 * shown only if updated_ is already set. Both work on a copy of the profile's consent taken at the
 * call and change the state in a main-thread task, before done runs.
 */
#include "platform/services/ConsentSandbox.h"

#include "platform/services/ServiceHub.h"

namespace services {

void ConsentSandbox::Update(bool tagForUnderAgeOfConsent, std::function<void(const std::string&)> done) {
  hub_.Record(std::string("consent.update underAge=") + (tagForUnderAgeOfConsent ? "true" : "false"));
  const ServiceProfile::Consent c = hub_.profile().consent;
  hub_.Schedule(c.latency, ServiceHub::On::Main, [this, c, done = std::move(done)] {
    // A failed update clears updated_ but leaves canRequestAds_ as an earlier answer set it.
    updated_ = c.updateError.empty();
    // Without a form to show, the answer already says whether ads may be requested.
    if (updated_ && !c.formRequired) canRequestAds_ = c.canRequestAds;
    done(c.updateError);
  });
}

void ConsentSandbox::LoadAndShowConsentFormIfRequired(std::function<void(const std::string&)> done) {
  const ServiceProfile::Consent c = hub_.profile().consent;
  const bool show = updated_ && c.formRequired;
  hub_.Record(std::string("consent.form ") + (show ? "shown" : "not required"));
  hub_.Schedule(show ? c.latency : 0, ServiceHub::On::Main, [this, c, show, done = std::move(done)] {
    // A form that fails or isn't shown changes nothing here.
    if (show && c.formError.empty()) canRequestAds_ = c.canRequestAds;
    done(show ? c.formError : std::string());
  });
}

}  // namespace services
