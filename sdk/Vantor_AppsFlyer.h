#pragma once
// The AppsFlyer scene object: starts attribution once per run and, until then, listens
// for the start request's responses; reports each paid impression as ad revenue.
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/AdTypes.h"
#include "sdk/FirebaseManager.h"

namespace sdk {

class Vantor_AppsFlyer : public engine::Component {
 public:
  /// The object created in a scene, or a bare one in no scene that only refuses.
  static Vantor_AppsFlyer& Instance();

  std::string AppsFlyerDevKey;  // never logged
  std::string ItunesID;
  bool ObjAddedToScene = false;
  bool AppsFlyerInit_Sent = false;
  bool callbackNotSet = false;

  /// Called once per run after the remote fetch (true) or when Firebase cannot start (false).
  void initAppsFlyer(bool firebaseAvailable);
  /// An AppLovin MAX impression's revenue, in USD; refused until AppsFlyer was initialised.
  void trackMaxRevenue(const services::AdInfo& impressionData, FirebaseManager::AdFormats adFormat);
  /// An AdMob paid event's revenue, in its currency; refused until AppsFlyer was initialised.
  void trackAdmobRevenue(const services::AdValue& adValue, FirebaseManager::AdFormats adFormat);

  void OnCreated() override;
  void OnStarted() override;

 private:
  /// Logs the refusal when AppsFlyer cannot take revenue.
  bool canTrack() const;
  /// "af_ad_view" for full-screen formats when the extra events are on, then the success line.
  void afterRevenue(FirebaseManager::AdFormats adFormat) const;
};

}  // namespace sdk
