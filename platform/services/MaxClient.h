#pragma once
// AppLovin MAX: start-up with its settings, the full-screen formats (ads held per ad unit)
// and the banner and medium-rectangle views; every notification carries the ad unit id.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"

namespace services {

enum class MaxFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

/// What the SDK is started with.
struct MaxSdkSettings {
  std::string sdkKey, userId;
  bool hasUserConsent = false, isAgeRestrictedUser = false, doNotSell = false;
};

struct MaxListener {
  using Info = std::function<void(const std::string& adUnitId, const AdInfo&)>;
  Info loaded, displayed, clicked, hidden, revenuePaid, rewardReceived;
  std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
  std::function<void(const std::string& adUnitId, const std::string& error, const AdInfo&)> displayFailed;
};

class MaxClient {
 public:
  virtual ~MaxClient() = default;
  /// Every handler runs on the main thread once the SDK reports its start-up.
  virtual void AddSdkInitializedListener(std::function<void()> handler) = 0;
  virtual void InitializeSdk(const MaxSdkSettings& settings) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void SetCreativeDebuggerEnabled(bool on) = 0;
  /// Notifications of one format; they stay attached for the client's life.
  virtual void AddListener(MaxFormat format, MaxListener listener) = 0;
  /// A load while the unit loads or holds an ad does nothing.
  virtual void Load(MaxFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(MaxFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(MaxFormat format, const std::string& adUnitId) = 0;

  // Banner and MRec views (format Banner or MRec): created loading, shown, destroyed.
  virtual void CreateAdView(MaxFormat format, const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetAdViewExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  /// 0xRRGGBBAA.
  virtual void SetAdViewBackgroundColor(MaxFormat format, const std::string& adUnitId, uint32_t rgba) = 0;
  virtual void ShowAdView(MaxFormat format, const std::string& adUnitId) = 0;
  virtual void DestroyAdView(MaxFormat format, const std::string& adUnitId) = 0;
};

}  // namespace services
