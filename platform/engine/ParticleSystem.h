#pragma once
// A particle effect, kept as emission state on scaled time (a frozen game freezes it):
// when it emits, how many particles are alive, and whether collisions are reported
// to OnParticleCollision hooks.
#include "platform/engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  /// Plays each time the component becomes enabled on an active object.
  bool playOnAwake = true;
  /// Emits until stopped; otherwise for `duration` seconds per Play.
  bool looping = true;
  /// Physics reports particle hits to the OnParticleCollision hooks of both objects.
  bool collisionEvents = false;

  /// Seconds of one emission cycle, 5 by default; kept at 0 or more.
  float duration() const { return duration_; }
  void setDuration(float s);
  /// Seconds a particle lives, 5 by default; kept at 0 or more.
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float s);
  /// Particles emitted per second, 10 by default; kept at 0 or more.
  float emissionRate() const { return emissionRate_; }
  void setEmissionRate(float perSecond);
  /// Cap on live particles, 1000 by default; kept at 0 or more.
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

  /// Starts emitting; does nothing while it already emits or on an inactive or disabled component.
  void Play();
  /// Stops emitting; live particles die out over their lifetime unless `clear` removes them now.
  void Stop(bool clear = false);
  /// Removes the live particles; emission goes on.
  void Clear();
  /// From Play until it stopped emitting and its last particle died.
  bool isPlaying() const;
  bool isEmitting() const;
  /// Live particles, from the current emission settings.
  int particleCount() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  double emittedSeconds(double now) const;

  float duration_ = 5;
  float startLifetime_ = 5;
  float emissionRate_ = 10;
  int maxParticles_ = 1000;
  bool played_ = false;
  double emitStart_ = 0;
  double emitEnd_ = 0;
  double clearedAt_ = 0;
};

}  // namespace engine
