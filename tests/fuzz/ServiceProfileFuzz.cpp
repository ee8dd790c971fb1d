// ServiceProfile::FromJson on arbitrary bytes: a profile whose rates, latencies and
// durations the sandboxes can use as they are, or an error that says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/ServiceProfile.h"

namespace {
// NaN and infinity are turned away, and an hour is the longest latency accepted.
bool Seconds(double s) { return std::isfinite(s) && s >= 0 && s <= 3600; }
// Needs no isfinite: NaN fails both comparisons and infinity fails the upper one.
bool Rate(double r) { return r >= 0 && r <= 1; }
// Show duration has no upper limit here, unlike the latency, and rewardAfter and revenue need only
// be finite, so negative values pass.
bool Usable(const services::FullScreenAdProfile& f) {
  return Rate(f.fillRate) && Rate(f.showFailRate) && Seconds(f.loadLatency) && std::isfinite(f.showDuration) &&
         f.showDuration >= 0 && std::isfinite(f.rewardAfter) && std::isfinite(f.revenue) && f.valueMicros >= 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto p = services::ServiceProfile::FromJson(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!p) {
    // Abort is how a broken rule reaches the fuzzer. Refusing the text is a valid outcome, but
    // refusing it without a reason is not.
    if (error.empty()) std::abort();
    return 0;
  }
  for (double s : {p->consent.latency, p->firebase.dependencyLatency, p->firebase.defaultsLatency,
                   p->firebase.fetchLatency, p->firebase.tokenLatency, p->bytebrew.initLatency,
                   p->appsflyer.responseLatency, p->review.latency, p->update.latency, p->admob.initLatency,
                   p->max.initLatency})
    if (!Seconds(s)) std::abort();
  // Pointers into the profile avoid copying each one; p outlives the loop.
  for (const services::FullScreenAdProfile* f :
       {&p->admob.interstitial, &p->admob.rewarded, &p->admob.rewardedInterstitial, &p->admob.appOpen,
        &p->admob.banner, &p->admob.mediumRectangle, &p->max.interstitial, &p->max.rewarded, &p->max.appOpen,
        &p->max.banner, &p->max.mediumRectangle})
    if (!Usable(*f)) std::abort();
  if (p->appsflyer.responseStatusCode < 100 || p->appsflyer.responseStatusCode > 599) std::abort();
  return 0;
}
