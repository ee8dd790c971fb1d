#pragma once
// The SDK object's build settings (scene names, ad unit ids, keys, switches), read from
// resources/VantorSettings.json; the two keys may come from the environment instead
// (CITYDRIVE_APPLOVIN_SDK_KEY, CITYDRIVE_APPSFLYER_DEV_KEY) and are never logged.
#include <string>

namespace sdk {

struct VantorSettings {
  std::string SplashSceneName = "Splash", MainMenuSceneName = "Loading";
  bool EnableByteBrew = false, EnableBannerOnInit = false, isChildDirected = false;
  std::string AdmobOpenAdID, AdmobBannerID, AdmobBigBannerID, AdmobInterID, AdmobRVideoID, AdmobRVInterID;
  std::string ApplovinSDKKey;
  std::string ApplovinOpenAdID, ApplovinBannerUnitID, ApplovinBigBannerUnitID, ApplovoinInterestitialUnitID,
      ApplovoinInterestitialUnitIDWithoutAdmob, ApplovoinRewardedVideoUnitID;
  std::string AppsFlyerDevKey, ItunesID;

  /// The embedded settings with the environment's keys; a field the file lacks keeps its default.
  static VantorSettings Load();
  /// Parses `text` (a JSON object); fields of the wrong type keep their defaults.
  static VantorSettings FromJson(const std::string& text);
};

}  // namespace sdk
