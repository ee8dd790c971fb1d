#include "flow/CutsceneManager.h"

namespace flow {
namespace {
engine::Ref<CutsceneManager> g_instance;
}

CutsceneManager* CutsceneManager::instance() { return g_instance.get(); }

void CutsceneManager::OnCreated() {
  g_instance = this;
  // The timeline and animation events call in by name.
  ReceiveMessage("PlayAnim", &CutsceneManager::PlayAnim);
}

void CutsceneManager::PlayAnim(const std::string& stateName) {
  if (engine::Animator* a = playerAnim.get()) a->Play(stateName);
}

}  // namespace flow
