#pragma once
// An articulated ragdoll on a character's root: one Bullet body per part of the humanoid rig
// (pelvis, chest, head, upper and lower arms and legs), joined by joints limited like a body's.
// While active the character's own body is kinematic with its solid colliders (its own and its
// children's) off, the model's parts follow the part bodies (late frame, after the animators)
// and the root follows the pelvis across the ground. Once the bodies are slow and the character
// is alive, recovery stands the character up at the pelvis and gives its body back.
#include <array>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
class Collider;
}  // namespace engine

namespace packages {

class vHealthController;

/// On each part body: the character whose health a hit on the part takes.
class vRagdollPart : public vMonoBehaviour {
 public:
  engine::Ref<vHealthController> owner;
};

class vRagdoll : public vMonoBehaviour {
 public:
  /// Seconds the part bodies must stay slow before recovery.
  float recoveryDelay = 0.5f;
  /// Speed (m/s) every part body must stay below to count as slow.
  float recoverySpeed = 0.3f;
  /// Total mass of the part bodies in kilograms.
  float totalMass = kHumanoidMass;
  /// Speed (m/s) a damage's sender adds, away from it, on activation.
  float hitPush = 2.f;

  /// Ragdolled: the part bodies move the model.
  bool isActive() const { return active_; }
  /// Goes limp, the part bodies taking the character's velocity. Nothing while already active
  /// or without a complete rig (a vHumanoid on this object).
  void ActivateRagdoll(const vDamage* damage = nullptr);
  /// Stands the character up at the pelvis at once and ends the ragdoll.
  void Recover();
  /// While `holds(owner)` is true (a rider seated in a vehicle) damage and death leave the
  /// character as it is; ActivateRagdoll still acts. The hold ends with its owner.
  void SetDamageHold(engine::Component& owner, bool (*holds)(const engine::Component&));
  /// A damage or death now would not ragdoll the character.
  bool isHeld() const;

  /// Raised when the ragdoll activates and when recovery ends it.
  engine::Event<> onActivateRagdoll;
  engine::Event<> onRecover;

  /// The body of a rig part while active (null otherwise).
  engine::Rigidbody* partBody(HumanBone bone) const;

  void OnStarted() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  void onDamage(const vDamage& damage);
  void onDead(engine::SceneObject* dead);
  void buildBodies(const HumanoidRig& rig);
  bool isSlow() const;

  struct Part {
    engine::Ref<engine::SceneObject> bodyObject;  // sits at the part's joint, turned like the part
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> model;
    engine::Vector3 restLocalPosition;
  };
  std::array<Part, kHumanBoneCount> parts_{};
  std::vector<engine::Ref<engine::Collider>> disabledColliders_;
  engine::Ref<vHealthController> health_;
  engine::Ref<engine::Component> holdOwner_;
  bool (*holds_)(const engine::Component&) = nullptr;
  float restPelvisHeight_ = 0.f;
  bool built_ = false;
  bool active_ = false;
  bool wasKinematic_ = false;
  engine::RigidbodyInterpolation interpolation_ = engine::RigidbodyInterpolation::None;
  float slowTime_ = 0.f;
};

}  // namespace packages
