/*
 * Adjusts the package's shooter AI in its shooting rhythm, its animator state and its permission
 * to aim. CheckCanAiming writes canAiming, which UpdateShooterAnimator passes to the animator;
 * isReloading goes the other way, read from the animator's tags and then blocking the aim.
 * aimEnable and aimWeapon_ together record which weapon was told to aim, so that the same one can
 * be told to stop.
 */
#include "riding/zvControlAIShooter.h"

template class packages::vControlAIShooter<com::brennix::games::zvPackageControlAICombat>;

namespace com::brennix::games {

using engine::Vector3;

void zvControlAIShooter::ChangeShootingFrequency(float minTime, float maxTime, float minWaiting, float maxWaiting) {
  // Only one level is saved: a second call before RestoreShootingFrequency saves the first call's
  // values, not the original ones.
  oldMinTimeShooting = minTimeShooting;
  oldMaxTimeShooting = maxTimeShooting;
  oldMinShotWaiting = minShotWaiting;
  oldMaxShotWaiting = maxShotWaiting;
  minTimeShooting = minTime;
  maxTimeShooting = maxTime;
  minShotWaiting = minWaiting;
  maxShotWaiting = maxWaiting;
}

void zvControlAIShooter::RestoreShootingFrequency() {
  minTimeShooting = oldMinTimeShooting;
  maxTimeShooting = oldMaxTimeShooting;
  minShotWaiting = oldMinShotWaiting;
  maxShotWaiting = oldMaxShotWaiting;
}

void zvControlAIShooter::dropAim() {
  // The weapon is told only if its aim was up, so repeated calls notify it once; the flag is
  // cleared even if the weapon is gone.
  if (aimEnable)
    if (packages::vShooterWeapon* w = aimWeapon_.get()) w->SetAimEnabled(false);
  aimEnable = false;
}

void zvControlAIShooter::UpdateShooterAnimator() {
  engine::Animator* a = animator.get();
  if (!a) return;
  const packages::vAIAnimatorHashes& h = packages::vAIAnimatorHashes::Get();
  if (packages::vShooterWeapon* w = CurrentWeapon()) {
    // This must come before the assignment below, because dropAim reaches the old weapon only
    // through aimWeapon_.
    if (aimWeapon_.get() != w) dropAim();
    aimWeapon_ = w;
    isReloading = packages::AnimatorHasTag(*a, h.isReloadingTag);
    isEquipping = packages::AnimatorHasTag(*a, h.isEquippingTag);
    if (isAiming && !isReloading) {
      const bool poseUp = upperBodyLayer >= 0 && packages::AnimatorHasTag(*a, h.upperbodyPoseTag) &&
                          !a->IsInTransition(upperBodyLayer) &&
                          a->GetCurrentAnimatorStateInfo(upperBodyLayer).normalizedTime > 0.5f;
      if (!aimEnable && armAlignmentWeight > 0.5f && poseUp) {
        w->SetAimEnabled(true);
        aimEnable = true;
      }
      a->SetBool(h.canAim, canAiming);
      a->SetBool(h.isAiming, true);
    } else {
      dropAim();
      a->SetBool(h.canAim, false);
      a->SetBool(h.isAiming, false);
    }
  } else {
    isReloading = false;
    a->SetBool(h.isAiming, false);
    a->SetBool(h.canAim, false);
    dropAim();
  }
  UpdateShooterIds(*a);
  UpdateArmsOnlyLayer();
}

void zvControlAIShooter::CheckCanAiming() {
  if (isRagdolled() || (!isStrafing && !lockAimDebug) || customAction || isReloading) {
    canAiming = false;
    return;
  }
  canAiming = true;
  Vector3 to = aimTarget - transform().position();
  // Only the heading counts; a target straight above or below leaves a zero vector, which gives no
  // direction to turn to.
  to.y = 0;
  Vector3 forward = transform().forward();
  forward.y = 0;
  if (isAiming && to.sqrMagnitude() > 0 && Vector3::Angle(forward, to) > aimTurnAngle) RotateToDirection(to, false);
}

}  // namespace com::brennix::games
