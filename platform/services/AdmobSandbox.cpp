/*
 * Plays AdMob from the service profile, with a script deciding how each load turns out. A load
 * draws an AdRun, and the ad or view carries it along, so later surprises such as a second reward,
 * a second close or a tap are already settled when the ad arrives. Answers and events are not
 * called directly but scheduled on the hub, for the main thread or a worker. Callbacks that need
 * their ad or view hold a shared pointer to it, which keeps it alive until they have run.
 */
#include "platform/services/AdmobSandbox.h"

#include <algorithm>

#include "platform/services/ServiceHub.h"
#include "platform/services/TestAdOverlay.h"
#include "platform/services/TestAdView.h"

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
    case AdmobFormat::AppOpen:
      return "app open";
  }
  return "";
}
// The names are indexed by the enum's number, so they must stay in the order of AdPosition:
// BottomLeft is 4 and picks the fifth entry. There is no range check.
const char* Name(AdPosition p) {
  static constexpr const char* kNames[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
  return kNames[static_cast<int>(p)];
}
const FullScreenAdProfile& ProfileOf(const ServiceProfile& p, AdmobFormat f) {
  switch (f) {
    case AdmobFormat::Interstitial:
      return p.admob.interstitial;
    case AdmobFormat::Rewarded:
      return p.admob.rewarded;
    case AdmobFormat::AppOpen:
      return p.admob.appOpen;
    case AdmobFormat::RewardedInterstitial:
      break;
  }
  return p.admob.rewardedInterstitial;
}
}  // namespace

// One loaded ad. It has to be owned by a shared_ptr, because Show and its callbacks call
// shared_from_this. The hub, the main-thread flag and the script are held by reference and must
// outlive the ad.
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

  // The limit itself counts as expired. A run marked expired gets its load time as the limit, so
  // an ad due at 12 s has expiresAt_ 12 and cannot be shown even at the moment it arrives.
  bool CanShowAd() const override { return !shown_ && !destroyed_ && hub_.engine().time().unscaledTime < expiresAt_; }
  std::string ResponseInfo() const override { return "{ \"adUnitId\": \"" + unit_ + "\", \"adapter\": \"sandbox\" }"; }
  void Destroy() override { destroyed_ = true; }

  void Show(std::function<void()> onReward) override {
    hub_.Record(std::string("admob.show ") + Name(format_) + " " + unit_);
    // Readiness is read before shown_ is set, otherwise no ad would be ready. The flag is set even
    // when the show then fails, so a failed attempt uses the ad up.
    const bool ready = CanShowAd();
    shown_ = true;
    // One full-screen ad at a time, as the real clients allow.
    const bool covered = TestAdOverlay::AnyOnScreen(hub_);
    // The script is asked last: an ad that is not ready, is covered or already fails by its run
    // never reaches NextShowFails.
    if (!ready || covered || run_.showFails || script_.NextShowFails(profile_)) {
      raise([self = shared_from_this(), ready, covered] {
        if (self->events.failedToShow)
          self->events.failedToShow(!ready    ? "The ad is not ready."
                                    : covered ? TestAdOverlay::kAlreadyShowing
                                              : self->profile_.showError);
      });
      return;
    }
    // One task raises the three in this order. The handlers are looked up when it runs, not when
    // Show is called.
    raise([self = shared_from_this()] {
      if (self->events.opened) self->events.opened();
      if (self->events.impressionRecorded) self->events.impressionRecorded();
      if (self->events.paid) self->events.paid({self->profile_.valueMicros, self->profile_.currencyCode});
    });
    TestAdOverlay overlay;
    overlay.title = std::string("Test ad: ") + Name(format_) + " (AdMob) " + unit_;
    overlay.duration = profile_.showDuration;
    const bool rewarded = format_ == AdmobFormat::Rewarded || format_ == AdmobFormat::RewardedInterstitial;
    if (rewarded && run_.rewarded) overlay.rewardAfter = profile_.rewardAfter;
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
    overlay.onClicked = [self = shared_from_this()] {
      self->raise([self] {
        if (self->events.clicked) self->events.clicked();
      });
    };
    if (run_.clicked) overlay.clickAfter = 1;
    overlay.focusAfterClose = run_.focusAfterClose;
    overlay.Show(hub_);
  }

 private:
  // The flag is read at each event, so switching it also affects ads already loaded. A run with
  // offMain goes to a worker even when main-thread events are on.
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

// A view loads one request at a time; what a load raises goes to the events set when it
// was asked for, and nothing reaches a destroyed view.
class AdmobSandbox::BannerView final : public AdmobBannerView, public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(AdmobSandbox& sandbox, std::string unit, AdSize size, AdPosition position)
      : sandbox_(sandbox), unit_(std::move(unit)), size_(size), position_(position) {}

  void LoadAd(const AdRequest& request) override {
    std::string call = "admob.banner.load " + unit_ + " " + std::to_string(size_.width) + "x" +
                       std::to_string(size_.height) + " " + Name(position_);
    // std::map iterates by key, so the same extras give the same record whatever order they were
    // added in.
    for (const auto& [key, value] : request.extras) call += " " + key + "=" + value;
    ServiceHub& hub = sandbox_.hub_;
    hub.Record(call);
    const bool medium = size_ == kMediumRectangle;
    const FullScreenAdProfile& profile = medium ? hub.profile().admob.mediumRectangle : hub.profile().admob.banner;
    const AdRun run = sandbox_.scripts_[medium ? kMediumScript : kBannerScript].NextLoad(profile);
    // Settled here for the whole load: the answer and a later tap on this ad use the same choice
    // of thread, even if the flag changes in between.
    const bool main = sandbox_.mainThreadEvents_.load() && !run.offMain;
    hub.Schedule(profile.loadLatency, main ? ServiceHub::On::Main : ServiceHub::On::Worker,
                 [self = shared_from_this(), events = events, run, error = profile.loadError,
                  value = AdValue{profile.valueMicros, profile.currencyCode}] {
                   if (self->destroyed_.load()) return;
                   if (!run.fills) {
                     if (events.loadFailed) events.loadFailed(error);
                     return;
                   }
                   if (events.loaded) events.loaded();
                   if (events.paid) events.paid(value);
                 });
    // A loaded view is on screen at once; the screen is the main thread's.
    if (run.fills)
      hub.Schedule(profile.loadLatency, ServiceHub::On::Main, [self = shared_from_this(), events = events, run, main] {
        if (!self->destroyed_.load()) self->place(events, run.clicked, main);
      });
  }

  void Destroy() override {
    // The exchange lets only the first call through, so a repeated Destroy records and removes
    // nothing. The flag is atomic because load answers may read it on a worker.
    if (destroyed_.exchange(true)) return;
    sandbox_.hub_.Record("admob.banner.destroy " + unit_);
    onScreen_.Remove(sandbox_.hub_);
  }

 private:
  // A tap opens the ad (the player leaves for it) and closes it on the way back.
  void place(const Events& events, bool scriptedClick, bool main) {
    ServiceHub& hub = sandbox_.hub_;
    const bool medium = size_ == kMediumRectangle;
    onScreen_.Show(hub, std::string("Test ad: ") + (medium ? "medium rectangle" : "banner") + " (AdMob) " + unit_, size_,
                   TestAdView::Of(position_), scriptedClick, [self = shared_from_this(), events, main] {
                     if (self->destroyed_.load()) return;
                     self->sandbox_.hub_.Schedule(0, main ? ServiceHub::On::Main : ServiceHub::On::Worker, [events] {
                       if (events.opened) events.opened();
                       if (events.closed) events.closed();
                     });
                   });
  }

  AdmobSandbox& sandbox_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  std::atomic<bool> destroyed_{false};
  TestAdView onScreen_;  // main thread
};

void AdmobSandbox::Initialize(std::function<void()> done) {
  hub_.Record("admob.initialize");
  hub_.Schedule(hub_.profile().admob.initLatency, mainThreadEvents_.load() ? ServiceHub::On::Main : ServiceHub::On::Worker,
                std::move(done));
}

// Integer division, then the clamp: a width of 360 gives 60, 240 gives 40 and is raised to 50,
// 1080 gives 180 and is cut to 90.
AdSize AdmobSandbox::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
  // The height the real client picks for a phone: about a sixth of the width, 50 to 90.
  return {width, std::clamp(width / 6, 50, 90)};
}

std::shared_ptr<AdmobBannerView> AdmobSandbox::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                AdPosition position) {
  hub_.Record("admob.banner.create " + adUnitId);
  return std::make_shared<BannerView>(*this, adUnitId, size, position);
}

// The ad is built at once but handed over only after the latency; `done` gets it with an empty
// error, or null with the profile's message. `done` is called without a check, so it must be set.
void AdmobSandbox::Load(AdmobFormat format, const std::string& adUnitId, Loaded done) {
  hub_.Record(std::string("admob.load ") + Name(format) + " " + adUnitId);
  const FullScreenAdProfile& profile = ProfileOf(hub_.profile(), format);
  // The format's number is the script index: the four formats take 0 to 3, below the banner
  // scripts at 4 and 5.
  FullScreenAdScript& script = scripts_[static_cast<int>(format)];
  const AdRun run = script.NextLoad(profile);
  // The lifetime counts from the end of the load. A call at 100 s with a latency of 2 and an
  // expiresAfter of 3600 expires at 3702.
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
