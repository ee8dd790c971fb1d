/*
 * Builds the settings in layers: the struct's defaults, then whichever JSON fields have the right
 * type, then the two keys from the environment. Load feeds the embedded resource through FromJson,
 * and a missing resource counts as an empty object.
 */
#include "sdk/VantorSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "resources/EmbeddedResources.h"

namespace sdk {

VantorSettings VantorSettings::FromJson(const std::string& text) {
  VantorSettings s;
  // With exceptions off, broken text gives a discarded value, which is not an object, so the
  // defaults are returned.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return s;
  auto get = [&](const char* key, auto& out) {
    auto it = j.find(key);
    using T = std::decay_t<decltype(out)>;
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
      // No conversion is made: a switch written as 1 or "true" keeps its default.
      if (it->is_boolean()) out = it->template get<bool>();
    } else if (it->is_string()) {
      out = it->template get<std::string>();
    }
  };
// The key is the field's exact spelling, so renaming a field changes which JSON key is read.
#define CD_SETTING(f) get(#f, s.f)
  CD_SETTING(SplashSceneName); CD_SETTING(MainMenuSceneName); CD_SETTING(EnableByteBrew); CD_SETTING(EnableBannerOnInit);
  CD_SETTING(isChildDirected); CD_SETTING(AdmobOpenAdID); CD_SETTING(AdmobBannerID); CD_SETTING(AdmobBigBannerID);
  CD_SETTING(AdmobInterID); CD_SETTING(AdmobRVideoID); CD_SETTING(AdmobRVInterID); CD_SETTING(ApplovinSDKKey);
  CD_SETTING(ApplovinOpenAdID); CD_SETTING(ApplovinBannerUnitID); CD_SETTING(ApplovinBigBannerUnitID);
  CD_SETTING(ApplovoinInterestitialUnitID); CD_SETTING(ApplovoinInterestitialUnitIDWithoutAdmob);
  CD_SETTING(ApplovoinRewardedVideoUnitID); CD_SETTING(AppsFlyerDevKey); CD_SETTING(ItunesID);
#undef CD_SETTING
  return s;
}

VantorSettings VantorSettings::Load() {
  VantorSettings s = FromJson(std::string(resources::Find("VantorSettings").value_or("{}")));
  if (const char* k = std::getenv("CITYDRIVE_APPLOVIN_SDK_KEY")) s.ApplovinSDKKey = k;
  if (const char* k = std::getenv("CITYDRIVE_APPSFLYER_DEV_KEY")) s.AppsFlyerDevKey = k;
  return s;
}

}  // namespace sdk
