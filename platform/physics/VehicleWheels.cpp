#include "platform/physics/VehicleWheels.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

constexpr int kFrictionIterations = 3;
constexpr float kRollingResistance = 0.015f;  // of the load, on a free-rolling tyre

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

/// Per-step scratch of a grounded wheel.
struct Contact {
  btVector3 point, lever;  // ground contact, and where the tyre pushes (raised by roll influence)
  btVector3 forward, side;
  float massForward = 0, massSide = 0;  // effective mass of the body at the lever along each axis
  float drive = 0;                      // impulse of the drive torque over the step
  float brake = 0;                      // largest braking impulse over the step
  float limit = 0;                      // largest friction impulse over the step
  float sideLimit = 0;
  float forwardImpulse = 0, sideImpulse = 0;
  btRigidBody* ground = nullptr;        // a body the wheel stands on, pushed back
};

// Points in world space; `ground` may be null (static ground).
float EffectiveMass(const btRigidBody& body, const btVector3& point, const btRigidBody* ground,
                    const btVector3& groundPoint, const btVector3& axis) {
  float d = body.computeImpulseDenominator(point, axis);
  if (ground) d += ground->computeImpulseDenominator(groundPoint, axis);
  return d > 1e-9f ? 1.f / d : 0.f;
}

btVector3 GroundVelocity(const btRigidBody* ground, const btVector3& point) {
  return ground ? ground->getVelocityInLocalPoint(point - ground->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

// What gravity and the forces already applied add to a body's velocity in the coming step:
// friction holds against it, or a braked car would creep down a slope a step at a time.
btVector3 ComingPush(const btRigidBody* body, float dt) {
  if (!body || body->getInvMass() == 0) return btVector3(0, 0, 0);
  return (body->getGravity() + body->getTotalForce() * body->getInvMass()) * dt;
}

void PushGround(btRigidBody* ground, const btVector3& impulse, const btVector3& point) {
  if (ground) ground->applyImpulse(-impulse, point - ground->getCenterOfMassPosition());
}

}  // namespace

/// The world runs it at the start of each step, before Bullet integrates the bodies.
struct WheelAction final : btActionInterface {
  explicit WheelAction(VehicleWheels& w) : wheels(w) {}
  void updateAction(btCollisionWorld*, btScalar dt) override { Step(dt); }
  void debugDraw(btIDebugDraw*) override {}
  void Step(float dt);

  VehicleWheels& wheels;
  PhysicsWorld::Impl* world = nullptr;
  std::array<Contact, VehicleWheels::MaxWheels> contacts{};
  std::array<RaycastHit, 6> hits{};
};

VehicleWheels::VehicleWheels() : action_(std::make_unique<WheelAction>(*this)) {}

VehicleWheels::~VehicleWheels() { OnDisabled(); }

int VehicleWheels::AddWheel(const WheelSettings& s) {
  if (count_ >= MaxWheels) return -1;
  const float figures[] = {s.position.x, s.position.y,  s.position.z, s.radius,   s.suspensionTravel,
                           s.springStiffness, s.damping, s.peakGrip,   s.slideGrip, s.slipStart,
                           s.slipFull,   s.lockedLateralGrip};
  bool usable = s.radius > 0 && s.suspensionTravel >= 0 && s.springStiffness >= 0 && s.damping >= 0;
  for (float f : figures) usable = usable && std::isfinite(f);
  if (!usable) {
    Log::Error("VehicleWheels on " + object().name() + ": a wheel needs finite figures and a radius above 0");
    return -1;
  }
  Wheel& w = wheels_[count_];
  w = Wheel{};
  w.settings = s;
  w.length = s.suspensionTravel;
  return count_++;
}

void VehicleWheels::setSteerAngle(int i, float degrees) {
  if (std::isfinite(degrees)) wheels_[clampIndex(i)].steer = degrees;
}

void VehicleWheels::setDriveTorque(int i, float nm) {
  if (std::isfinite(nm)) wheels_[clampIndex(i)].drive = nm;
}

void VehicleWheels::setBrakeTorque(int i, float nm) {
  if (std::isfinite(nm)) wheels_[clampIndex(i)].brake = std::max(0.f, nm);
}

void VehicleWheels::setLocked(int i, bool locked) { wheels_[clampIndex(i)].locked = locked; }

int VehicleWheels::groundedCount() const {
  int n = 0;
  for (int i = 0; i < count_; ++i) n += wheels_[i].state.grounded ? 1 : 0;
  return n;
}

void VehicleWheels::OnEnabled() {
  if (action_->world) return;
  action_->world = &PhysicsWorld::Get().impl();
  action_->world->preStep.push_back(action_.get());
}

void VehicleWheels::OnDisabled() {
  if (!action_->world) return;
  std::erase(action_->world->preStep, action_.get());
  action_->world = nullptr;
  for (int i = 0; i < count_; ++i) wheels_[i].state = WheelState{};
}

void WheelAction::Step(float dt) {
  BodyProxy* proxy = world->NearestBody(wheels.object());
  // A sleeping body's wheels keep what they last found until it wakes.
  if (!proxy || &proxy->rb.object() != &wheels.object() || dt <= 0 || proxy->asleep()) return;
  btRigidBody& body = *proxy->body;
  bool dynamic = !proxy->rb.isKinematic() && body.getInvMass() > 0;
  // The object's frame: the body's frame less its centre-of-mass offset.
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  const btVector3 origin = body.getWorldTransform().getOrigin() - basis * proxy->com;
  const btVector3 up = basis.getColumn(1);
  const Vector3 down = FromBt(-up);
  const btVector3 centre = body.getCenterOfMassPosition();
  const int count = wheels.count_;

  // Suspension: one ray per wheel from its mount down the body's up axis.
  std::array<float, VehicleWheels::MaxWheels> spring{};
  for (int i = 0; i < count; ++i) {
    VehicleWheels::Wheel& w = wheels.wheels_[i];
    const WheelSettings& s = w.settings;
    Vector3 mount = FromBt(origin + basis * ToBt(s.position));
    float reach = s.suspensionTravel + s.radius;
    int n = world->queries.Ray(*world, mount, down, reach, {wheels.groundLayers, false, &body}, hits);
    const RaycastHit* ground = nullptr;
    BodyProxy* under = nullptr;
    for (int h = 0; h < n && !ground; ++h)
      if (hits[h].collider && (under = world->NearestBody(hits[h].collider->object())) != proxy) ground = &hits[h];
    WheelState& st = w.state;
    float spin = st.spin;
    st = WheelState{};
    st.spin = spin;
    Contact& c = contacts[i];
    c.ground = nullptr;
    if (!ground) {
      w.length = s.suspensionTravel;
      continue;
    }
    if (under && !under->rb.isKinematic() && under->body->getInvMass() > 0) c.ground = under->body.get();
    float length = std::clamp(ground->distance - s.radius, 0.f, s.suspensionTravel);
    float compressed = s.suspensionTravel - length;
    btVector3 point = ToBt(ground->point);
    float closing = -(body.getVelocityInLocalPoint(point - centre) - GroundVelocity(c.ground, point)).dot(up);
    spring[i] = s.springStiffness * compressed + s.damping * closing;
    w.length = length;
    st.grounded = true;
    st.compression = s.suspensionTravel > 0 ? compressed / s.suspensionTravel : 1.f;
    st.contactPoint = ground->point;
    st.contactNormal = ground->normal;
  }
  // Anti-roll: each axle's bar pushes the more compressed side up and the other down.
  for (int i = 0; i + 1 < count; i += 2) {
    VehicleWheels::Wheel &a = wheels.wheels_[i], &b = wheels.wheels_[i + 1];
    if (!a.state.grounded && !b.state.grounded) continue;
    float bar = wheels.antiRoll * (b.length - a.length);
    if (a.state.grounded) spring[i] += bar;
    if (b.state.grounded) spring[i + 1] -= bar;
  }

  // Tyres: suspension loads, then friction solved a few times over the wheels so that the
  // wheels share the body's momentum instead of each cancelling it whole.
  for (int i = 0; i < count; ++i) {
    VehicleWheels::Wheel& w = wheels.wheels_[i];
    WheelState& st = w.state;
    if (!st.grounded) continue;
    const WheelSettings& s = w.settings;
    Contact& c = contacts[i];
    float load = std::max(0.f, spring[i]);
    st.load = load;
    c.point = ToBt(st.contactPoint);
    if (dynamic && load > 0) {
      body.applyImpulse(up * (load * dt), c.point - centre);
      PushGround(c.ground, up * (load * dt), c.point);
    }
    btVector3 normal = ToBt(st.contactNormal);
    float steer = w.steer * Mathf::Deg2Rad;
    btVector3 heading = basis * btVector3(std::sin(steer), 0, std::cos(steer));
    btVector3 forward = heading - normal * heading.dot(normal);
    if (forward.length2() < 1e-8f) forward = heading;
    c.forward = forward.normalized();
    c.side = normal.cross(c.forward).normalized();
    c.lever = c.point + up * ((centre - c.point).dot(up) * wheels.rollInfluence);
    btVector3 v = body.getVelocityInLocalPoint(c.lever - centre) - GroundVelocity(c.ground, c.point);
    st.forwardSpeed = v.dot(c.forward);
    st.sideSpeed = v.dot(c.side);
    st.slipSpeed = w.locked ? std::sqrt(st.forwardSpeed * st.forwardSpeed + st.sideSpeed * st.sideSpeed)
                            : std::fabs(st.sideSpeed);
    float fall = s.slipFull > s.slipStart ? Clamp01((st.slipSpeed - s.slipStart) / (s.slipFull - s.slipStart))
                                          : (st.slipSpeed >= s.slipStart ? 1.f : 0.f);
    float grip = s.peakGrip + (s.slideGrip - s.peakGrip) * fall;
    c.limit = grip * load * dt;
    c.sideLimit = c.limit * (w.locked ? s.lockedLateralGrip : 1.f);
    float radius = std::max(s.radius, 0.01f);
    c.drive = w.locked ? 0.f : w.drive / radius * dt;
    c.brake = w.locked ? c.limit : (w.brake / radius + kRollingResistance * load) * dt;
    c.massForward = EffectiveMass(body, c.lever, c.ground, c.point, c.forward);
    c.massSide = EffectiveMass(body, c.lever, c.ground, c.point, c.side);
    c.forwardImpulse = c.sideImpulse = 0;
    st.sliding = fall > 0;
  }
  if (dynamic) {
    const btVector3 push = ComingPush(&body, dt);
    // The drive goes in first for all wheels alike, so the solving order tilts nothing.
    for (int i = 0; i < count; ++i) {
      Contact& c = contacts[i];
      if (!wheels.wheels_[i].state.grounded || c.drive == 0) continue;
      c.drive = std::clamp(c.drive, -c.limit, c.limit);
      c.forwardImpulse = c.drive;
      body.applyImpulse(c.forward * c.drive, c.lever - centre);
      PushGround(c.ground, c.forward * c.drive, c.point);
    }
    for (int it = 0; it < kFrictionIterations; ++it) {
      for (int i = 0; i < count; ++i) {
        if (!wheels.wheels_[i].state.grounded) continue;
        Contact& c = contacts[i];
        btVector3 rel = c.lever - centre;
        btVector3 v = body.getVelocityInLocalPoint(rel) + push - GroundVelocity(c.ground, c.point) -
                      ComingPush(c.ground, dt);
        // Braking holds the contact's rolling speed at zero; the drive pushes on top of it.
        float brake = std::clamp(c.forwardImpulse - v.dot(c.forward) * c.massForward - c.drive, -c.brake, c.brake);
        float forward = c.drive + brake;
        float side = c.sideImpulse - v.dot(c.side) * c.massSide;
        side = std::clamp(side, -c.sideLimit, c.sideLimit);
        float total = std::sqrt(forward * forward + side * side);
        if (total > c.limit && total > 0) {
          float k = c.limit / total;
          forward *= k;
          side *= k;
        }
        btVector3 impulse = c.forward * (forward - c.forwardImpulse) + c.side * (side - c.sideImpulse);
        body.applyImpulse(impulse, rel);
        PushGround(c.ground, impulse, c.point);
        c.forwardImpulse = forward;
        c.sideImpulse = side;
      }
    }
  }

  for (int i = 0; i < count; ++i) {
    VehicleWheels::Wheel& w = wheels.wheels_[i];
    const WheelSettings& s = w.settings;
    if (!w.locked && w.state.grounded) {
      float turn = w.state.forwardSpeed * dt / std::max(s.radius, 0.01f) * Mathf::Rad2Deg;
      w.state.spin = std::fmod(w.state.spin + turn, 360.f);
    }
    if (Transform* t = s.visual.get()) {
      t->setLocalPosition(s.position + Vector3{0, -w.length, 0});
      t->setLocalRotation(Quaternion::Euler(0, w.steer, 0) * Quaternion::Euler(w.state.spin, 0, 0));
    }
  }
}

}  // namespace engine
