#pragma once
// The package's melee AI: it turns to its target and strikes with the melee manager once within
// reach, at its attack rhythm. With "attack at first sight" it goes for every target it sees;
// otherwise only for one that hurt it.
#include "platform/packages/vControlAICombat.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vMeleeManager.h"

namespace packages {

/// `Base` is a combat AI controller.
template <class Base>
class vControlAIMelee : public Base {
 public:
  /// Goes for a target as soon as it is seen, not only once it has hurt the AI.
  bool attackAtFirstSight = false;
  /// Seconds between two strikes, at the least.
  float attackInterval = 1.f;
  /// Strikes strong (knocking down) every this many attacks; 0 never.
  int strongAttackEvery = 3;
  engine::Ref<vMeleeManager> meleeManager;

  void OnStarted() override {
    Base::OnStarted();
    if (!meleeManager) meleeManager = this->template GetComponent<vMeleeManager>();
    this->onReceiveDamage.AddListener(this, [this](const vDamage& d) {
      if (!d.sender || this->isDead()) return;
      engine::Transform& root = d.sender->root();
      if (&root == &this->transform().root()) return;
      provoker_ = &root;
      if (this->detection.HasTag(root)) this->currentTarget = &root;
    });
  }

 protected:
  bool AcceptTarget(const engine::Transform& target) override {
    return attackAtFirstSight || &target == provoker_.get();
  }
  void Engage(engine::Transform& target, float /*distance*/) override {
    this->RotateToDirection(target.position() - this->transform().position(), false);
    vMeleeManager* m = meleeManager.get();
    const double now = engine::Time::time();
    if (!m || m->isAttacking() || now < nextAttack_) return;
    const bool strong = strongAttackEvery > 0 && ++attacks_ % strongAttackEvery == 0;
    if (strong ? m->StrongAttack() : m->WeakAttack()) nextAttack_ = now + attackInterval;
  }

 private:
  engine::Ref<engine::Transform> provoker_;
  double nextAttack_ = 0;
  int attacks_ = 0;
};

}  // namespace packages
