/*
 * Swaps a character between its animated body and a set of jointed capsule bodies. A damage or
 * death event, or a direct call, leads to ActivateRagdoll, which builds the bodies on first use,
 * freezes the character's own body and starts the parts from the model's current pose. Each late
 * frame then copies the bodies back onto the model and times how long they have stayed slow.
 * Recover undoes what activation changed, so the saved kinematic flag, interpolation and collider
 * list are valid only between those two calls.
 */
#include "platform/packages/vRagdoll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/packages/vHealthController.h"

namespace packages {
namespace {

using engine::Vector3;

// Per part: its share of the mass and its joint's limits (degrees about the part's x, y, z
// from the rest pose). Knees bend back, elbows forward; arms and legs swing out sideways.
struct PartSpec {
  const char* name;
  float massShare;
  Vector3 lower, upper;
};
// Indexed by bone number, so the rows must keep the order of HumanBone. Left and right limbs
// mirror their z limits: the left upper arm has -120 to 20, the right -20 to 120.
constexpr std::array<PartSpec, kHumanBoneCount> kParts = {{
    {"Pelvis", 0.17f, {}, {}},
    {"Chest", 0.23f, {-30, -30, -25}, {40, 30, 25}},
    {"Head", 0.09f, {-40, -60, -35}, {40, 60, 35}},
    {"UpperArmL", 0.04f, {-150, -60, -120}, {60, 60, 20}},
    {"LowerArmL", 0.03f, {-140, 0, 0}, {0, 0, 0}},
    {"UpperArmR", 0.04f, {-150, -60, -20}, {60, 60, 120}},
    {"LowerArmR", 0.03f, {-140, 0, 0}, {0, 0, 0}},
    {"UpperLegL", 0.12f, {-100, -30, -45}, {30, 30, 15}},
    {"LowerLegL", 0.065f, {0, 0, 0}, {140, 0, 0}},
    {"UpperLegR", 0.12f, {-100, -30, -15}, {30, 30, 45}},
    {"LowerLegR", 0.065f, {0, 0, 0}, {140, 0, 0}},
}};

HumanBone Bone(std::size_t i) { return static_cast<HumanBone>(i); }

}  // namespace

// Without a health controller nothing triggers the ragdoll by itself, but ActivateRagdoll still
// works and the character counts as alive for recovery.
void vRagdoll::OnStarted() {
  health_ = GetComponent<vHealthController>();
  if (!health_) return;
  health_->onReceiveDamage.AddListener(this, [this](const vDamage& d) { onDamage(d); });
  health_->onDead.AddListener(this, [this](engine::SceneObject* o) { onDead(o); });
}

void vRagdoll::SetDamageHold(engine::Component& owner, bool (*holds)(const engine::Component&)) {
  holdOwner_ = &owner;
  holds_ = holds;
}

bool vRagdoll::isHeld() const {
  const engine::Component* owner = holdOwner_.get();
  return owner && holds_ && holds_(*owner);
}

// A hit on a character already dead passes its damage on, so the bodies get the push away from the
// sender; onDead has no damage to give and adds none. Whichever activates first wins, as a second
// activation returns early.
void vRagdoll::onDamage(const vDamage& damage) {
  if (isHeld()) return;
  if (damage.activeRagdoll || (health_ && health_->isDead())) ActivateRagdoll(&damage);
}

void vRagdoll::onDead(engine::SceneObject*) {
  if (!isHeld()) ActivateRagdoll();
}

void vRagdoll::buildBodies(const HumanoidRig& rig) {
  engine::Scene& scene = object().scene();
  float shares = 0;
  for (const PartSpec& s : kParts) shares += s.massShare;
  std::vector<engine::Collider*> colliders;
  for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
    const HumanoidPart& src = rig.parts[i];
    Part& p = parts_[i];
    p.model = src.transform;
    p.restLocalPosition = src.transform->localPosition();
    engine::SceneObject& o = scene.CreateObject(object().name() + " " + kParts[i].name);
    o.setLayer(object().layer());
    o.transform().SetPositionAndRotation(src.transform->position(), src.transform->rotation());
    auto* capsule = o.AddComponent<engine::CapsuleCollider>();
    capsule->setRadius(src.radius);
    // A capsule can't be shorter than its two end caps: length 0.05 with radius 0.1 gives
    // max(0.15, 0.2) = 0.2, a sphere.
    capsule->setHeight(std::max(src.length + src.radius, 2 * src.radius));
    // The object sits at the joint, so the capsule is shifted half a length along the limb, up or
    // down as the part points.
    capsule->setCenter(Vector3::up() * (HumanoidRig::PointsUp(Bone(i)) ? src.length / 2 : -src.length / 2));
    colliders.push_back(capsule);
    auto* body = o.AddComponent<engine::Rigidbody>();
    // Dividing by the sum keeps the total at totalMass even if the table's shares stop adding up
    // to 1.
    body->setMass(totalMass * kParts[i].massShare / shares);
    body->setDrag(0.3f);
    body->setAngularDrag(2.f);
    o.AddComponent<vRagdollPart>()->owner = health_;
    p.bodyObject = &o;
    p.body = body;
  }
  // Starts at 1 because the pelvis has no parent. A separate loop ensures that every parent body
  // exists before a joint refers to it.
  for (std::size_t i = 1; i < kHumanBoneCount; ++i) {
    auto* joint = parts_[i].bodyObject->AddComponent<engine::Joint>();
    joint->connectedBody = parts_[static_cast<std::size_t>(HumanoidRig::ParentOf(Bone(i)))].body;
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedAnchor = parts_[i].restLocalPosition;
    joint->angularLowerLimit = kParts[i].lower;
    joint->angularUpperLimit = kParts[i].upper;
  }
  // Neighbouring limbs overlap at the joints; the parts never push one another.
  for (std::size_t a = 0; a < colliders.size(); ++a)
    for (std::size_t b = a + 1; b < colliders.size(); ++b) engine::Physics::IgnoreCollision(*colliders[a], *colliders[b]);
  for (Part& p : parts_) p.bodyObject->SetActive(false);
  restPelvisHeight_ = transform().InverseTransformPoint(rig[HumanBone::Hips].transform->position()).y;
  built_ = true;
}

void vRagdoll::ActivateRagdoll(const vDamage* damage) {
  if (active_) return;
  auto* humanoid = GetComponent<vHumanoid>();
  if (!humanoid || !humanoid->rig.complete()) return;
  if (!built_) buildBodies(humanoid->rig);

  Vector3 velocity;
  if (auto* own = GetComponent<engine::Rigidbody>()) {
    // Read before the body turns kinematic, so the parts carry on with the character's motion.
    velocity = own->velocity();
    wasKinematic_ = own->isKinematic();
    own->setIsKinematic(true);
    // The root follows the pelvis by its transform; drawing it between steps would pull the
    // model back from the parts.
    interpolation_ = own->interpolation();
    own->setInterpolation(engine::RigidbodyInterpolation::None);
  }
  // The model's own solid colliders move with the kinematic root and would strike the parts.
  disabledColliders_.clear();
  for (engine::Collider* c : object().GetComponentsInChildren<engine::Collider>())
    if (c->enabled() && !c->isTrigger()) {
      c->setEnabled(false);
      // Only colliders switched off here are remembered; ones that were already disabled stay
      // disabled after recovery.
      disabledColliders_.emplace_back(c);
    }
  Vector3 push;
  if (damage && damage->sender) {
    Vector3 away = transform().position() - damage->sender->position();
    away.y = 0;
    push = away.normalized() * hitPush;
  }
  for (Part& p : parts_) {
    p.bodyObject->transform().SetPositionAndRotation(p.model->position(), p.model->rotation());
    p.bodyObject->SetActive(true);
    p.body->setVelocity(velocity + push);
    p.body->setAngularVelocity({});
  }
  active_ = true;
  slowTime_ = 0;
  onActivateRagdoll.Invoke();
}

engine::Rigidbody* vRagdoll::partBody(HumanBone bone) const {
  return active_ ? parts_[static_cast<std::size_t>(bone)].body.get() : nullptr;
}

// One part at or above recoverySpeed is enough to fail.
bool vRagdoll::isSlow() const {
  for (const Part& p : parts_)
    if (p.body && p.body->velocity().magnitude() >= recoverySpeed) return false;
  return true;
}

void vRagdoll::OnLateFrame() {
  if (!active_) return;
  const Part& pelvis = parts_[0];
  if (!pelvis.bodyObject) return;
  Vector3 hips = pelvis.bodyObject->transform().position();
  // The root moves before the parts are written, since moving it carries the model along. Its
  // height is kept; only x and z follow the pelvis.
  transform().setPosition({hips.x, transform().position().y, hips.z});
  // Parents come before children in the bone order, so each part is placed after its parent.
  for (const Part& p : parts_)
    if (p.model && p.bodyObject)
      p.model->SetPositionAndRotation(p.bodyObject->transform().position(), p.bodyObject->transform().rotation());

  bool alive = !health_ || !health_->isDead();
  // A single fast frame, or death, resets the count, so the slow time must be unbroken and a dead
  // character stays down.
  slowTime_ = alive && isSlow() ? slowTime_ + engine::Time::deltaTime() : 0.f;
  if (slowTime_ >= recoveryDelay) Recover();
}

void vRagdoll::Recover() {
  if (!active_) return;
  engine::Transform& pelvis = parts_[0].bodyObject->transform();
  Vector3 hips = pelvis.position();
  // Stand on the ground under the pelvis, found while the part bodies and the character's own
  // colliders are out of the world.
  for (Part& p : parts_) p.bodyObject->SetActive(false);
  engine::Physics::SyncTransforms();
  // Used when the ray finds no ground. With hips at y 1.2 and a rest height of 0.95, the root goes
  // to 0.25, and the ray searches 1.95 down from the hips.
  float groundY = hips.y - restPelvisHeight_;
  std::array<engine::RaycastHit, 8> hits;
  int n = engine::Physics::RaycastAll(hips, -Vector3::up(), hits, restPelvisHeight_ + 1.f);
  for (int i = 0; i < n; ++i)
    if (hits[i].collider && !hits[i].collider->isTrigger() && !hits[i].collider->transform().IsChildOf(transform())) {
      groundY = hits[i].point.y;
      break;
    }
  for (auto& c : disabledColliders_)
    if (c) c->setEnabled(true);
  disabledColliders_.clear();
  Vector3 facing = pelvis.forward();
  facing.y = 0;
  // A squared length under 0.01 means the pelvis faces within about 6 degrees of straight up or
  // down. Lying on the back, the character then faces towards its feet; lying on the front,
  // towards its head. The root's own forward is the last resort.
  if (facing.sqrMagnitude() < 0.01f) facing = pelvis.up() * (pelvis.forward().y > 0 ? -1.f : 1.f);
  facing.y = 0;
  if (facing.sqrMagnitude() < 1e-6f) facing = transform().forward();
  transform().SetPositionAndRotation({hips.x, groundY, hips.z}, engine::Quaternion::LookRotation(facing.normalized()));
  // Done after the root is placed, so the parts return to their stored offsets under its new
  // position and heading.
  for (Part& p : parts_) {
    p.model->setLocalPosition(p.restLocalPosition);
    p.model->setLocalRotation(engine::Quaternion::identity());
  }
  if (auto* own = GetComponent<engine::Rigidbody>()) {
    own->setIsKinematic(wasKinematic_);
    own->setInterpolation(interpolation_);
    own->setPosition(transform().position());
    own->setVelocity({});
  }
  // Cleared before the event, so listeners already see the ragdoll as inactive.
  active_ = false;
  slowTime_ = 0;
  onRecover.Invoke();
}

// The bodies are scene objects of their own, created by buildBodies, so they must be destroyed
// here explicitly.
void vRagdoll::OnDestroyed() {
  for (Part& p : parts_)
    if (p.bodyObject) engine::Engine::Get().Destroy(*p.bodyObject);
}

}  // namespace packages
