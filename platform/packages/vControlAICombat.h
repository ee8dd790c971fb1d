#pragma once
// The package's combat AI: it closes in on its target along the navigation path and, once within
// its combat range with the target in sight, holds there and engages it (the melee AI strikes, the
// shooter aims and fires).
#include "platform/packages/vControlAI.h"

namespace packages {

/// `Base` is an AI controller (vControlAI).
template <class Base>
class vControlAICombat : public Base {
 public:
  /// Metres from the target within which the AI stops closing in and engages.
  float combatRange = 1.f;
  /// Magnitude of the chase (1 runs).
  float chaseMagnitude = 1.f;

  /// Engaging the target this step.
  bool inCombat() const { return inCombat_; }

 protected:
  void UpdateWithTarget(engine::Transform& target) override {
    const float d = engine::Vector3::Distance(target.position(), this->transform().position());
    inCombat_ = d <= combatRange && this->targetInSight();
    if (inCombat_) {
      this->Stop();
      Engage(target, d);
    } else {
      Disengage();
      this->MoveTo(target.position(), chaseMagnitude, std::min(combatRange, 1.f));
    }
  }
  /// Each step within range and in sight.
  virtual void Engage(engine::Transform& /*target*/, float /*distance*/) {}
  /// Each step the target is out of range or sight.
  virtual void Disengage() {}

 private:
  bool inCombat_ = false;
};

}  // namespace packages
