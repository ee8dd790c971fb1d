/*
 * Moves a capsule character through its rigidbody and mirrors the result to the animator. SetInput
 * turns the axes into a world direction; UpdateMotor then probes the ground, updates stamina and
 * the capsule, and sets the velocity from the resulting state. During custom actions or root
 * motion, ApplyRootMotion supplies the horizontal movement instead. InitMotor must come first, as
 * it finds the components and records the standing capsule. The physics probes share the hits_
 * buffer, so a probe's results must be read before the next one runs.
 */
#include "platform/packages/vMotorCore.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

namespace Mathf = engine::Mathf;
using engine::Physics;
using engine::Time;
using engine::QueryTriggerInteraction;
using engine::Quaternion;
using engine::Vector3;

namespace {
// How far below the feet the probe looks, so ground distance reads while falling.
constexpr float kProbeReach = 20.f;
// Seconds without spending stamina before it starts to recover.
constexpr float kStaminaDelay = 1.f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Turns by at most maxDegrees: for 90 degrees apart and a limit of 9, the slerp fraction is 0.1.
// The tiny-angle test avoids dividing by zero when the limit is zero too.
Quaternion TurnTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Quaternion::Angle(from, to);
  if (angle <= maxDegrees || angle < 1e-3f) return to;
  return Quaternion::Slerp(from, to, maxDegrees / angle);
}
}  // namespace

void vMotorCore::InitMotor(engine::SceneObject& self) {
  rigidbody = self.GetComponent<engine::Rigidbody>();
  capsule = self.GetComponent<engine::CapsuleCollider>();
  animator = self.GetComponentInChildren<engine::Animator>();
  // Contacts must not tip the body over; its rotation is set by the motor alone.
  if (auto* rb = rigidbody.get()) rb->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  if (auto* c = capsule.get()) {
    // These are the standing sizes that crouching scales from, so running this while crouched
    // would record the low shape as the default.
    colliderHeightDefault = c->height();
    colliderRadiusDefault = c->radius();
    colliderCenterDefault = c->center();
  }
  // Only `this` is captured, so the animator copies the callback without allocating; the motor
  // takes it back when it goes (ReleaseMotor).
  if (auto* a = animator.get()) a->onAnimatorMove = [this](engine::Animator& an) { ApplyRootMotion(an); };
  currentStamina = maxStamina;
  heightReached = self.transform().position().y;
}

// The callback holds a plain pointer to this motor, so it must be cleared before the motor is
// destroyed if the animator lives on.
void vMotorCore::ReleaseMotor() {
  if (engine::Animator* a = animator.get()) a->onAnimatorMove = nullptr;
}

void vMotorCore::SetInput(engine::Vector2 axes, const engine::Transform* reference) {
  input = {Mathf::Clamp(axes.x, -1, 1), 0, Mathf::Clamp(axes.y, -1, 1)};
  Vector3 forward{0, 0, 1}, right{1, 0, 0};
  if (reference) {
    const Vector3 f = Flat(reference->forward()).normalized();
    // A reference looking straight up or down has no horizontal forward, so the world axes stay in
    // use.
    if (f.sqrMagnitude() > 0) {
      forward = f;
      // The forward turned a quarter to the right: (0, 0, 1) gives (1, 0, 0), and (1, 0, 0) gives
      // (0, 0, -1).
      right = {f.z, 0, -f.x};
    }
  }
  strafeFacing_ = forward;
  moveDirection = right * input.x + forward * input.z;
  // Full diagonal input has length 1.41 and is cut to 1, while shorter input keeps its length.
  if (moveDirection.sqrMagnitude() > 1) moveDirection = moveDirection.normalized();
}

bool vMotorCore::Jump() {
  engine::Rigidbody* rb = rigidbody.get();
  if (!rb || !isGrounded || isJumping || customAction || isSliding || isRolling || currentStamina < jumpStamina)
    return false;
  // Jumping from a crouch needs room to stand, and the capsule is restored before the jump's
  // forward probe measures it.
  if (isCrouching) {
    if (!CanExitCrouch(true)) return false;
    isCrouching = false;
    ControlCapsuleHeight();
  }
  const float g = std::fabs(Physics::gravity().y);
  Vector3 v = rb->velocity();
  // With an obstacle close ahead the jump goes straight up instead of pressing into it.
  if (!JumpFwdCondition()) v = {0, v.y, 0};
  // The speed that gravity uses up at jumpHeight: with gravity 9.81 and a height of 1 metre it is
  // about 4.43 metres per second.
  v.y = std::sqrt(2.f * g * jumpHeight);
  rb->setVelocity(v);
  isJumping = true;
  isGrounded = false;
  // For this time checkGround reports no ground, as the feet are still near enough to it to count
  // as landed.
  jumpTimer_ = 0.2f;
  currentStamina -= jumpStamina;
  staminaDelay_ = kStaminaDelay;
  return true;
}

void vMotorCore::Sprint(bool on) {
  const bool moving = input.x != 0 || input.z != 0;
  isSprinting = on && moving && !isCrouching && currentStamina > 0 && !customAction;
}

void vMotorCore::Strafe() { isStrafing = !isStrafing; }

bool vMotorCore::Roll() {
  if (isRolling || !isGrounded || customAction || currentStamina <= rollStamina) return false;
  // Rolls along the movement, or along the facing when there is no input. The turn is immediate
  // because moveCharacter does not rotate a rolling character.
  rollDirection_ = Flat(moveDirection).normalized();
  if (rollDirection_.sqrMagnitude() == 0) rollDirection_ = Flat(motorTransform().forward()).normalized();
  RotateToDirection(rollDirection_, true);
  isRolling = true;
  rollTimer_ = rollDuration;
  currentStamina -= rollStamina;
  staminaDelay_ = kStaminaDelay;
  return true;
}

void vMotorCore::SetCrouch(bool crouch) {
  if (crouch) {
    isCrouching = true;
    isSprinting = false;
  } else if (CanExitCrouch(true)) {
    isCrouching = false;
    autoCrouch = false;
  }
}

// Marks a crouch under a low ceiling as automatic, which lets UpdateMotor end it once the space
// above is clear.
void vMotorCore::AutoCrouch() {
  if (isCrouching && !ceilingClear()) autoCrouch = true;
}

void vMotorCore::ControlCapsuleHeight() {
  engine::CapsuleCollider* c = capsule.get();
  if (!c) return;
  const bool low = isCrouching || isRolling;
  const float h = low ? colliderHeightDefault * crouchHeightFactor : colliderHeightDefault;
  if (c->height() == h && c->radius() == colliderRadiusDefault) return;  // a new shape rebuilds the body
  // Keeping the bottom fixed leaves the feet in place: a height of 1.8 centred at 0.9, scaled by
  // 0.5, becomes 0.9 centred at 0.45.
  const float bottom = colliderCenterDefault.y - colliderHeightDefault * 0.5f;
  c->setHeight(h);
  c->setRadius(colliderRadiusDefault);
  c->setCenter({colliderCenterDefault.x, bottom + h * 0.5f, colliderCenterDefault.z});
}

void vMotorCore::RotateToDirection(Vector3 direction, bool immediate) {
  const Vector3 d = Flat(direction).normalized();
  // A vertical or zero direction gives no heading, so the facing is kept.
  if (d.sqrMagnitude() == 0) return;
  engine::Transform& t = motorTransform();
  const Quaternion target = Quaternion::LookRotation(d);
  const Quaternion now = t.rotation();
  const Quaternion next =
      immediate ? target : TurnTowards(now, target, speedSet().rotationSpeed * Time::fixedDeltaTime());
  if (auto* rb = rigidbody.get())
    rb->setRotation(next);
  else
    t.setRotation(next);
}

// Sweeps a sphere up from the top of the capsule's current shape. It is slightly thinner than the
// capsule, so walls touching the sides are less likely to read as a ceiling.
bool vMotorCore::ceilingClear() const {
  const engine::Transform& t = motorTransform();
  const engine::CapsuleCollider* c = capsule.get();
  const float h = c ? c->height() : colliderHeightDefault;
  const float r = c ? c->radius() : colliderRadiusDefault;
  const Vector3 center = c ? c->center() : colliderCenterDefault;
  const Vector3 origin = t.position() + Vector3::up() * (center.y + h * 0.5f - r);
  const int n = Physics::SphereCastAll(origin, r * 0.9f, Vector3::up(), hits_, crouchHeadDetect - 0.1f * r,
                                       autoCrouchLayer, QueryTriggerInteraction::Ignore);
  for (int i = 0; i < n; ++i)
    if (!ownCollider(hits_[i])) return false;
  return true;
}

bool vMotorCore::CanExitCrouch(bool /*checkByForce*/) { return ceilingClear(); }

// Damage grows with the drop from the highest point reached, not from the take-off point. It must
// run before heightReached and verticalVelocity are reset on landing. The cast to int drops
// fractions: 3.5 metres at a factor of 10 costs 35, while 0.05 metres gives 0 and is not reported.
void vMotorCore::CheckFallDamage() {
  if (fallDamageFactor <= 0 || customAction || verticalVelocity > fallMinVerticalVelocity) return;
  const float h = heightReached - motorTransform().position().y;
  if (h <= 0) return;
  vDamage d;
  d.damageValue = static_cast<int>(h * fallDamageFactor);
  d.ignoreHitReaction = true;
  d.damageType = "Fall";
  if (d.damageValue > 0) motorTakeDamage(d);
}

// True when the way ahead is free: a thin capsule covering the upper half of the body is swept a
// little beyond the radius.
bool vMotorCore::JumpFwdCondition() const {
  const engine::Transform& t = motorTransform();
  const float r = capsule ? capsule->radius() : colliderRadiusDefault;
  const float h = capsule ? capsule->height() : colliderHeightDefault;
  const Vector3 p1 = t.position() + Vector3::up() * (h * 0.5f);
  const Vector3 p2 = p1 + Vector3::up() * (h * 0.5f - r);
  const int n = Physics::CapsuleCastAll(p1, p2, r * 0.5f, t.forward(), hits_, r + 0.3f, groundLayer,
                                        QueryTriggerInteraction::Ignore);
  for (int i = 0; i < n; ++i)
    if (!ownCollider(hits_[i])) return false;
  return true;
}

bool vMotorCore::ownCollider(const engine::RaycastHit& hit) const {
  const engine::Collider* c = hit.collider.get();
  // A hit without a collider counts as the character's own, so callers that skip own hits can use
  // the collider without a null test.
  return !c || (rigidbody && c->attachedRigidbody() == rigidbody.get());
}

void vMotorCore::UpdateMotor(float dt) {
  engine::Rigidbody* rb = rigidbody.get();
  if (!rb || motorRagdolled()) return;
  // The magnitude selects the gait: up to 0.5 is walking, 1 is running and 1.5 is sprinting.
  // moveCharacter blends between these.
  float m = std::min(1.f, engine::Vector2(input.x, input.z).magnitude());
  if (freeSpeed.walkByDefault && !isStrafing) m = std::min(m, 0.5f);
  if (isSprinting && m > 0) m = 1.5f;
  // A locked speed repeats the previous step's magnitude, whatever the input is now.
  if (lockSetMoveSpeed) m = inputMagnitude_;
  inputMagnitude_ = m;
  // The ground state comes first because stamina, capsule and movement follow it in the same step;
  // a landing here also ends the jump before moveCharacter tests it.
  checkGround(dt);
  updateStamina(dt);
  ControlCapsuleHeight();
  if (autoCrouch && ceilingClear()) {
    autoCrouch = false;
    isCrouching = false;
  }
  // A kinematic body ignores velocity; ApplyRootMotion moves its transform instead.
  if (!rb->isKinematic()) moveCharacter(dt);
}

void vMotorCore::checkGround(float dt) {
  if (disableCheckGround) return;
  engine::Rigidbody* rb = rigidbody.get();
  const Vector3 pos = rb->position();
  const engine::CapsuleCollider* c = capsule.get();
  const float r = c ? c->radius() : colliderRadiusDefault;
  const float bottom = c ? c->center().y - c->height() * 0.5f : 0.f;
  // The sphere starts at the centre of the capsule's lower cap with 0.9 of its radius, so it
  // travels 0.1 of the radius before it reaches foot level. That part is subtracted below: with a
  // radius of 0.3, a hit at 0.13 means the ground is 0.10 away.
  const Vector3 origin = pos + Vector3::up() * (bottom + r);
  const int n = Physics::SphereCastAll(origin, r * 0.9f, -Vector3::up(), hits_, 0.1f * r + kProbeReach, groundLayer,
                                       QueryTriggerInteraction::Ignore);
  groundDistance = kProbeReach;
  Vector3 normal = Vector3::up();
  // The first hit that is not the character's own decides, so the result depends on the order of
  // hits_. With none, the distance stays at the full reach.
  for (int i = 0; i < n; ++i) {
    if (ownCollider(hits_[i])) continue;
    groundDistance = std::max(0.f, hits_[i].distance - 0.1f * r);
    normal = hits_[i].normal;
    break;
  }
  const bool was = isGrounded;
  // Landing needs the smaller distance, while staying grounded allows the larger one, so small
  // bumps and steps down do not flicker between ground and air. A jump gets no such allowance.
  if (jumpTimer_ > 0) {
    jumpTimer_ -= dt;
    isGrounded = false;
  } else if (groundDistance <= groundMinDistance) {
    isGrounded = true;
  } else {
    isGrounded = was && !isJumping && groundDistance <= groundMaxDistance;
  }
  // A steep face under the sphere may be an edge: the ray below the centre says whether it is a slope.
  float slope = Vector3::Angle(normal, Vector3::up());
  if (isGrounded && slope > slopeLimit) {
    // Zero stands unless the ray finds a surface, so an edge with nothing close below does not
    // start a slide.
    slope = 0;
    const int rays = Physics::RaycastAll(origin, -Vector3::up(), hits_, r + groundMaxDistance + 0.5f, groundLayer,
                                         QueryTriggerInteraction::Ignore);
    for (int i = 0; i < rays; ++i)
      if (!ownCollider(hits_[i])) {
        slope = Vector3::Angle(hits_[i].normal, Vector3::up());
        break;
      }
  }
  isSliding = isGrounded && !customAction && slope > slopeLimit;
  // The horizontal part of the normal points downhill. Slides share rollDirection_ with rolls, so
  // a roll on a steep slope is redirected too.
  if (isSliding) rollDirection_ = Flat(normal).normalized();

  const float y = pos.y;
  if (!isGrounded) {
    // Kept from the last airborne step, because on landing the contact may already have stopped
    // the body and CheckFallDamage needs the falling speed.
    verticalVelocity = rb->velocity().y;
    heightReached = std::max(heightReached, y);
    return;
  }
  if (!was) {
    isJumping = false;
    CheckFallDamage();
  }
  heightReached = y;
  verticalVelocity = 0;
}

// Sprinting drains stamina and restarts the recovery delay; at zero it ends the sprint. Otherwise
// the delay runs out first, and then stamina refills up to its maximum.
void vMotorCore::updateStamina(float dt) {
  if (isSprinting) {
    currentStamina -= sprintStamina * dt;
    staminaDelay_ = kStaminaDelay;
    if (currentStamina <= 0) {
      currentStamina = 0;
      isSprinting = false;
    }
    return;
  }
  if (staminaDelay_ > 0) {
    staminaDelay_ -= dt;
    return;
  }
  currentStamina = std::min(maxStamina, currentStamina + staminaRecovery * dt);
}

Vector3 vMotorCore::slideAlongWalls(Vector3 horizontal) const {
  const float speed = horizontal.magnitude();
  if (speed < 1e-3f) return horizontal;
  const Vector3 dir = horizontal / speed;
  const engine::Transform& t = motorTransform();
  const engine::CapsuleCollider* c = capsule.get();
  const float r = c ? c->radius() : colliderRadiusDefault;
  const float h = c ? c->height() : colliderHeightDefault;
  const float bottom = c ? c->center().y - h * 0.5f : 0.f;
  // From just above a walkable step to the head: a wall, not the floor.
  const Vector3 p1 = t.position() + Vector3::up() * (bottom + r + 0.3f);
  // The upper point is never below the lower one, even when a crouched capsule is shorter than the
  // raised start.
  const Vector3 p2 = t.position() + Vector3::up() * std::max(bottom + r + 0.3f, bottom + h - r);
  const int n = Physics::CapsuleCastAll(p1, p2, r * 0.95f, dir, hits_, 0.1f, groundLayer,
                                        QueryTriggerInteraction::Ignore);
  for (int i = 0; i < n; ++i) {
    if (ownCollider(hits_[i])) continue;
    // A body that moves is pushed, not slid along.
    const engine::Rigidbody* other = hits_[i].collider->attachedRigidbody();
    if (other && !other->isKinematic()) continue;
    const Vector3 wall = Flat(hits_[i].normal).normalized();
    // Removes just the part of the velocity that goes into the wall: (3, 0, 4) against a normal of
    // (0, 0, -1) gives -4 and leaves (3, 0, 0). Moving away from the wall changes nothing.
    const float into = Vector3::Dot(horizontal, wall);
    if (into < 0) horizontal -= wall * into;
    break;
  }
  return horizontal;
}

void vMotorCore::moveCharacter(float dt) {
  engine::Rigidbody* rb = rigidbody.get();
  const Vector3 v = rb->velocity();
  Vector3 horizontal = Flat(v);
  const vMovementSpeed& set = speedSet();
  const float m = inputMagnitude_;
  // Each range is blended over half a unit: 0.25 gives half the walking speed, 0.75 the middle of
  // walking and running, and 1.25 the middle of running and sprinting. Crouching ignores the
  // sprint part.
  if (isCrouching)
    moveSpeed = set.crouchSpeed * std::min(m, 1.f);
  else if (m <= 0.5f)
    moveSpeed = set.walkSpeed * m / 0.5f;
  else if (m <= 1.f)
    moveSpeed = Mathf::Lerp(set.walkSpeed, set.runningSpeed, (m - 0.5f) / 0.5f);
  else
    moveSpeed = Mathf::Lerp(set.runningSpeed, set.sprintSpeed, (m - 1.f) / 0.5f);
  // Only the direction is kept, as the strength of the input is already in moveSpeed.
  const Vector3 dir = Flat(moveDirection).normalized();

  if (isRolling) {
    rollTimer_ -= dt;
    if (rollTimer_ <= 0) isRolling = false;
    // The step in which the timer runs out still moves at roll speed; normal movement resumes on
    // the next one.
    horizontal = rollDirection_ * rollSpeed;
  } else if (isSliding) {
    horizontal = Vector3::Lerp(horizontal, rollDirection_ * slideSpeed, set.movementSmooth * dt);
  } else if (customAction || useRootMotion) {
    // The animator's root motion set this velocity (ApplyRootMotion); without any it is zero.
  } else if (!isGrounded) {
    // Without input the body keeps its momentum in the air instead of braking.
    if (!lockMovement && dir.sqrMagnitude() > 0)
      horizontal = Vector3::Lerp(horizontal, dir * std::max(airSpeed, moveSpeed), airSmooth * dt);
  } else {
    const Vector3 target = lockMovement ? Vector3{} : dir * moveSpeed;
    horizontal = Vector3::Lerp(horizontal, target, set.movementSmooth * dt);
  }
  // In the air a push into a wall would hold the body up by friction; on the ground the contact slides it.
  if (!isGrounded) horizontal = slideAlongWalls(horizontal);

  // On the ground the body carries no weight, so the ground's friction does not slow the walk;
  // it is held down onto the probe's ground instead (steps and slopes down).
  const bool standing = isGrounded && !isJumping && !isSliding;
  if (rb->useGravity() == standing) rb->setUseGravity(!standing);
  float vy = v.y;
  // Closes half the gap per step: 0.1 metres at a step of 0.02 gives -2.5 metres per second, which
  // moves 0.05. Close to the ground, upward speed is removed so that the body does not hop. This
  // needs dt above zero.
  if (standing) vy = groundDistance > 0.01f ? -0.5f * groundDistance / dt : std::min(vy, 0.f);
  rb->setVelocity({horizontal.x, vy, horizontal.z});

  const bool mayTurn = !lockRotation && !customAction && !isRolling && !isSliding && (isGrounded || jumpAndRotate);
  if (!mayTurn) return;
  // Strafing keeps facing the reference's forward even when standing still; otherwise the body
  // turns towards its movement.
  if (isStrafing)
    RotateToDirection(strafeFacing_, false);
  else if (dir.sqrMagnitude() > 0 && !lockMovement)
    RotateToDirection(dir, false);
}

void vMotorCore::ApplyRootMotion(engine::Animator& a) {
  engine::Rigidbody* rb = rigidbody.get();
  if (!rb || !(customAction || useRootMotion) || motorRagdolled()) return;
  if (rb->isKinematic()) {
    // The animator measures each frame's move (a match's too) from the transform; a move target
    // would wait for the next physics step and the frames before it would be lost. No move (a
    // seated loop) leaves the transform as it is under its parent.
    if (a.deltaPosition() == Vector3::zero() && a.deltaRotation() == engine::Quaternion::identity()) return;
    engine::Transform& t = rb->transform();
    t.SetPositionAndRotation(t.position() + a.deltaPosition(), a.deltaRotation() * t.rotation());
    return;
  }
  const float dt = Time::deltaTime();
  // Converts the frame's move into a velocity, which a zero delta time would make infinite. The
  // vertical speed is kept so that gravity still acts.
  if (dt > 0) {
    const Vector3 d = a.deltaPosition() / dt;
    rb->setVelocity({d.x, rb->velocity().y, d.z});
  }
  rb->setRotation(a.deltaRotation() * rb->rotation());
}

void vMotorCore::UpdateAnimatorParameters() {
  engine::Animator* a = animator.get();
  if (!a || disableAnimations || !a->controller()) return;
  const vAnimatorHashes& h = vAnimatorHashes::Get();
  baseLayerInfo = a->GetCurrentAnimatorStateInfo(0);
  const float dt = Time::deltaTime();
  // The share of the remaining difference covered this frame: 0.2 at 0.02 seconds, and capped at 1
  // from 0.1 seconds on so that a slow frame cannot overshoot.
  const float smooth = Mathf::Clamp01(10.f * dt);
  a->SetFloat(h.inputHorizontal, Mathf::Lerp(a->GetFloat(h.inputHorizontal), isStrafing ? input.x : 0.f, smooth));
  // Custom actions show the raw vertical axis, which is where the ladder climb stores its input.
  a->SetFloat(h.inputVertical,
              Mathf::Lerp(a->GetFloat(h.inputVertical), isStrafing || customAction ? input.z : inputMagnitude_, smooth));
  a->SetFloat(h.inputMagnitude, Mathf::Lerp(a->GetFloat(h.inputMagnitude), isGrounded ? inputMagnitude_ : 0.f, smooth));
  a->SetBool(h.isGrounded, isGrounded);
  a->SetBool(h.isCrouching, isCrouching);
  a->SetBool(h.isSprinting, isSprinting);
  a->SetBool(h.isStrafing, isStrafing);
  a->SetBool(h.isSliding, isSliding);
  a->SetFloat(h.groundDistance, groundDistance);
  a->SetFloat(h.verticalVelocity, verticalVelocity);
  // An action plays its own state, and the cross-fade below would interrupt it.
  if (customAction) return;

  // The locomotion states follow the motor; other states (actions, vehicle entries) are left alone.
  const int current = baseLayerInfo.shortNameHash;
  const bool locomotion = current == h.freeLocomotion || current == h.crouchLocomotion || current == h.airborne ||
                          current == h.roll || current == h.death;
  if (!locomotion) return;
  // The order sets the priority: death, then rolling, then being airborne, then crouching.
  int desired = h.freeLocomotion;
  if (motorDead())
    desired = h.death;
  else if (isRolling)
    desired = h.roll;
  else if (!isGrounded)
    desired = h.airborne;
  else if (isCrouching)
    desired = h.crouchLocomotion;
  if (desired == current) return;
  // A fade already heading for this state is left to finish; otherwise it would restart each
  // frame.
  if (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).shortNameHash == desired) return;
  a->CrossFadeInFixedTime(desired, 0.15f, 0);
}

// Writes resting values at once, without the smoothing used above, so the animator sees a grounded
// character standing still. Strafing and vertical velocity are left as they are.
void vMotorCore::ResetInputAnimatorParameters() {
  engine::Animator* a = animator.get();
  if (!a || !a->controller()) return;
  const vAnimatorHashes& h = vAnimatorHashes::Get();
  a->SetBool(h.isSprinting, false);
  a->SetBool(h.isSliding, false);
  a->SetBool(h.isCrouching, false);
  a->SetBool(h.isGrounded, true);
  a->SetFloat(h.groundDistance, 0);
  a->SetFloat(h.inputHorizontal, 0);
  a->SetFloat(h.inputVertical, 0);
  a->SetFloat(h.inputMagnitude, 0);
}

}  // namespace packages
