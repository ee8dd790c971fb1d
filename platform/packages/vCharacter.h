#pragma once
// The package's character: health (its base) with the animator and the ragdoll flag.
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

/// `Base` is a health controller (the framework's zvHealthController in the game).
template <class Base>
class vCharacter : public Base {
 public:
  /// The character's animator, on its object or a child.
  engine::Ref<engine::Animator> characterAnimator;

  /// The ragdoll moves the body: motion, rotation and input are skipped.
  bool isRagdolled() const {
    const vRagdoll* r = ragdoll_.get();
    return r && r->isActive();
  }

  void OnStarted() override {
    Base::OnStarted();
    characterAnimator = this->object().template GetComponentInChildren<engine::Animator>();
    ragdoll_ = this->object().template GetComponent<vRagdoll>();
    this->onReceiveDamage.AddListener(this, [this](const vDamage& d) { HitReaction(d); });
  }

 protected:
  /// Plays the upper body's hit state unless the damage ignores hit reactions or killed.
  void HitReaction(const vDamage& damage) {
    engine::Animator* a = characterAnimator.get();
    if (damage.ignoreHitReaction || this->isDead() || !a || a->layerCount() < 2) return;
    a->Play(vAnimatorHashes::Get().hit, 1);
  }

 private:
  engine::Ref<vRagdoll> ragdoll_;
};

}  // namespace packages
