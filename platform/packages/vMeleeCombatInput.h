#pragma once
// The package's melee combat input: the character input plus weak and strong attacks and
// blocking through the melee manager of the same object.
#include "platform/animation/Animator.h"
#include "platform/engine/GenericInput.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vPointerClick.h"

namespace packages {

/// `Base` is a character input (vThirdPersonInput or the framework's class over it).
template <class Base>
class vMeleeCombatInput : public Base {
 public:
  engine::GenericInput weakAttackInput{"Mouse0", "RB", "RB"};
  engine::GenericInput strongAttackInput{"Alpha1", "RT", "RT", true, true};
  engine::GenericInput blockInput{"Mouse1", "LB", "LB"};
  /// Taken from the same object when not set.
  engine::Ref<vMeleeManager> meleeManager;
  bool lockMeleeInput = false;
  bool isAttacking = false;
  bool isBlocking = false;

  /// Locks or releases the attacks; locking ends an attack's input and blocking.
  void SetLockMeleeInput(bool lock) {
    lockMeleeInput = lock;
    if (lock) {
      isAttacking = false;
      isBlocking = false;
    }
  }
  /// The character may attack now.
  virtual bool MeleeAttackConditions() {
    if (!meleeManager) meleeManager = this->template GetComponent<vMeleeManager>();
    const auto* c = this->cc.get();
    return meleeManager && c && !c->customAction && c->isGrounded && !c->isRolling && !c->isCrouching;
  }
  /// Clears the attack input and ends blocking.
  void ResetAttackTriggers() {
    isBlocking = false;
    isAttacking = meleeManager && meleeManager->isAttacking();
  }

 protected:
  void InputHandle() override {
    auto* c = this->cc.get();
    if (!c || c->isDead()) return;
    this->MovementInput();
    if (MeleeAttackConditions() && !lockMeleeInput)
      MeleeInput(true, true, true);
    else
      ResetAttackTriggers();
  }
  /// Reads the attack buttons allowed now.
  void MeleeInput(bool weak, bool strong, bool block) {
    vMeleeManager* m = meleeManager.get();
    if (!m) return;
    isBlocking = block && blockInput.GetButton();
    if (!isBlocking) {
      if (WeakAttackPressed() && weak) m->WeakAttack();
      if (strong && strongAttackInput.GetButtonDown()) m->StrongAttack();
    }
    isAttacking = m->isAttacking();
  }

 private:
  /// The weak attack's button this frame. On the pointer button (the desktop's left click) it is
  /// a clean click, so that a camera drag or a press on the HUD throws no punch.
  bool WeakAttackPressed() {
    if (engine::GenericInput::device == engine::GenericInput::Device::Keyboard && weakAttackInput.keyboard == "Mouse0")
      return pointerClick_.Update();
    return weakAttackInput.GetButtonDown();
  }
  vPointerClick pointerClick_;
};

}  // namespace packages
