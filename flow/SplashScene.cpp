/*
 * Starts the SDK from a routine that waits once before the call, and does nothing without an SDK
 * instance.
 */
#include "flow/SplashScene.h"

#include "sdk/Vantor.h"

namespace flow {

void SplashScene::OnStarted() { StartRoutine(InitVantor()); }

engine::Routine SplashScene::InitVantor() {
  co_await engine::WaitForSeconds{0.f};
  if (sdk::Vantor* v = sdk::Vantor::Instance())
    v->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
}

}  // namespace flow
