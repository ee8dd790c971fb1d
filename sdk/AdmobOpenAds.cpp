#include "sdk/AdmobOpenAds.h"

#include "platform/engine/Engine.h"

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

}  // namespace sdk
