#pragma once
// The package's AI controller over the AI motor: it looks for targets by layer, tag, range and
// line of sight, walks to places on the navigation agent's path (or straight when the agent is
// off), wanders about its starting place when it has nothing to do, and stops while dead or
// ragdolled. Combat controllers take over once a target is known.
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/vAIHeadtrack.h"
#include "platform/packages/vAISenses.h"
#include "platform/packages/vHealthController.h"
#include "platform/physics/NavigationAgent.h"

namespace packages {

/// `Base` is an AI motor (vAIMotor).
template <class Base>
class vControlAI : public Base {
 public:
  /// Layers, tags, obstacles and range of the target search.
  vAISenses detection;
  /// Seconds between two searches.
  float detectionFrequency = 0.25f;
  /// Walks the navigation agent's path when on, straight lines when off.
  bool useNavMeshAgent = true;
  engine::Ref<engine::NavigationAgent> navMeshAgent;
  /// Metres a destination may move before the path is planned again.
  float repathDistance = 1.f;
  /// Wanders within this radius (metres) of where it started, resting `wanderWait` seconds at each spot; 0 stands.
  float wanderRadius = 0.f;
  float wanderWait = 3.f;
  /// The target the AI pursues (empty without one); set by the search or by a script.
  engine::Ref<engine::Transform> currentTarget;

  /// Turns the navigation agent on or off.
  void SetUseNavMeshAgent(bool enable) {
    useNavMeshAgent = enable;
    if (engine::NavigationAgent* a = navMeshAgent.get()) {
      a->ResetPath();
      a->setEnabled(enable);
    }
  }

  /// Moves towards `destination` at `magnitude` (0.5 walks, 1 runs); true (and still) once within `stopDistance`.
  bool MoveTo(engine::Vector3 destination, float magnitude, float stopDistance) {
    const engine::Vector3 at = this->transform().position();
    const engine::Vector3 flat{destination.x - at.x, 0, destination.z - at.z};
    if (flat.magnitude() <= stopDistance) {
      this->Stop();
      return true;
    }
    engine::NavigationAgent* agent = navMeshAgent.get();
    if (!useNavMeshAgent || !agent || !agent->isActiveAndEnabled()) {
      this->SetMoveInput(flat, magnitude);
      return false;
    }
    agent->stoppingDistance = stopDistance;
    // A goal that cannot be reached is tried again every half second, not every step.
    const double now = engine::Time::time();
    const bool moved = engine::Vector3::Distance(agent->destination(), destination) > repathDistance;
    if (moved || (!agent->hasPath() && now >= nextPlan_)) {
      nextPlan_ = now + 0.5;
      agent->SetDestination(destination);
    }
    if (!agent->hasPath()) {
      this->Stop();
      return false;
    }
    agent->Advance(at);
    this->SetMoveInput(agent->desiredVelocity(), magnitude);
    return false;
  }

  void OnStarted() override {
    Base::OnStarted();
    if (!navMeshAgent) navMeshAgent = this->template GetComponent<engine::NavigationAgent>();
    if (engine::NavigationAgent* a = navMeshAgent.get()) {
      a->updatePosition = false;
      a->setEnabled(useNavMeshAgent);
    }
    headtrack_ = this->template GetComponent<vAIHeadtrack>();
    home_ = this->transform().position();
  }

  void UpdateAI() override {
    if (this->isDead() || this->isRagdolled()) {
      currentTarget = nullptr;
      this->isStrafing = false;
      this->Stop();
    } else {
      Sense();
      if (engine::Transform* t = currentTarget.get())
        UpdateWithTarget(*t);
      else
        Wander();
    }
    if (vAIHeadtrack* h = headtrack_.get()) h->lookTarget = currentTarget;
    Base::UpdateAI();
  }

 protected:
  /// Whether a seen target becomes the current one.
  virtual bool AcceptTarget(const engine::Transform& /*target*/) { return true; }
  /// The step with a target: the plain controller stands and turns to it.
  virtual void UpdateWithTarget(engine::Transform& target) {
    this->Stop();
    this->RotateToDirection(target.position() - this->transform().position(), false);
  }

  void Sense() {
    if (engine::Transform* t = currentTarget.get()) {
      const vHealthController* h = t->object().template GetComponent<vHealthController>();
      if ((h && h->isDead()) || !t->object().activeInHierarchy()) currentTarget = nullptr;
    }
    const double now = engine::Time::time();
    if (now < nextSearch_) return;
    nextSearch_ = now + detectionFrequency;
    if (const engine::Transform* t = currentTarget.get()) {
      targetInSight_ = detection.CanSee(this->transform(), *t);
      return;
    }
    engine::Transform* seen = detection.FindTarget(this->transform());
    if (seen && AcceptTarget(*seen)) {
      currentTarget = seen;
      targetInSight_ = true;
    }
  }
  /// The current target was in sight at the last search (searches run every detectionFrequency seconds).
  bool targetInSight() const { return targetInSight_; }

 private:
  void Wander() {
    if (wanderRadius <= 0) {
      this->Stop();
      return;
    }
    const double now = engine::Time::time();
    if (now < restUntil_) return;
    if (!hasSpot_) {
      const engine::Vector2 p = engine::Random::insideUnitCircle();
      spot_ = home_ + engine::Vector3{p.x, 0, p.y} * wanderRadius;
      hasSpot_ = true;
    }
    const engine::NavigationAgent* agent = navMeshAgent.get();
    const bool unreachable = agent && agent->pathStatus() == engine::NavigationPathStatus::NoPath;
    if (MoveTo(spot_, 0.5f, 0.5f) || unreachable) {
      hasSpot_ = false;
      restUntil_ = now + wanderWait;
    }
  }

  engine::Ref<vAIHeadtrack> headtrack_;
  engine::Vector3 home_, spot_;
  bool hasSpot_ = false, targetInSight_ = false;
  double restUntil_ = 0, nextSearch_ = 0, nextPlan_ = 0;
};

}  // namespace packages
