#include "platform/services/MaxSandbox.h"

#include "platform/services/ServiceHub.h"
#include "platform/services/TestAdOverlay.h"

namespace services {
namespace {
const FullScreenAdProfile& ProfileOf(const ServiceProfile& p, MaxFormat f) {
  return f == MaxFormat::Interstitial ? p.max.interstitial : p.max.rewarded;
}
const char* Name(MaxFormat f) { return f == MaxFormat::Interstitial ? "interstitial" : "rewarded"; }
}  // namespace

void MaxSandbox::AddListener(MaxFormat format, MaxListener listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listeners_[static_cast<int>(format)].push_back(std::move(listener));
}

AdInfo MaxSandbox::info(MaxFormat format, const std::string& adUnitId) const {
  const FullScreenAdProfile& p = ProfileOf(hub_.profile(), format);
  return {p.networkName, p.adUnitId.empty() ? adUnitId : p.adUnitId, p.formatName, p.revenue};
}

bool MaxSandbox::ready(const Unit& u) const { return u.loaded && hub_.engine().time().unscaledTime < u.expiresAt; }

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
    if (u.loading || ready(u)) return;
    u.loading = true;
    u.loaded = false;
    run = scripts_[static_cast<int>(format)].NextLoad(profile);
    u.run = run;
    const double loadedAt = hub_.engine().time().unscaledTime + profile.loadLatency;
    u.expiresAt = run.expired ? loadedAt : loadedAt + profile.expiresAfter;
  }
  const AdInfo ad = info(format, adUnitId);
  const std::string error = profile.loadError;
  hub_.Schedule(profile.loadLatency, ServiceHub::On::Main, [this, format, adUnitId, run, ad, error] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Unit& u = units_[static_cast<int>(format)][adUnitId];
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
    wasReady = ready(u);
    run = u.run;
    u.loaded = false;
  }
  const AdInfo ad = info(format, adUnitId);
  if (!wasReady || run.showFails || scripts_[static_cast<int>(format)].NextShowFails(profile)) {
    const std::string error = wasReady ? profile.showError : "Ad not ready";
    notify(format, run.offMain, [adUnitId, error, ad](const MaxListener& l) {
      if (l.displayFailed) l.displayFailed(adUnitId, error, ad);
    });
    return;
  }
  notify(format, run.offMain, [adUnitId, ad](const MaxListener& l) {
    if (l.displayed) l.displayed(adUnitId, ad);
    if (l.revenuePaid) l.revenuePaid(adUnitId, ad);
  });
  TestAdOverlay overlay;
  overlay.title = std::string("Test ad: ") + Name(format) + " (AppLovin MAX) " + adUnitId;
  overlay.duration = profile.showDuration;
  if (format == MaxFormat::Rewarded && run.rewarded) overlay.rewardAfter = profile.rewardAfter;
  overlay.onReward = [this, format, run, adUnitId, ad] {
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
  overlay.Show(hub_);
}

}  // namespace services
