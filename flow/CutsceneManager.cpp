#include "flow/CutsceneManager.h"
#include "platform/engine/SingleInstance.h"

namespace flow {
namespace {
using Known = engine::SingleInstance<CutsceneManager>;
}

CutsceneManager* CutsceneManager::instance() { return Known::Get(); }

void CutsceneManager::OnCreated() {
  Known::Set(this);
  // The timeline and animation events call in by name.
  ReceiveMessage("PlayAnim", &CutsceneManager::PlayAnim);
}

void CutsceneManager::PlayAnim(const std::string& stateName) {
  if (engine::Animator* a = playerAnim.get()) a->Play(stateName);
}

}  // namespace flow
