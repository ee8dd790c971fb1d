/*
 * Models an effect without storing particles. Setters, Play, Stop and Clear only record settings
 * and timestamps, and the queries derive emission and the live count from those and the current
 * time. A changed rate or lifetime therefore alters the count at once, even for particles already
 * emitted.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

namespace engine {
namespace {
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.f; }
}  // namespace

void ParticleSystem::setDuration(float s) { duration_ = NonNegative(s); }
void ParticleSystem::setStartLifetime(float s) { startLifetime_ = NonNegative(s); }
void ParticleSystem::setEmissionRate(float perSecond) { emissionRate_ = NonNegative(perSecond); }

void ParticleSystem::Play() {
  if (!isActiveAndEnabled() || isEmitting()) return;
  double now = Time::time();
  played_ = true;
  emitStart_ = now;
  // The end is fixed here, so changing looping or the duration later does not affect a run already
  // started.
  emitEnd_ = looping ? std::numeric_limits<double>::infinity() : now + duration_;
  clearedAt_ = now;
}

void ParticleSystem::Stop(bool clear) {
  if (!played_) return;
  double now = Time::time();
  // Taking the minimum keeps an end already passed, so a late Stop cannot lengthen the window.
  emitEnd_ = std::min(emitEnd_, now);
  if (clear) clearedAt_ = now;
}

void ParticleSystem::Clear() { clearedAt_ = Time::time(); }

bool ParticleSystem::isEmitting() const { return played_ && Time::time() < emitEnd_; }

bool ParticleSystem::isPlaying() const { return isEmitting() || particleCount() > 0; }

// Seconds of emission whose particles are still alive: the part of the emission window
// after the last clear and within one lifetime of now.
double ParticleSystem::emittedSeconds(double now) const {
  if (!played_) return 0;
  // Started at 0 with lifetime 5, at time 8 this gives 3, so the window is 5 seconds, or 50
  // particles at rate 10.
  double from = std::max({emitStart_, clearedAt_, now - static_cast<double>(startLifetime_)});
  double to = std::min(emitEnd_, now);
  return std::max(0.0, to - from);
}

int ParticleSystem::particleCount() const {
  double n = std::floor(emittedSeconds(Time::time()) * static_cast<double>(emissionRate_));
  return static_cast<int>(std::min(n, static_cast<double>(maxParticles_)));
}

void ParticleSystem::OnEnabled() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisabled() { Stop(true); }

}  // namespace engine
