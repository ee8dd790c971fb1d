#pragma once
// Google AdMob's full-screen formats. Load answers and ad events come off the main thread
// unless the SDK asks for main-thread events, as the real client does.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdTypes.h"

namespace services {

enum class AdmobFormat { Interstitial, Rewarded, RewardedInterstitial };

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

class AdmobClient {
 public:
  virtual ~AdmobClient() = default;
  virtual void SetRaiseAdEventsOnMainThread(bool on) = 0;
  /// `done(ad, error)`: an ad, or null and the error's message.
  using Loaded = std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, const std::string& error)>;
  virtual void Load(AdmobFormat format, const std::string& adUnitId, Loaded done) = 0;
};

}  // namespace services
