#pragma once
// An articulated ragdoll on a character's root: one Bullet body per part of the humanoid rig
// (pelvis, chest, head, upper and lower arms and legs), joined by limited joints. While active
// the character's own capsule body is kinematic with its colliders off and the model's parts
// follow the part bodies; once the bodies are slow and the character is alive, recovery stands
// the character up at the pelvis and gives the capsule back.
#include <array>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vDamage.h"
#include "platform/packages/vMonoBehaviour.h"

namespace engine {
class Rigidbody;
class Joint;
}  // namespace engine

namespace packages {

class vHealthController;

class vRagdoll : public vMonoBehaviour {
 public:
  /// Seconds the part bodies must stay slow before recovery.
  float recoveryDelay = 0.6f;
  /// Pelvis speed (m/s) below which the ragdoll counts as slow.
  float recoverySpeed = 0.25f;
  /// Total mass of the part bodies in kilograms.
  float totalMass = 70.f;

  /// Ragdolled: the part bodies move the model.
  bool isActive() const { return active_; }
  /// Goes limp, the part bodies taking the character's velocity; a damage record's sender
  /// pushes it away. Does nothing while already active or without a complete rig.
  void ActivateRagdoll(const vDamage* damage = nullptr);
  /// Stands the character up at the pelvis at once and ends the ragdoll.
  void Recover();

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
  void buildBodies();
  void removeBodies();

  struct Part {
    engine::Ref<engine::SceneObject> bodyObject;  // the Bullet body, at the part's segment centre
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> model;         // the model part it moves
    engine::Transform* restParent = nullptr;
    engine::Vector3 restLocalPosition;
    engine::Quaternion restLocalRotation;
  };
  std::array<Part, kHumanBoneCount> parts_{};
  engine::Ref<vHealthController> health_;
  bool active_ = false;
  float slowTime_ = 0.f;
};

}  // namespace packages
