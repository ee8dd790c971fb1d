#include "platform/services/AdmobSandbox.h"

#include "platform/services/ServiceHub.h"
#include "platform/services/TestAdOverlay.h"

namespace services {
namespace {
const char* Name(AdmobFormat f) {
  switch (f) {
    case AdmobFormat::Interstitial:
      return "interstitial";
    case AdmobFormat::Rewarded:
      return "rewarded";
    case AdmobFormat::RewardedInterstitial:
      return "rewarded interstitial";
  }
  return "";
}
const FullScreenAdProfile& ProfileOf(const ServiceProfile& p, AdmobFormat f) {
  switch (f) {
    case AdmobFormat::Interstitial:
      return p.admob.interstitial;
    case AdmobFormat::Rewarded:
      return p.admob.rewarded;
    case AdmobFormat::RewardedInterstitial:
      break;
  }
  return p.admob.rewardedInterstitial;
}
}  // namespace

class AdmobSandbox::Ad final : public AdmobFullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(ServiceHub& hub, AdmobFormat format, std::string unit, AdRun run, FullScreenAdProfile profile, double expiresAt,
     const std::atomic<bool>& mainThreadEvents, FullScreenAdScript& script)
      : hub_(hub),
        format_(format),
        unit_(std::move(unit)),
        run_(run),
        profile_(std::move(profile)),
        expiresAt_(expiresAt),
        mainThreadEvents_(mainThreadEvents),
        script_(script) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_ && hub_.engine().time().unscaledTime < expiresAt_; }
  std::string ResponseInfo() const override { return "{ \"adUnitId\": \"" + unit_ + "\", \"adapter\": \"sandbox\" }"; }
  void Destroy() override { destroyed_ = true; }

  void Show(std::function<void()> onReward) override {
    hub_.Record(std::string("admob.show ") + Name(format_) + " " + unit_);
    const bool ready = CanShowAd();
    shown_ = true;
    if (!ready || run_.showFails || script_.NextShowFails(profile_)) {
      raise([self = shared_from_this(), ready] {
        if (self->events.failedToShow) self->events.failedToShow(ready ? self->profile_.showError : "The ad is not ready.");
      });
      return;
    }
    raise([self = shared_from_this()] {
      if (self->events.opened) self->events.opened();
      if (self->events.impressionRecorded) self->events.impressionRecorded();
      if (self->events.paid) self->events.paid({self->profile_.valueMicros, self->profile_.currencyCode});
    });
    TestAdOverlay overlay;
    overlay.title = std::string("Test ad: ") + Name(format_) + " (AdMob) " + unit_;
    overlay.duration = profile_.showDuration;
    if (format_ != AdmobFormat::Interstitial && run_.rewarded) overlay.rewardAfter = profile_.rewardAfter;
    overlay.onReward = [self = shared_from_this(), reward = std::move(onReward)] {
      for (int i = self->run_.rewardTwice ? 2 : 1; i > 0; --i)
        self->raise([reward] {
          if (reward) reward();
        });
    };
    overlay.onClosed = [self = shared_from_this()] {
      for (int i = self->run_.closeTwice ? 2 : 1; i > 0; --i)
        self->raise([self] {
          if (self->events.closed) self->events.closed();
        });
    };
    overlay.Show(hub_);
  }

 private:
  void raise(std::function<void()> fn) {
    const bool main = mainThreadEvents_.load() && !run_.offMain;
    hub_.Schedule(0, main ? ServiceHub::On::Main : ServiceHub::On::Worker, std::move(fn));
  }

  ServiceHub& hub_;
  AdmobFormat format_;
  std::string unit_;
  AdRun run_;
  FullScreenAdProfile profile_;
  double expiresAt_;
  const std::atomic<bool>& mainThreadEvents_;
  FullScreenAdScript& script_;
  bool shown_ = false, destroyed_ = false;
};

void AdmobSandbox::Load(AdmobFormat format, const std::string& adUnitId, Loaded done) {
  hub_.Record(std::string("admob.load ") + Name(format) + " " + adUnitId);
  const FullScreenAdProfile& profile = ProfileOf(hub_.profile(), format);
  FullScreenAdScript& script = scripts_[static_cast<int>(format)];
  const AdRun run = script.NextLoad(profile);
  const double loadedAt = hub_.engine().time().unscaledTime + profile.loadLatency;
  const double expiresAt = run.expired ? loadedAt : loadedAt + profile.expiresAfter;
  std::shared_ptr<Ad> ad;
  if (run.fills) ad = std::make_shared<Ad>(hub_, format, adUnitId, run, profile, expiresAt, mainThreadEvents_, script);
  const std::string error = profile.loadError;
  const bool main = mainThreadEvents_.load() && !run.offMain;
  hub_.Schedule(profile.loadLatency, main ? ServiceHub::On::Main : ServiceHub::On::Worker,
                [ad, error, done = std::move(done)] { done(ad, ad ? std::string() : error); });
}

}  // namespace services
