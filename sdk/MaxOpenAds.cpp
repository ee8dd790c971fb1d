#include "sdk/MaxOpenAds.h"

#include "platform/engine/Engine.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
engine::Ref<MaxOpenAds> g_instance;
}

MaxOpenAds* MaxOpenAds::Instance() {
  if (!g_instance) g_instance = engine::Engine::Get().FindObjectOfType<MaxOpenAds>(true);
  return g_instance.get();
}

void MaxOpenAds::OnCreated() {
  if (!g_instance) g_instance = this;
}

void MaxOpenAds::OnFrame() {
  if (!CallFromFirebase_StartOpenAdFuntionality) return;
  CallFromFirebase_StartOpenAdFuntionality = false;
  // No launch ad yet: the menu shows at once.
  if (Vantor* v = Vantor::Instance()) v->setMainmenuScene();
}

}  // namespace sdk
