#pragma once
// The package's shooter AI: within its combat range and with the target in sight it strafes facing
// the target, raises its aim and fires with the shooter manager in bursts of `minTimeShooting` to
// `maxTimeShooting` seconds, resting `minShotWaiting` to `maxShotWaiting` seconds between them. A
// reload plays the upper body's reload state; the arms-only layer holds the weapon while not aiming.
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/packages/vAIAnimator.h"
#include "platform/packages/vControlAICombat.h"
#include "platform/packages/vShooterManager.h"

namespace packages {

/// `Base` is a combat AI controller.
template <class Base>
class vControlAIShooter : public Base {
 public:
  /// Seconds a burst lasts, and seconds between bursts (each drawn in its range).
  float minTimeShooting = 1.5f;
  float maxTimeShooting = 3.f;
  float minShotWaiting = 1.f;
  float maxShotWaiting = 2.f;
  /// The point the AI aims at (its target's chest while engaged).
  engine::Vector3 aimTarget;
  /// Degrees off the aim beyond which the aiming AI turns towards the target.
  float aimTurnAngle = 30.f;
  /// The aim may be up now.
  bool canAiming = false;
  /// Aims even while not strafing (a debugging aid).
  bool lockAimDebug = false;
  bool isAiming = false;
  bool isReloading = false;
  bool isEquipping = false;
  /// How far (0 to 1) the arm has come in line with the aim.
  float armAlignmentWeight = 0.f;
  /// The weapon's aim is up (its aim-enable event raised).
  bool aimEnable = false;
  /// Animator layers of the upper body and of the arms alone (-1 when missing), and the latter's weight.
  int upperBodyLayer = -1;
  int armsOnlyLayer = -1;
  float armsOnlyWeight = 0.f;
  engine::Ref<vShooterManager> shooterManager;

  /// The weapon in hand, or null.
  vShooterWeapon* CurrentWeapon() const {
    const vShooterManager* m = shooterManager.get();
    return m ? m->CurrentWeapon() : nullptr;
  }
  /// Within a burst of the rhythm.
  bool isShootingTime() const { return shootingLeft_ > 0; }

  /// canAiming: aiming, not ragdolled and not reloading.
  virtual void CheckCanAiming() { canAiming = isAiming && !this->isRagdolled() && !isReloading; }
  /// Aim state, parameters and the arms-only layer onto the animator.
  virtual void UpdateShooterAnimator() {
    engine::Animator* a = this->animator.get();
    if (!a) return;
    const vAIAnimatorHashes& h = vAIAnimatorHashes::Get();
    vShooterWeapon* w = CurrentWeapon();
    isReloading = w && w->isReloading();
    isEquipping = AnimatorHasTag(*a, h.isEquippingTag);
    aimEnable = w && isAiming && canAiming && !isEquipping;
    if (w) w->SetAimEnabled(aimEnable);
    a->SetBool(h.isAiming, w && isAiming && !isReloading);
    a->SetBool(h.canAim, w && canAiming);
    UpdateShooterIds(*a);
    UpdateArmsOnlyLayer();
  }

  void OnStarted() override {
    Base::OnStarted();
    if (!shooterManager) shooterManager = this->template GetComponent<vShooterManager>();
    if (engine::Animator* a = this->animator.get()) {
      upperBodyLayer = a->GetLayerIndex(vAIAnimatorNames::UpperBodyLayer);
      armsOnlyLayer = a->GetLayerIndex(vAIAnimatorNames::ArmsOnlyLayer);
      if (CurrentWeapon() && upperBodyLayer >= 0) a->Play(vAIAnimatorHashes::Get().equip, upperBodyLayer);
    }
  }

 protected:
  void Engage(engine::Transform& target, float /*distance*/) override {
    const engine::Vector3 at = this->transform().position();
    aimTarget = target.position() + engine::Vector3::up() * this->detection.targetHeight;
    isAiming = CurrentWeapon() != nullptr;
    this->isStrafing = isAiming;
    this->strafeFacing = aimTarget - at;
    CheckCanAiming();
    UpdateRhythm(engine::Time::fixedDeltaTime());
    vShooterManager* m = shooterManager.get();
    if (m && isShootingTime() && aimEnable && canAiming && aligned(m->aimAlignLimit)) m->Shoot(aimTarget);
  }
  void Disengage() override {
    isAiming = false;
    canAiming = false;
    this->isStrafing = false;
    shootingLeft_ = waitingLeft_ = 0;
  }
  void UpdateAnimator() override {
    Base::UpdateAnimator();
    const float dt = engine::Time::deltaTime();
    const bool inLine = isAiming && canAiming && aligned(shooterManager ? shooterManager->aimAlignLimit : 60.f);
    armAlignmentWeight = engine::Mathf::MoveTowards(armAlignmentWeight, inLine ? 1.f : 0.f, 4.f * dt);
    playReload();
    UpdateShooterAnimator();
  }
  /// The shot, upper-body and move-set ids of the shooter manager onto the animator.
  void UpdateShooterIds(engine::Animator& a) {
    const vAIAnimatorHashes& h = vAIAnimatorHashes::Get();
    const vShooterManager* m = shooterManager.get();
    a.SetFloat(h.shotId, m ? static_cast<float>(m->GetShotID()) : 0.f);
    a.SetFloat(h.upperBodyId, m ? static_cast<float>(m->GetUpperBodyID()) : 0.f);
    a.SetFloat(h.moveSetId, m ? static_cast<float>(m->GetMoveSetID()) : 0.f);
  }
  /// The arms-only layer's weight towards 1 while a weapon is held and not aimed (nor rolling),
  /// else towards 0, by the fraction clamp(6 x frame time) each frame.
  void UpdateArmsOnlyLayer() {
    engine::Animator* a = this->animator.get();
    const float target = !isAiming && !this->isRolling && CurrentWeapon() ? 1.f : 0.f;
    armsOnlyWeight += (target - armsOnlyWeight) * engine::Mathf::Clamp01(6.f * engine::Time::deltaTime());
    if (a && armsOnlyLayer >= 0) a->SetLayerWeight(armsOnlyLayer, armsOnlyWeight);
  }
  /// Facing the aim within `limit` degrees (flat).
  bool aligned(float limit) const {
    engine::Vector3 to = aimTarget - this->transform().position();
    to.y = 0;
    engine::Vector3 f = this->transform().forward();
    f.y = 0;
    return to.sqrMagnitude() > 0 && engine::Vector3::Angle(f, to) <= limit;
  }

 private:
  void UpdateRhythm(float dt) {
    if (shootingLeft_ > 0) {
      shootingLeft_ -= dt;
      if (shootingLeft_ <= 0) waitingLeft_ = engine::Random::Range(minShotWaiting, maxShotWaiting);
    } else if (waitingLeft_ > 0) {
      waitingLeft_ -= dt;
      if (waitingLeft_ <= 0) shootingLeft_ = engine::Random::Range(minTimeShooting, maxTimeShooting);
    } else {
      shootingLeft_ = engine::Random::Range(minTimeShooting, maxTimeShooting);
    }
  }
  /// A reload the weapon started plays the upper body's reload state once.
  void playReload() {
    vShooterWeapon* w = CurrentWeapon();
    const bool reloading = w && w->isReloading();
    engine::Animator* a = this->animator.get();
    if (reloading && !weaponReloading_ && a && upperBodyLayer >= 0)
      a->Play(vAIAnimatorHashes::Get().reload, upperBodyLayer);
    weaponReloading_ = reloading;
  }

  float shootingLeft_ = 0, waitingLeft_ = 0;
  bool weaponReloading_ = false;
};

}  // namespace packages
