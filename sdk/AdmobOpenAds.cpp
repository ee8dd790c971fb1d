#include "sdk/AdmobOpenAds.h"

#include "platform/engine/Engine.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
engine::Ref<AdmobOpenAds> g_instance;
}

AdmobOpenAds* AdmobOpenAds::Instance() {
  if (!g_instance) g_instance = engine::Engine::Get().FindObjectOfType<AdmobOpenAds>(true);
  return g_instance.get();
}

void AdmobOpenAds::OnCreated() {
  if (!g_instance) g_instance = this;
}

void AdmobOpenAds::OnFrame() {
  if (!CallFromFirebase_StartOpenAdFuntionality) return;
  CallFromFirebase_StartOpenAdFuntionality = false;
  // No launch ad yet: the menu shows at once.
  if (Vantor* v = Vantor::Instance()) v->setMainmenuScene();
}

}  // namespace sdk
