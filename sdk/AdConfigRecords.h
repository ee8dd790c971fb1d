#pragma once
// The records of the ad configuration document "AdsConfig", with the defaults a record
// has for every key the text leaves out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

/// One sub-record; each kind of sub-record reads only some of these fields.
struct AdType {
  bool Enabled = false;
  int32_t Network = 0;
  bool DoubleAds = false;
  bool Adaptive = false;
  bool Expandable = false;
  int32_t StartFromSession = 0;
  bool ShowOnLaunch = false;
  bool ShowOnResume = false;
  int32_t LaunchOpenAdSessionNumber = 0;
  int32_t ResumeOpenAdSessionNumber = 0;
  bool SDKEnableLogs = true;
  bool SDKDoubleBannerAds = true;
  bool SDKEnableQualityControl = false;
  int32_t SDK_adTimerInter = 30;
  bool SDKEnableFirebaseLogs = true;
  int32_t SDKmaxWaitToShowOpenAd = 7;
  int32_t UserReviewLevelNo = 7;
  bool SDKTestMode = false;
  bool SDKEnableNoInternetCheck = false;
  bool SDKEnableInAppReview = false;
  bool LogAdRequests = false;
  bool LogBannerAdData = false;
  bool SDKEnableAdBreak = false;
  int32_t SDKAdBreakTimer = 90;
  bool byPassCutomRateUsDialog = true;
  bool SDKEnableForceUpdate = true;
  int32_t SDKAdsCounterForTracking = 3;
  bool LogAFExtraEvents = false;
};

/// One record of the document.
struct Placeholder {
  std::string Name;
  AdType Inter, RV, SimpleBanner, MedRect, OpenAd, RVInter, Config;
};

/// The whole document: 14 placeholder records (in enum order), then the four special ones.
/// A record whose text has a value of the wrong type cannot be read: it holds no record
/// and keeps the reason.
struct Root {
  static constexpr std::array<const char*, 18> kKeys = {
      "Default", "Menu",    "Selection", "Selection1", "Selection2", "LevelComplete", "LevelFailed",
      "GamePlay", "GamePlay1", "AdBreak",  "Revive",     "Reward",     "SkipLevel",     "Shop",
      "BannerAds", "OpenAds", "RVInters", "Configs"};
  struct Entry {
    std::optional<Placeholder> record;
    std::string error;
  };
  std::array<Entry, 18> records;

  /// The document parsed from `text`; nullopt for the JSON `null` (no document). Throws
  /// std::runtime_error for text that is not JSON or not an object.
  static std::optional<Root> Parse(const std::string& text);
};

}  // namespace sdk
