/*
 * Reports paid ad impressions to AppsFlyer once its SDK has been started. OnCreated registers the
 * run's first object and marks it as placed, OnStarted may attach a response logger, and
 * initAppsFlyer starts the SDK and sets the flag that canTrack checks. Both revenue methods ask
 * canTrack first, send the amount and finish in afterRevenue. With no object registered, Instance
 * returns a spare one whose flags are false, so callers need no null check.
 */
#include "sdk/Vantor_AppsFlyer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SingleInstance.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Known = engine::SingleInstance<Vantor_AppsFlyer>;

// Answers for a run whose scenes hold no AppsFlyer object.
struct Bare {
  Vantor_AppsFlyer refuser;
};

void LogResponse(int code) {
  engine::Log::Info("AppsFlyerOnRequestResponse status code " + std::to_string(code));
  if (Vantor* v = Vantor::Instance()) v->log("AppsFlyerOnRequestResponse status code " + std::to_string(code));
}
}  // namespace

Vantor_AppsFlyer& Vantor_AppsFlyer::Instance() {
  if (Vantor_AppsFlyer* live = Known::Get()) return *live;
  return engine::Engine::Get().context().get<Bare>().refuser;
}

void Vantor_AppsFlyer::OnCreated() {
  ObjAddedToScene = true;
  // Only the first object is registered and kept across scene loads; a later one marks itself as
  // placed but does not replace it.
  if (!Known::Get()) {
    Known::Set(this);
    engine::Scenes().DontDestroyOnLoad(object());
  }
}

void Vantor_AppsFlyer::OnStarted() {
  // True here means that no listener is to be attached any more: it is already there, or
  // initAppsFlyer came first.
  if (callbackNotSet) return;
  callbackNotSet = true;
  services::Services().appsFlyer().OnRequestResponse(LogResponse);
}

void Vantor_AppsFlyer::initAppsFlyer(bool firebaseAvailable) {
  Vantor* v = Vantor::Instance();
  if (!ObjAddedToScene) {
    if (v) v->log("AppsFlyer Obj is Not Added to Scene.");
    return;
  }
  callbackNotSet = true;
  services::AppsFlyerClient& af = services::Services().appsFlyer();
  const bool testMode = v && v->isTestModeEnabled;
  // Debug mode and consent are set before initSDK and startSDK, so that they already hold when the
  // start request goes out.
  af.setIsDebug(testMode);
  if (v && v->isChildDirected) {
    af.enableTCFDataCollection(false);
    af.setConsentData(true, false, false);
  }
  af.initSDK(AppsFlyerDevKey, ItunesID);
  af.startSDK();
  af.startAdRevenue(testMode);
  if (firebaseAvailable) {
    // Tokens arrive on a worker; AppsFlyer is told on the main thread.
    services::Services().messaging().OnTokenReceived([](const std::string& token) {
      // The token is captured by value because the posted task may run after the callback's
      // reference has gone.
      engine::Engine::Get().Post([token] { services::Services().appsFlyer().updateServerUninstallToken(token); });
    });
  }
  AppsFlyerInit_Sent = true;
}

bool Vantor_AppsFlyer::canTrack() const {
  if (AppsFlyerInit_Sent && ObjAddedToScene) return true;
  if (Vantor* v = Vantor::Instance())
    v->log("Either AppsFlyer SDK is not Inited or AppsFlyer Vantor Obj is Not Placed in Scene");
  return false;
}

void Vantor_AppsFlyer::afterRevenue(FirebaseManager::AdFormats adFormat) const {
  Vantor* v = Vantor::Instance();
  // Relies on the enum's order: formats listed after MedRect count as full-screen, MedRect itself
  // and those before it do not.
  const bool fullScreen = static_cast<int>(adFormat) > static_cast<int>(FirebaseManager::AdFormats::MedRect);
  if (fullScreen && v && v->LogAFExtraEvents)
    services::Services().appsFlyer().sendEvent("af_ad_view", {{"ad_type", FirebaseManager::Name(adFormat)}});
  if (v) v->log("MMP Request Data Log Successful for Max Impression Data");
}

void Vantor_AppsFlyer::trackMaxRevenue(const services::AdInfo& impressionData, FirebaseManager::AdFormats adFormat) {
  if (!canTrack()) return;
  services::Services().appsFlyer().logAdRevenue(
      impressionData.networkName, services::MediationNetwork::ApplovinMax, impressionData.revenue, "USD",
      {{"ad_unit", impressionData.adUnitIdentifier}, {"ad_type", impressionData.adFormat}});
  afterRevenue(adFormat);
}

void Vantor_AppsFlyer::trackAdmobRevenue(const services::AdValue& adValue, FirebaseManager::AdFormats adFormat) {
  if (!canTrack()) return;
  // Micros are millionths: 2500 becomes 0.0025. The cast comes before the division, which in whole
  // numbers would give 0.
  services::Services().appsFlyer().logAdRevenue("Admob", services::MediationNetwork::GoogleAdMob,
                                                static_cast<double>(adValue.valueMicros) / 1000000.0,
                                                adValue.currencyCode, {{"ad_type", FirebaseManager::Name(adFormat)}});
  afterRevenue(adFormat);
}

}  // namespace sdk
