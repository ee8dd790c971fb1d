#pragma once
// Stand-in for the character controller package's shooter weapon: which hand holds it, in which
// movement states it keeps the hand inverse kinematics on, and its firing: ray shots from the
// muzzle that damage what they hit through its health controller, a clip and a reload.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace packages {

class vShooterWeapon : public engine::Component {
 public:
  /// What the character's legs are doing.
  enum class Locomotion : int32_t { Idle = 0, Free = 1, Strafe = 2 };
  /// How the character moves: on its feet, or with a movement add-on.
  enum class Stance : int32_t { Standing = 0, Flying = 1, Crawling = 2 };

  /// Held in the left hand (the hand goals swap).
  bool isLeftWeapon = false;
  bool useIkOnIdle = true;
  bool useIkOnFree = true;
  bool useIkOnStrafe = true;

  /// Health each hit takes away.
  int damage = 25;
  /// Metres a shot reaches.
  float range = 100.f;
  /// Seconds between two shots.
  float shootFrequency = 0.25f;
  /// Rounds a full clip holds, the rounds in it now, and the spare rounds.
  int clipSize = 12;
  int ammo = 12;
  int totalAmmo = 48;
  /// Seconds a reload takes.
  float reloadTime = 1.2f;
  /// Layers a shot can hit.
  uint32_t hitLayers = ~(1u << engine::Layers::IgnoreRaycast);
  /// Camera states while aiming and in the scope view; empty keeps the input's own.
  std::string customAimCameraState;
  std::string customScopeCameraState;
  /// Where shots leave; the weapon's own transform when empty.
  engine::Ref<engine::Transform> muzzle;
  /// Animator ids the shooter manager hands to the character.
  int shotID = 0;
  int upperBodyID = 0;
  int moveSetID = 0;

  /// Raised when the character's aim comes up and goes down with this weapon.
  engine::Event<> onEnableAim;
  engine::Event<> onDisableAim;
  /// The aim comes up or goes down: raises the matching event on a change only.
  void SetAimEnabled(bool on);
  bool aimEnabled() const { return aimEnabled_; }
  /// Raised with the hit point (or the end of the range) after each shot.
  engine::Event<engine::Vector3> onShot;

  /// Whether the hand inverse kinematics stays on; this weapon knows only the standing stance
  /// and turns it off in the others.
  virtual bool UseIK(Locomotion locomotion, Stance stance) const;

  /// Rounds in the clip, not reloading and the shot interval has passed.
  bool CanShoot() const;
  /// Fires one ray from the muzzle towards `aimPoint`; the first collider hit (other than the
  /// sender's own) takes the damage. False when it could not fire.
  bool Shoot(engine::Vector3 aimPoint, engine::Ref<engine::Transform> sender);
  /// Starts a reload when the clip is not full and spare rounds remain.
  bool Reload();
  bool isReloading() const { return reloading_; }

 private:
  void FinishReload();
  double lastShotTime_ = -1e9;
  bool reloading_ = false;
  bool aimEnabled_ = false;
};

}  // namespace packages
