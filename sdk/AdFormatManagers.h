#pragma once
// What the SDK object asks of its ad-format managers. Until the managers are built,
// an unconfigured stand-in answers as an empty manager would: nothing is loaded.
#include "platform/engine/Action.h"

namespace sdk {

class InterstitialAdManager {
 public:
  virtual ~InterstitialAdManager() = default;
  /// True when an interstitial was asked to show; `onClosed` runs only after it closed.
  virtual bool ShowInterestitial(engine::Action onClosed) = 0;
  virtual bool isInterestitialAvailable() = 0;
};

class RewardedAdManager {
 public:
  virtual ~RewardedAdManager() = default;
  /// False when no rewarded ad is ready; `onFailed` has then run.
  virtual bool showRewardedVideoAds(engine::Action onCompleted, engine::Action onFailed) = 0;
  virtual bool isRewardedVideoAvailable() = 0;
};

/// Nothing configured, nothing loaded.
class UnconfiguredAdManagers final : public InterstitialAdManager, public RewardedAdManager {
 public:
  bool ShowInterestitial(engine::Action) override { return false; }
  bool isInterestitialAvailable() override { return false; }
  bool showRewardedVideoAds(engine::Action, engine::Action onFailed) override {
    onFailed();
    return false;
  }
  bool isRewardedVideoAvailable() override { return false; }
};

}  // namespace sdk
