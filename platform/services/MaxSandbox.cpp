/*
 * Plays ads from the profile: full-screen ones as units through Load and Show, banner and
 * medium-rectangle ones as views through CreateAdView, ShowAdView and DestroyAdView. A load takes
 * its AdRun from the format's script at once and settles in a main-thread task after the load
 * latency. Results reach the listeners through notify, which schedules a further task for them.
 * mutex_ guards the units, views and listeners and is released before a listener is called, so
 * listeners may call back into the client. Neither loading nor showing checks that InitializeSdk
 * was called.
 */
#include "platform/services/MaxSandbox.h"

#include <cstdio>

#include "platform/services/ServiceHub.h"
#include "platform/services/TestAdOverlay.h"
#include "platform/services/TestAdView.h"

namespace services {
namespace {
const FullScreenAdProfile& ProfileOf(const ServiceProfile& p, MaxFormat f) {
  switch (f) {
    case MaxFormat::Interstitial:
      return p.max.interstitial;
    case MaxFormat::AppOpen:
      return p.max.appOpen;
    case MaxFormat::Banner:
      return p.max.banner;
    case MaxFormat::MRec:
      return p.max.mediumRectangle;
    case MaxFormat::Rewarded:
      break;
  }
  return p.max.rewarded;
}
const char* Name(MaxFormat f) {
  // Indexed by the enum's value, so the order must match MaxFormat; a new format needs a name at
  // the same place.
  static constexpr const char* kNames[] = {"interstitial", "rewarded", "app open", "banner", "mrec"};
  return kNames[static_cast<int>(f)];
}
const char* Name(BannerPosition p) {
  // The same holds here: the order must be that of BannerPosition.
  static constexpr const char* kNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                           "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
  return kNames[static_cast<int>(p)];
}
}  // namespace

void MaxSandbox::AddSdkInitializedListener(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  initListeners_.push_back(std::move(handler));
}

void MaxSandbox::InitializeSdk(const MaxSdkSettings& settings) {
  // The key is a secret: only whether one was given is noted.
  hub_.Record(std::string("max.initialize key=") + (settings.sdkKey.empty() ? "none" : "set") + " user=" +
              settings.userId + " consent=" + (settings.hasUserConsent ? "1" : "0") +
              " ageRestricted=" + (settings.isAgeRestrictedUser ? "1" : "0") +
              " doNotSell=" + (settings.doNotSell ? "1" : "0"));
  hub_.Schedule(hub_.profile().max.initLatency, ServiceHub::On::Main, [this] {
    std::vector<std::function<void()>> handlers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Copied under the lock and called after it, since a handler that adds another listener
      // would otherwise lock the same mutex twice and hang. Handlers added while the start-up is
      // pending are included.
      handlers = initListeners_;
    }
    for (const auto& h : handlers) h();
  });
}

void MaxSandbox::ShowMediationDebugger() { hub_.Record("max.mediationDebugger"); }

void MaxSandbox::SetCreativeDebuggerEnabled(bool on) {
  hub_.Record(std::string("max.creativeDebugger ") + (on ? "on" : "off"));
}

void MaxSandbox::CreateAdView(MaxFormat format, const std::string& adUnitId, BannerPosition position) {
  hub_.Record(std::string("max.") + Name(format) + ".create " + adUnitId + " " + Name(position));
  const FullScreenAdProfile& profile = ProfileOf(hub_.profile(), format);
  uint64_t generation;
  AdRun run;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    View& v = views_[static_cast<int>(format)][adUnitId];
    // Tells this view's load from that of an earlier view with the same id: if the first creation
    // got 1 and the second 2, the answer for 1 finds 2 in the map and stops.
    generation = v.generation = ++nextGeneration_;
    v.shown = v.loaded = v.paid = false;
    v.position = position;
    // Creating over an existing id reuses its entry, so what the old view had on screen is taken
    // down first.
    v.onScreen.Remove(hub_);
    run = v.run = scripts_[static_cast<int>(format)].NextLoad(profile);
  }
  const AdInfo ad = info(format, adUnitId);
  const std::string error = profile.loadError;
  // A view loads as soon as it is created. As with the real client, a load already under
  // way still reports after the view was destroyed (nothing is paid); a view made anew
  // since drops the old answer.
  hub_.Schedule(profile.loadLatency, ServiceHub::On::Main, [this, format, adUnitId, generation, run, ad, error] {
    bool pay = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto& views = views_[static_cast<int>(format)];
      // find, not [], so that a late answer doesn't bring a destroyed view back. With no view, pay
      // stays false and only the load result is reported.
      auto it = views.find(adUnitId);
      if (it != views.end()) {
        if (it->second.generation != generation) return;
        it->second.loaded = run.fills;
        // Revenue is paid once per creation, when the view is both loaded and shown, whichever
        // comes second. If ShowAdView came first, it found loaded false and paid nothing, so this
        // task pays and places the view; otherwise ShowAdView does both.
        pay = run.fills && it->second.shown && !it->second.paid;
        it->second.paid = it->second.paid || pay;
        if (pay) place(format, adUnitId, it->second);
      }
    }
    notify(format, run.offMain, [adUnitId, run, ad, error, pay](const MaxListener& l) {
      if (run.fills && l.loaded) l.loaded(adUnitId, ad);
      if (!run.fills && l.loadFailed) l.loadFailed(adUnitId, error);
      if (pay && l.revenuePaid) l.revenuePaid(adUnitId, ad);
    });
  });
}

void MaxSandbox::SetAdViewExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key,
                                         const std::string& value) {
  hub_.Record(std::string("max.") + Name(format) + ".extra " + adUnitId + " " + key + "=" + value);
}

void MaxSandbox::SetAdViewBackgroundColor(MaxFormat format, const std::string& adUnitId, uint32_t rgba) {
  // Eight digits and the terminator: 0xFF becomes "000000ff".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", rgba);
  hub_.Record(std::string("max.") + Name(format) + ".background " + adUnitId + " " + hex);
}

void MaxSandbox::ShowAdView(MaxFormat format, const std::string& adUnitId) {
  hub_.Record(std::string("max.") + Name(format) + ".show " + adUnitId);
  bool pay = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& views = views_[static_cast<int>(format)];
    auto it = views.find(adUnitId);
    if (it == views.end()) return;
    it->second.shown = true;
    pay = it->second.loaded && !it->second.paid;
    it->second.paid = it->second.paid || pay;
    // Showing a loaded view again places it again, but pay is false by then, so no second revenue
    // report follows.
    if (it->second.loaded) place(format, adUnitId, it->second);
  }
  if (!pay) return;
  const AdInfo ad = info(format, adUnitId);
  notify(format, false, [adUnitId, ad](const MaxListener& l) {
    if (l.revenuePaid) l.revenuePaid(adUnitId, ad);
  });
}

void MaxSandbox::DestroyAdView(MaxFormat format, const std::string& adUnitId) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto& views = views_[static_cast<int>(format)];
  auto it = views.find(adUnitId);
  if (it == views.end()) return;
  // Must come before erase, which destroys the View that holds onScreen.
  it->second.onScreen.Remove(hub_);
  views.erase(it);
  hub_.Record(std::string("max.") + Name(format) + ".destroy " + adUnitId);
}

// Both callers hold mutex_, so this must not lock it. The click handler copies what it needs
// instead of keeping v, which may be erased before a click comes.
void MaxSandbox::place(MaxFormat format, const std::string& adUnitId, View& v) {
  const AdSize size = format == MaxFormat::MRec ? AdSize{300, 250} : AdSize{320, 50};
  v.onScreen.Show(hub_, std::string("Test ad: ") + Name(format) + " (AppLovin MAX) " + adUnitId, size,
                  TestAdView::Of(v.position), v.run.clicked, [this, format, adUnitId, offMain = v.run.offMain] {
                    const AdInfo ad = info(format, adUnitId);
                    notify(format, offMain, [adUnitId, ad](const MaxListener& l) {
                      if (l.clicked) l.clicked(adUnitId, ad);
                    });
                  });
}

void MaxSandbox::AddListener(MaxFormat format, MaxListener listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listeners_[static_cast<int>(format)].push_back(std::move(listener));
}

// Takes no lock and reads only the profile, whose own ad unit id, when set, replaces the one asked
// for.
AdInfo MaxSandbox::info(MaxFormat format, const std::string& adUnitId) const {
  const FullScreenAdProfile& p = ProfileOf(hub_.profile(), format);
  return {p.networkName, p.adUnitId.empty() ? adUnitId : p.adUnitId, p.formatName, p.revenue};
}

// The caller must hold mutex_. The comparison is strict, so an ad is no longer ready at the very
// moment it expires.
bool MaxSandbox::ready(const Unit& u) const { return u.loaded && hub_.engine().time().unscaledTime < u.expiresAt; }

// Each call is a task of its own, on a worker if offMain is set. The listeners are copied under
// the lock when the task runs, so one attached after the event but before the task still gets it.
void MaxSandbox::notify(MaxFormat format, bool offMain, std::function<void(const MaxListener&)> fn) {
  hub_.Schedule(0, offMain ? ServiceHub::On::Worker : ServiceHub::On::Main, [this, format, fn = std::move(fn)] {
    std::vector<MaxListener> listeners;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      listeners = listeners_[static_cast<int>(format)];
    }
    for (const MaxListener& l : listeners) fn(l);
  });
}

void MaxSandbox::Load(MaxFormat format, const std::string& adUnitId) {
  hub_.Record(std::string("max.load ") + Name(format) + " " + adUnitId);
  const FullScreenAdProfile& profile = ProfileOf(hub_.profile(), format);
  AdRun run;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Unit& u = units_[static_cast<int>(format)][adUnitId];
    // Returning here also leaves the script where it was, so a redundant load uses up no step. An
    // expired ad is not ready and can be loaded again.
    if (u.loading || ready(u)) return;
    u.loading = true;
    u.loaded = false;
    // The script belongs to the format, not to the ad unit: with the steps "no-fill" and "click",
    // loading unit A and then B gives A the first and B the second.
    run = scripts_[static_cast<int>(format)].NextLoad(profile);
    u.run = run;
    const double loadedAt = hub_.engine().time().unscaledTime + profile.loadLatency;
    // With a load at 10, a latency of 2 and expiresAfter 60, the ad is good until 62. An expired
    // run ends at 12, just as its load is due, so loaded is reported but IsReady is false from
    // then on.
    u.expiresAt = run.expired ? loadedAt : loadedAt + profile.expiresAfter;
  }
  const AdInfo ad = info(format, adUnitId);
  const std::string error = profile.loadError;
  hub_.Schedule(profile.loadLatency, ServiceHub::On::Main, [this, format, adUnitId, run, ad, error] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Unit& u = units_[static_cast<int>(format)][adUnitId];
      // Both flags are set before the listeners are told, so a loaded handler can show the ad and
      // a loadFailed handler can call Load again at once.
      u.loading = false;
      u.loaded = run.fills;
    }
    notify(format, run.offMain, [adUnitId, run, ad, error](const MaxListener& l) {
      if (run.fills && l.loaded) l.loaded(adUnitId, ad);
      if (!run.fills && l.loadFailed) l.loadFailed(adUnitId, error);
    });
  });
}

bool MaxSandbox::IsReady(MaxFormat format, const std::string& adUnitId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto& units = units_[static_cast<int>(format)];
  auto it = units.find(adUnitId);
  return it != units.end() && ready(it->second);
}

void MaxSandbox::Show(MaxFormat format, const std::string& adUnitId) {
  hub_.Record(std::string("max.show ") + Name(format) + " " + adUnitId);
  const FullScreenAdProfile& profile = ProfileOf(hub_.profile(), format);
  bool wasReady;
  AdRun run;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Unit& u = units_[static_cast<int>(format)][adUnitId];
    // Readiness is read before loaded is cleared. The ad is used up whatever comes next, even if
    // the show fails, so each show needs a new Load.
    wasReady = ready(u);
    run = u.run;
    u.loaded = false;
  }
  const AdInfo ad = info(format, adUnitId);
  // One full-screen ad at a time, as the real clients allow.
  const bool covered = TestAdOverlay::AnyOnScreen(hub_);
  // NextShowFails stands last because it advances its count: shows that fail for another reason
  // don't shift the profile's failure rate. The error text below follows the same order, so an
  // unready ad is reported as such even when another ad covers the screen.
  if (!wasReady || covered || run.showFails || scripts_[static_cast<int>(format)].NextShowFails(profile)) {
    const std::string error = !wasReady ? "Ad not ready" : covered ? TestAdOverlay::kAlreadyShowing : profile.showError;
    notify(format, run.offMain, [adUnitId, error, ad](const MaxListener& l) {
      if (l.displayFailed) l.displayFailed(adUnitId, error, ad);
    });
    return;
  }
  // Sent as one task, so each listener gets displayed before revenuePaid; it is also queued before
  // the overlay goes up.
  notify(format, run.offMain, [adUnitId, ad](const MaxListener& l) {
    if (l.displayed) l.displayed(adUnitId, ad);
    if (l.revenuePaid) l.revenuePaid(adUnitId, ad);
  });
  TestAdOverlay overlay;
  overlay.title = std::string("Test ad: ") + Name(format) + " (AppLovin MAX) " + adUnitId;
  overlay.duration = profile.showDuration;
  // Other formats, and runs without a reward, leave rewardAfter at its default.
  if (format == MaxFormat::Rewarded && run.rewarded) overlay.rewardAfter = profile.rewardAfter;
  // The overlay's callbacks run after this method has returned, so they capture copies, not
  // references.
  overlay.onReward = [this, format, run, adUnitId, ad] {
    // A doubled reward goes out as two separate notifications, which a listener sees as two
    // rewards for one show.
    for (int i = run.rewardTwice ? 2 : 1; i > 0; --i)
      notify(format, run.offMain, [adUnitId, ad](const MaxListener& l) {
        if (l.rewardReceived) l.rewardReceived(adUnitId, ad);
      });
  };
  overlay.onClosed = [this, format, run, adUnitId, ad] {
    for (int i = run.closeTwice ? 2 : 1; i > 0; --i)
      notify(format, run.offMain, [adUnitId, ad](const MaxListener& l) {
        if (l.hidden) l.hidden(adUnitId, ad);
      });
  };
  overlay.onClicked = [this, format, run, adUnitId, ad] {
    notify(format, run.offMain, [adUnitId, ad](const MaxListener& l) {
      if (l.clicked) l.clicked(adUnitId, ad);
    });
  };
  if (run.clicked) overlay.clickAfter = 1;
  overlay.focusAfterClose = run.focusAfterClose;
  overlay.Show(hub_);
}

}  // namespace services
