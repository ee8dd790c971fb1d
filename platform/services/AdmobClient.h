#pragma once
// Google AdMob: start-up, the full-screen formats and banner views. Answers and ad events
// come off the main thread unless the SDK asks for main-thread events, as the real client does.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/AdTypes.h"

namespace services {

enum class AdmobFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// What goes with a banner load: extra parameters by name (e.g. "collapsible").
struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// The medium-rectangle size.
inline constexpr AdSize kMediumRectangle{300, 250};

/// A loaded ad; it shows once.
class AdmobFullScreenAd {
 public:
  virtual ~AdmobFullScreenAd() = default;
  /// Set before showing.
  struct Events {
    std::function<void()> opened, closed, impressionRecorded, clicked;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const AdValue&)> paid;
  } events;
  /// False once shown, destroyed or expired.
  virtual bool CanShowAd() const = 0;
  /// `onReward` runs when the player earns the reward (rewarded formats).
  virtual void Show(std::function<void()> onReward) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
};

/// A banner or medium rectangle on screen; it loads when asked and shows what it loaded.
class AdmobBannerView {
 public:
  virtual ~AdmobBannerView() = default;
  /// Set before loading; a destroyed view raises nothing more.
  struct Events {
    std::function<void()> loaded, opened, closed;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const AdValue&)> paid;
  } events;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Destroy() = 0;
};

class AdmobClient {
 public:
  virtual ~AdmobClient() = default;
  /// `done` runs once the client is ready.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void SetRaiseAdEventsOnMainThread(bool on) = 0;
  /// The anchored adaptive banner size of the current orientation for a width in pixels.
  virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;
  virtual std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                            AdPosition position) = 0;
  /// `done(ad, error)`: an ad, or null and the error's message.
  using Loaded = std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, const std::string& error)>;
  virtual void Load(AdmobFormat format, const std::string& adUnitId, Loaded done) = 0;
};

}  // namespace services
