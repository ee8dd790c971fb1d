#pragma once
// The framework's shooter AI controller: a shooting rhythm that can be changed for a while and
// restored, the aim raised only once the upper body's aim pose is up, and the aim check that turns
// the aiming AI towards its target.
#include "platform/packages/vControlAIShooter.h"
#include "riding/zvControlAICombat.h"

extern template class packages::vControlAIShooter<com::brennix::games::zvPackageControlAICombat>;

namespace com::brennix::games {

class zvControlAIShooter : public packages::vControlAIShooter<zvPackageControlAICombat> {
 public:
  /// The rhythm saved by the last ChangeShootingFrequency.
  float oldMinTimeShooting = 0.f;
  float oldMaxTimeShooting = 0.f;
  float oldMinShotWaiting = 0.f;
  float oldMaxShotWaiting = 0.f;

  /// Saves the four current rhythm values into the old ones and sets these.
  void ChangeShootingFrequency(float minTimeShooting, float maxTimeShooting, float minShotWaiting,
                               float maxShotWaiting);
  /// Copies the saved rhythm back.
  void RestoreShootingFrequency();
  /// With a weapon: reloading and equipping from the animator tags; aiming and not reloading, the aim
  /// comes up (the weapon's aim-enable event) once the arm is more than half aligned and the upper
  /// body's aim pose is past half its cycle, out of a transition; otherwise it goes down. Without one
  /// everything is off. Then the manager's ids and the arms-only layer.
  void UpdateShooterAnimator() override;
  /// Off while ragdolled, neither strafing nor debug-locked, in a custom action or reloading; else on,
  /// turning an aiming AI that is more than aimTurnAngle off its target towards it.
  void CheckCanAiming() override;

 private:
  void dropAim();
  engine::Ref<packages::vShooterWeapon> aimWeapon_;
};

}  // namespace com::brennix::games
