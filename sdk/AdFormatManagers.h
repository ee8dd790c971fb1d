#pragma once
// What the SDK object asks of its ad-format managers. Until the managers are set, an
// unconfigured stand-in answers as an empty manager would: nothing is loaded.
#include "platform/engine/Action.h"
#include "sdk/Placeholders.h"

namespace sdk {

class InterstitialAdManager {
 public:
  virtual ~InterstitialAdManager() = default;
  /// True when an interstitial was asked to show; `onClosed` runs only after it closed.
  virtual bool ShowInterestitial(engine::Action onClosed) = 0;
  virtual bool isInterestitialReadyToShow(Placeholders placeholder) = 0;
};

class RewardedAdManager {
 public:
  virtual ~RewardedAdManager() = default;
  /// False when no rewarded ad is ready; `onFailed` has then run.
  virtual bool showRewardedVideoAds(engine::Action onCompleted, engine::Action onFailed) = 0;
  virtual bool isRewardedVideoAdAvailable(Placeholders placeholder) = 0;
};

class RewardedInterstitialAdManager {
 public:
  virtual ~RewardedInterstitialAdManager() = default;
  /// False when nothing could be shown; `onFailed` then runs on the next frame.
  virtual bool showAdmobRVInter(Placeholders placeholder, engine::Action onCompleted, engine::Action onFailed) = 0;
  virtual bool isRewardedIntertitialAvailable() = 0;
};

/// Nothing configured, nothing loaded.
class UnconfiguredAdManagers final : public InterstitialAdManager,
                                     public RewardedAdManager,
                                     public RewardedInterstitialAdManager {
 public:
  bool ShowInterestitial(engine::Action) override { return false; }
  bool isInterestitialReadyToShow(Placeholders) override { return false; }
  bool showRewardedVideoAds(engine::Action, engine::Action onFailed) override {
    onFailed();
    return false;
  }
  bool isRewardedVideoAdAvailable(Placeholders) override { return false; }
  bool showAdmobRVInter(Placeholders, engine::Action, engine::Action onFailed) override {
    onFailed();
    return false;
  }
  bool isRewardedIntertitialAvailable() override { return false; }
};

}  // namespace sdk
