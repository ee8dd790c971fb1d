#pragma once
// The package's shooter-melee input: the melee input plus aiming, shots, reloads, the camera
// side and the scope view through the shooter manager, the camera state for the stance, and a
// named inverse-kinematics adjustment state.
#include <array>
#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vDrawHideShooterWeapons.h"
#include "platform/packages/vShooterInputState.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vThirdPersonCamera.h"
#include "platform/physics/Physics.h"

namespace packages {

/// `Base` is a melee combat input.
template <class Base>
class vShooterMeleeInput : public Base, public vShooterInputState {
 public:
  engine::GenericInput aimInput{"Mouse1", "LT", "LT", true, true};
  engine::GenericInput shotInput{"Mouse0", "RT", "RT", true, true};
  engine::GenericInput reloadInput{"R", "LB", "LB"};
  engine::GenericInput switchCameraSideInput{"Tab", "RightStickClick", "RightStickClick"};
  engine::GenericInput scopeViewInput{"Z", "RB", "RB"};
  /// Taken from the same object when not set.
  engine::Ref<vShooterManager> shooterManager;
  /// Shown while aiming.
  engine::Ref<engine::SceneObject> aimCanvas;
  bool lockShooterInput = false;
  bool isAiming = false;
  bool isEquipping = false;
  bool isUsingScopeView = false;
  /// The camera state machine leaves the camera alone.
  bool ignoreCamera = false;
  /// Named adjustment of the hands' inverse kinematics ("CarRiding"); empty for the stance's own.
  std::string customIKAdjustState;
  /// Metres a shot's aim point may be away.
  float aimDistance = 100.f;

  void SetLockShooterInput(bool lock) {
    lockShooterInput = lock;
    if (lock) EndAim();
  }
  void SetCustomIKAdjustState(const std::string& state) { customIKAdjustState = state; }
  void ResetCustomIKAdjustState() { customIKAdjustState.clear(); }
  bool isReloading() const {
    const vShooterWeapon* w = shooterManager ? shooterManager->CurrentWeapon() : nullptr;
    return w && w->isReloading();
  }
  bool shooterHasWeapon() const override {
    const vShooterManager* s = shooterManager ? shooterManager.get() : this->template GetComponent<vShooterManager>();
    return s && (s->rWeapon || s->lWeapon);
  }
  bool inCustomAction() const override {
    const auto* c = this->cc.get();
    return c && c->customAction;
  }
  bool isInputLocked() const override { return this->lockInput; }
  /// The active firearm, or null.
  vShooterWeapon* CurrentWeapon() const { return shooterManager ? shooterManager->CurrentWeapon() : nullptr; }
  /// The aim direction lies within the shooter manager's limit of the character's forward.
  bool IsAimAlignWithForward() const {
    if (!shooterManager) return false;
    const engine::Vector3 aim = AimDirection();
    const engine::Vector3 f = this->transform().forward();
    return engine::Vector3::Angle(engine::Vector3{f.x, 0, f.z}, engine::Vector3{aim.x, 0, aim.z}) <
           shooterManager->aimAlignLimit;
  }
  /// Where a shot goes: what the camera's centre sees, or the end of the aim distance.
  engine::Vector3 AimPoint() {
    const engine::Camera* cam = this->cameraMain.get();
    if (!cam) return this->transform().position() + this->transform().forward() * aimDistance;
    const engine::Transform& t = cam->transform();
    const int n = engine::Physics::RaycastAll(t.position(), t.forward(), aimHits_, aimDistance,
                                              engine::Physics::DefaultRaycastLayers,
                                              engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
      const engine::Collider* c = aimHits_[i].collider.get();
      if (c && !c->object().transform().IsChildOf(this->transform())) return aimHits_[i].point;
    }
    return t.position() + t.forward() * aimDistance;
  }

 protected:
  void InputHandle() override {
    auto* c = this->cc.get();
    if (!c || c->isDead()) return;
    if (!shooterManager) shooterManager = this->template GetComponent<vShooterManager>();
    this->MovementInput();
    MeleeHandle();
    ShooterHandle();
    if (engine::Animator* a = c->animator.get(); a && a->controller()) a->SetBool(vAnimatorHashes::Get().isAiming, isAiming);
  }
  void MeleeHandle() {
    vShooterManager* s = shooterManager.get();
    const bool firearm = CurrentWeapon() != nullptr;
    if (isAiming || isReloading() || this->lockMeleeInput || !this->MeleeAttackConditions()) {
      this->ResetAttackTriggers();
      return;
    }
    this->MeleeInput(!firearm || (s && s->canUseMeleeWeakAttack), !firearm || (s && s->canUseMeleeStrongAttack),
                     !firearm || (s && s->canUseMeleeBlock));
  }
  void ShooterHandle() {
    auto* c = this->cc.get();
    if (lockShooterInput) {
      EndAim();
      return;
    }
    // The aim button draws a firearm that was put away, when the draw/hide rule allows it.
    if (!CurrentWeapon() && aimInput.GetButtonDown())
      if (auto* drawHide = this->template GetComponent<vDrawHideShooterWeapons>()) drawHide->OnAimInput();
    if (!CurrentWeapon() || isEquipping || this->lockInput || c->isRagdolled()) {
      EndAim();
      return;
    }
    const bool wasAiming = isAiming;
    isAiming = aimInput.GetButton() && !c->isSprinting && !c->customAction && !c->isRolling;
    if (isAiming != wasAiming) {
      // Aiming strafes: the character keeps facing where the camera looks.
      if (isAiming) {
        strafeBeforeAim_ = c->isStrafing;
        c->isStrafing = true;
        aimedWeapon_ = CurrentWeapon();
        aimedWeapon_->SetAimEnabled(true);
      } else {
        c->isStrafing = strafeBeforeAim_;
        DisableAimedWeapon();
      }
    }
    if (aimCanvas) aimCanvas->SetActive(isAiming);
    if (!isAiming) isUsingScopeView = false;
    if (isAiming) {
      c->RotateToDirection(AimDirection(), false);
      if (shotInput.GetButton() && IsAimAlignWithForward()) shooterManager->Shoot(AimPoint());
      if (scopeViewInput.GetButtonDown()) isUsingScopeView = !isUsingScopeView;
    }
    if (reloadInput.GetButtonDown()) shooterManager->ReloadWeapon();
    if (switchCameraSideInput.GetButtonDown() && this->tpCamera) this->tpCamera->switchRight = !this->tpCamera->switchRight;
  }
  void UpdateCameraStates() override {
    vThirdPersonCamera* cam = this->tpCamera.get();
    auto* c = this->cc.get();
    if (!cam || !c || ignoreCamera) return;
    std::string_view state = "Default";
    const vShooterWeapon* w = CurrentWeapon();
    if (this->changeCameraState && !this->customCameraState.empty())
      state = this->customCameraState;
    else if (c->isCrouching && !isAiming)
      state = "Crouch";
    else if (c->isStrafing && !isAiming)
      state = "Strafing";
    else if (isAiming && w && isUsingScopeView && !w->customScopeCameraState.empty())
      state = w->customScopeCameraState;
    else if (isAiming && w && !w->customAimCameraState.empty())
      state = w->customAimCameraState;
    else if (isAiming)
      state = c->isCrouching ? "CrouchingAiming" : "Aiming";
    cam->ChangeState(state, this->smoothCameraState);
  }

 private:
  engine::Vector3 AimDirection() const {
    const engine::Camera* cam = this->cameraMain.get();
    return cam ? cam->transform().forward() : this->transform().forward();
  }
  void EndAim() {
    if (auto* c = this->cc.get(); c && isAiming) c->isStrafing = strafeBeforeAim_;
    DisableAimedWeapon();
    isAiming = false;
    isUsingScopeView = false;
    if (aimCanvas) aimCanvas->SetActive(false);
  }
  /// The weapon whose aim came up, told when it goes down even if it was put away meanwhile.
  void DisableAimedWeapon() {
    if (vShooterWeapon* w = aimedWeapon_.get()) w->SetAimEnabled(false);
    aimedWeapon_.reset();
  }
  std::array<engine::RaycastHit, 8> aimHits_{};
  engine::Ref<vShooterWeapon> aimedWeapon_;
  bool strafeBeforeAim_ = false;
};

}  // namespace packages
