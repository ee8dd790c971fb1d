#pragma once
// The ad tests' SDK object as the splash scene builds it: the unit ids, the full-screen
// ad managers and, where a test wants the start-up of the networks, the app-open
// controllers with their backdrop.
#include "platform/engine/Engine.h"
#include "sdk/AdmobBanners.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/AdmobRVInter.h"
#include "sdk/InterestitialsManager.h"
#include "sdk/MaxBanners.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/RVManager.h"
#include "sdk/Vantor.h"

namespace sdk::testing {

struct AdManagers {
  InterestitialsManager* inter = nullptr;
  RVManager* rv = nullptr;
  AdmobRVInter* rvInter = nullptr;
};

struct AdManagerOptions {
  bool openAds = false;  // the app-open controllers, which start the networks, and their backdrop
  bool banners = false;
};

/// Called from SdkWorld::Start's configure step, before the SDK object's first frame.
inline AdManagers AddAdManagers(engine::Engine& engine, Vantor& v, AdManagerOptions options = {}) {
  v.AdmobOpenAdID = "admob-open";
  v.AdmobInterID = "admob-inter";
  v.AdmobRVideoID = "admob-rv";
  v.AdmobRVInterID = "admob-rvinter";
  v.AdmobBannerID = "admob-banner";
  v.ApplovinOpenAdID = "max-open";
  v.ApplovoinInterestitialUnitID = "max-inter-1";
  v.ApplovoinInterestitialUnitIDWithoutAdmob = "max-inter-2";
  v.ApplovoinRewardedVideoUnitID = "max-rv";
  v.ApplovinBannerUnitID = "max-banner";
  auto child = [&](const char* name) -> engine::SceneObject& {
    return engine.CreateObject(name, &v.object().transform());
  };
  AdManagers ads;
  ads.inter = child("InterestitialsManager").AddComponent<InterestitialsManager>();
  ads.rv = child("RVManager").AddComponent<RVManager>();
  engine::SceneObject& rvInterObj = child("RVInterObj");
  rvInterObj.SetActive(false);
  v.RVInterObj = rvInterObj;
  ads.rvInter = rvInterObj.AddComponent<AdmobRVInter>();
  v.setManagers(ads.inter, ads.rv, ads.rvInter);
  if (options.banners) {
    child("AdmobBanners").AddComponent<AdmobBanners>();
    child("MaxBanners").AddComponent<MaxBanners>();
  }
  if (options.openAds) {
    engine::SceneObject& bg = child("OpenAdBG");
    bg.SetActive(false);
    v.OpenAdBG = bg;
    child("AdmobOpenAds").AddComponent<AdmobOpenAds>();
    child("MaxOpenAds").AddComponent<MaxOpenAds>();
  }
  return ads;
}

}  // namespace sdk::testing
