/*
 * Poses a humanoid's bones by formula instead of from clips. Once per late frame the component
 * reads the animator's states and parameters into a sample, ComputePose turns that into joint
 * angles and then rotations, and the result is written to the rig. ComputePose depends on its
 * sample alone. OnStarted must run first, since it finds the rig and animator and records the
 * hips' rest position.
 */
#include "platform/packages/vProceduralPose.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

using engine::Quaternion;
using Stance = vPoseSample::Stance;

namespace {
constexpr float kTau = 6.2831853f;

// Limbs hang along their local down: a negative x turn swings one forward, a positive z turn
// to the character's right. The spine and head point up: a positive x turn leans them forward.
struct Angles {
  float x = 0, z = 0;
};
struct PoseAngles {
  Angles bone[kHumanBoneCount];
  float hipsDrop = 0;
  Angles& operator[](HumanBone b) { return bone[static_cast<int>(b)]; }
};

void Legs(PoseAngles& p, float thighL, float thighR, float kneeL, float kneeR) {
  p[HumanBone::UpperLegL].x = thighL;
  p[HumanBone::UpperLegR].x = thighR;
  p[HumanBone::LowerLegL].x = kneeL;
  p[HumanBone::LowerLegR].x = kneeR;
}
void Arms(PoseAngles& p, float swingL, float swingR, float outward, float elbow) {
  p[HumanBone::UpperArmL] = {swingL, -outward};
  p[HumanBone::UpperArmR] = {swingR, outward};
  p[HumanBone::LowerArmL].x = elbow;
  p[HumanBone::LowerArmR].x = elbow;
}

// Blends in degrees, before any quaternion is built, so callers can still add offsets to single
// joints afterwards.
PoseAngles Blend(const PoseAngles& a, const PoseAngles& b, float t) {
  PoseAngles p;
  for (std::size_t i = 0; i < kHumanBoneCount; ++i)
    p.bone[i] = {a.bone[i].x + (b.bone[i].x - a.bone[i].x) * t, a.bone[i].z + (b.bone[i].z - a.bone[i].z) * t};
  p.hipsDrop = a.hipsDrop + (b.hipsDrop - a.hipsDrop) * t;
  return p;
}

PoseAngles Angled(const vPoseSample& s) {
  PoseAngles p;
  // Keeps the fraction of a phase that grows with each loop: 2.25 gives 0.25, where the swing
  // peaks at 1.
  const float cycle = s.phase - std::floor(s.phase);
  const float swing = std::sin(kTau * cycle);
  const float m = std::clamp(s.magnitude, 0.f, 1.5f);
  // Fades the stride in over the first 0.05 of magnitude so that starting and stopping do not
  // snap; 0.02 gives 0.4.
  const float moving = m > 0.05f ? 1.f : m / 0.05f;
  switch (s.stance) {
    case Stance::Locomotion: {
      // At magnitude 1 the thighs swing 38 degrees and the knee lift is 60. With swing at 1 the
      // left thigh is at -38 (forward) with its knee at 5, while the right thigh trails at 38 with
      // its knee bent to 65. The arms get the opposite sign, so each counters the leg on its side.
      const float legs = moving * (12 + 26 * std::min(m, 1.f) + 16 * std::max(0.f, m - 1.f));
      const float lift = moving * (15 + 45 * std::min(m, 1.f) + 20 * std::max(0.f, m - 1.f));
      Legs(p, -legs * swing, legs * swing, 5 + lift * std::max(0.f, -swing), 5 + lift * std::max(0.f, swing));
      Arms(p, legs * 0.7f * swing, -legs * 0.7f * swing, 6, -(8 + 40 * std::min(m, 1.f) * moving));
      p[HumanBone::Spine].x = 2 + moving * (4 + 6 * m);
      p.hipsDrop = moving * 0.04f * m * std::fabs(std::sin(kTau * 2 * cycle));
      break;
    }
    case Stance::Crouch: {
      const float legs = moving * 14;
      // Each knee undoes its thigh's swing: the two angles add up to 30 at every phase, so the
      // shins keep a steady lean.
      Legs(p, -75 - legs * swing, -75 + legs * swing, 105 + legs * swing, 105 - legs * swing);
      Arms(p, -25, -25, 10, -40);
      p[HumanBone::Spine].x = 30;
      p[HumanBone::Head].x = -20;
      p.hipsDrop = 0.38f;
      break;
    }
    case Stance::Airborne: {
      const bool falling = s.verticalVelocity < -2.f;
      Legs(p, -40, -10, 60, 25);
      Arms(p, -20, -20, falling ? 75 : 35, -30);
      p[HumanBone::Spine].x = falling ? -5 : 8;
      break;
    }
    case Stance::Roll:
      Legs(p, -110, -110, 130, 130);
      Arms(p, -70, -70, 15, -90);
      p[HumanBone::Spine].x = 75;
      p[HumanBone::Head].x = 40;
      p.hipsDrop = 0.45f;
      break;
    case Stance::Ladder: {
      // Limbs move in diagonal pairs: with swing at 1 the left thigh rises to -70 while the right
      // arm reaches up to -170.
      Legs(p, -45 - 25 * swing, -45 + 25 * swing, 70 + 20 * swing, 70 - 20 * swing);
      Arms(p, -150 + 20 * swing, -150 - 20 * swing, 10, -30);
      break;
    }
    case Stance::Action:
      Arms(p, -60, -60, 10, -60);
      p[HumanBone::Spine].x = 20;
      break;
    case Stance::Seated:
      // On a seat at the root: thighs forward, shins down to the pedals, hands forward on the wheel.
      Legs(p, -85, -85, 80, 80);
      Arms(p, -50, -50, -6, -60);
      p[HumanBone::Spine].x = -8;
      p[HumanBone::Head].x = 6;
      p.hipsDrop = 0.87f;
      break;
    case Stance::VehicleEnter:
    case Stance::VehicleExit: {
      // Clamped rather than wrapped, because a finished one-shot has to hold its last pose;
      // wrapping a phase of 1 would jump back to the start.
      const float t = std::clamp(s.phase, 0.f, 1.f);
      const float seated = s.stance == Stance::VehicleEnter ? t : 1 - t;
      vPoseSample sit;
      sit.stance = Stance::Seated;
      // Smoothstep eases both ends of the move: a seated share of 0.25 blends by about 0.16, and
      // 0.5 by 0.5. Exiting runs the same blend backwards.
      p = Blend(Angled(vPoseSample{}), Angled(sit), seated * seated * (3 - 2 * seated));
      // Halfway the near leg lifts over the sill and the head ducks under the roof.
      const float step = std::sin(0.5f * kTau * t);
      p[HumanBone::UpperLegL].x -= 35 * step;
      p[HumanBone::LowerLegL].x += 45 * step;
      p[HumanBone::Spine].x += 18 * step;
      p[HumanBone::Head].x += 10 * step;
      break;
    }
    case Stance::Death: {
      // The clamp keeps the body down once the state has played through.
      const float t = std::clamp(s.phase, 0.f, 1.f);
      p[HumanBone::Hips].x = -85 * t;
      Legs(p, -10 * t, 5 * t, 10 * t, 5 * t);
      Arms(p, -40 * t, 20 * t, 50 * t, -20 * t);
      p.hipsDrop = 0.8f * t;
      break;
    }
  }
  // Aiming replaces the arms the stance chose, so it comes after the switch. Rolling, dying and
  // climbing keep their own arms.
  if (s.aiming && s.stance != Stance::Roll && s.stance != Stance::Death && s.stance != Stance::Ladder) {
    p[HumanBone::UpperArmR] = {-88, 4};
    p[HumanBone::LowerArmR].x = -6;
    p[HumanBone::UpperArmL] = {-75, 28};
    p[HumanBone::LowerArmL].x = -40;
    p[HumanBone::Head].x = std::min(p[HumanBone::Head].x, 0.f) + 5;
  }
  // The flinch is added on top of whatever pose stands, aiming included: at a strength of 0.5 the
  // spine tips back 9 degrees and the head 11.
  if (s.hit > 0) {
    p[HumanBone::Spine].x -= 18 * s.hit;
    p[HumanBone::Head].x -= 22 * s.hit;
  }
  return p;
}

// Quaternion::Euler(x, 0, z) (z first, then x) for the pose's two axes, in one product.
Quaternion PitchRoll(Angles a) {
  const float hx = a.x * 0.5f * engine::Mathf::Deg2Rad, hz = a.z * 0.5f * engine::Mathf::Deg2Rad;
  const float sx = std::sin(hx), cx = std::cos(hx), sz = std::sin(hz), cz = std::cos(hz);
  return {sx * cz, -sx * sz, cx * sz, cx * cz};
}
}  // namespace

vPose ComputePose(const vPoseSample& sample) {
  const PoseAngles a = Angled(sample);
  vPose pose;
  for (std::size_t i = 0; i < kHumanBoneCount; ++i) pose.rotation[i] = PitchRoll(a.bone[i]);
  pose.hipsDrop = a.hipsDrop;
  return pose;
}

void vProceduralPose::OnStarted() {
  humanoid_ = GetComponent<vHumanoid>();
  animator_ = object().GetComponentInChildren<engine::Animator>();
  ragdoll_ = GetComponent<vRagdoll>();
  // The rest position is taken before any pose is applied, since each frame's drop is measured
  // from it.
  if (humanoid_)
    if (engine::Transform* hips = humanoid_->rig[HumanBone::Hips].transform.get()) hipsRest_ = hips->localPosition();
}

void vProceduralPose::OnLateFrame() {
  vHumanoid* h = humanoid_.get();
  engine::Animator* a = animator_.get();
  // An active ragdoll owns the bones, so posing stops while it runs.
  if (!h || !a || !a->controller() || (ragdoll_ && ragdoll_->isActive())) return;
  const vAnimatorHashes& ids = vAnimatorHashes::Get();
  const engine::AnimatorStateInfo base = a->GetCurrentAnimatorStateInfo(0);
  vPoseSample s;
  s.phase = base.normalizedTime;
  const int state = base.shortNameHash;
  // Tags are tested before state names, so a tagged state takes its vehicle stance whatever it is
  // called. Free locomotion leaves the sample's initial stance, and a state matching nothing
  // becomes Action.
  if (base.tagHash == ids.seatedTag)
    s.stance = Stance::Seated;
  else if (base.tagHash == ids.vehicleEnterTag)
    s.stance = Stance::VehicleEnter;
  else if (base.tagHash == ids.vehicleExitTag)
    s.stance = Stance::VehicleExit;
  else if (state == ids.crouchLocomotion)
    s.stance = Stance::Crouch;
  else if (state == ids.airborne)
    s.stance = Stance::Airborne;
  else if (state == ids.roll)
    s.stance = Stance::Roll;
  else if (state == ids.ladder)
    s.stance = Stance::Ladder;
  else if (state == ids.death)
    s.stance = Stance::Death;
  else if (state != ids.freeLocomotion)
    s.stance = Stance::Action;
  s.magnitude = a->GetFloat(ids.inputMagnitude);
  s.verticalVelocity = a->GetFloat(ids.verticalVelocity);
  if (a->layerCount() > 1) {
    const engine::AnimatorStateInfo upper = a->GetCurrentAnimatorStateInfo(1);
    // Checking the next state too raises the arms as soon as the transition into aiming begins,
    // not when it ends.
    s.aiming = upper.shortNameHash == ids.aim || a->GetNextAnimatorStateInfo(1).shortNameHash == ids.aim;
    // The flinch is strongest as the hit state starts and fades to 0 by its end.
    if (upper.shortNameHash == ids.hit) s.hit = 1.f - std::clamp(upper.normalizedTime, 0.f, 1.f);
  }
  sample_ = s;
  const vPose pose = ComputePose(s);
  // Bones the rig lacks are skipped. Rotations and the hips position are set outright, not added
  // to the last frame's, so nothing drifts.
  for (std::size_t i = 0; i < kHumanBoneCount; ++i)
    if (engine::Transform* t = h->rig.parts[i].transform.get()) t->setLocalRotation(pose.rotation[i]);
  if (engine::Transform* hips = h->rig[HumanBone::Hips].transform.get())
    hips->setLocalPosition(hipsRest_ - engine::Vector3::up() * pose.hipsDrop);
}

}  // namespace packages
