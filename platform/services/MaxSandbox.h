#pragma once
// AppLovin MAX on the service profile: one full-screen ad held per unit (interstitial,
// rewarded, app open), shown once, expiring while held; banner and MRec views that load
// when created and pay their impression once loaded and shown; notifications on the main
// thread unless the profile sends one off it.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/FullScreenAdScript.h"
#include "platform/services/MaxClient.h"
#include "platform/services/TestAdView.h"

namespace services {

class ServiceHub;

class MaxSandbox final : public MaxClient {
 public:
  explicit MaxSandbox(ServiceHub& hub) : hub_(hub) {}
  void AddSdkInitializedListener(std::function<void()> handler) override;
  void InitializeSdk(const MaxSdkSettings& settings) override;
  void ShowMediationDebugger() override;
  void SetCreativeDebuggerEnabled(bool on) override;
  void AddListener(MaxFormat format, MaxListener listener) override;
  void Load(MaxFormat format, const std::string& adUnitId) override;
  bool IsReady(MaxFormat format, const std::string& adUnitId) const override;
  void Show(MaxFormat format, const std::string& adUnitId) override;
  void CreateAdView(MaxFormat format, const std::string& adUnitId, BannerPosition position) override;
  void SetAdViewExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetAdViewBackgroundColor(MaxFormat format, const std::string& adUnitId, uint32_t rgba) override;
  void ShowAdView(MaxFormat format, const std::string& adUnitId) override;
  void DestroyAdView(MaxFormat format, const std::string& adUnitId) override;

 private:
  struct View {
    uint64_t generation = 0;
    bool shown = false, loaded = false, paid = false;
    BannerPosition position{};
    AdRun run;
    TestAdView onScreen;
  };
  struct Unit {
    bool loading = false, loaded = false;
    AdRun run;
    double expiresAt = 0;
  };
  bool ready(const Unit& u) const;
  void notify(MaxFormat format, bool offMain, std::function<void(const MaxListener&)> fn);
  AdInfo info(MaxFormat format, const std::string& adUnitId) const;
  /// Main thread, lock held: a loaded view that was asked to show is on screen.
  void place(MaxFormat format, const std::string& adUnitId, View& v);

  ServiceHub& hub_;
  static constexpr int kFormats = 5;
  mutable std::mutex mutex_;  // listeners, units and views; notifications may run on a worker
  std::vector<std::function<void()>> initListeners_;
  std::vector<MaxListener> listeners_[kFormats];
  std::map<std::string, Unit> units_[kFormats];
  std::map<std::string, View> views_[kFormats];
  uint64_t nextGeneration_ = 0;
  FullScreenAdScript scripts_[kFormats];
};

}  // namespace services
