/*
 * At start, registers callbacks with the SDK: one fills in the remote-configuration defaults when
 * it is called, one logs the fetch, and the ByteBrew one does nothing. Without an SDK object,
 * nothing is registered.
 */
#include "sdk/SetFirebaseDefaults.h"

#include "platform/engine/Action.h"
#include "sdk/FirebaseManager.h"
#include "sdk/Vantor.h"

namespace sdk {

void SetFirebaseDefaults::OnStarted() {
  Vantor* v = Vantor::Instance();
  if (!v) return;
  FirebaseManager::Instance().setFirebaseRemoteValuesGameLogicFN(
      [](FirebaseManager::Defaults& defaults) {
        FirebaseManager::Instance().log("customRemote");
        defaults["Var`"] = "1";
        defaults["Var1"] = "2";
        defaults["Var2"] = "3";
        defaults["Var3"] = "4";
        FirebaseManager::Instance().log("customRemote End");
      },
      [] { FirebaseManager::Instance().log("fetchRemoteValues"); });
  v->setByteFuntionsForGameLogic(engine::Action(this, [] {}));
}

}  // namespace sdk
