#include "sdk/Vantor_AppsFlyer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
engine::Ref<Vantor_AppsFlyer> g_instance;

void LogResponse(int code) {
  engine::Log::Info("AppsFlyerOnRequestResponse status code " + std::to_string(code));
  if (Vantor* v = Vantor::Instance()) v->log("AppsFlyerOnRequestResponse status code " + std::to_string(code));
}
}  // namespace

Vantor_AppsFlyer& Vantor_AppsFlyer::Instance() {
  static Vantor_AppsFlyer bare;
  if (Vantor_AppsFlyer* live = g_instance.get()) return *live;
  return bare;
}

void Vantor_AppsFlyer::OnCreated() {
  ObjAddedToScene = true;
  if (!g_instance) {
    g_instance = this;
    engine::Scenes().DontDestroyOnLoad(object());
  }
}

void Vantor_AppsFlyer::OnStarted() {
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
      engine::Engine::Get().Post([token] { services::Services().appsFlyer().updateServerUninstallToken(token); });
    });
  }
  AppsFlyerInit_Sent = true;
}

}  // namespace sdk
