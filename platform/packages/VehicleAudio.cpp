/*
 * Turns a vehicle's state into sound through three audio sources on its object. OnCreated finds
 * the car or motorbike controller and makes the sources; each frame drive() reduces either
 * controller to the same few values, which set the engine loop's pitch and volume, and the wheels'
 * slip sets the squeal. Collisions and doors share the third source as one-shots. The controllers
 * are looked up once, so one must already be on the object when this component is created.
 */
#include "platform/packages/VehicleAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/VehicleWheels.h"

namespace packages {

namespace {

using engine::AudioClip;
using engine::AudioTimbre;

// The clips are made on the first call and shared by every vehicle from then on. Any timbre
// without a case of its own gets the door clip.
const std::shared_ptr<const AudioClip>& Clip(AudioTimbre t) {
  static const std::shared_ptr<const AudioClip> engine = AudioClip::Create("engine", 1, AudioTimbre::Engine),
                                                squeal = AudioClip::Create("tyreSqueal", 1, AudioTimbre::TyreSqueal),
                                                crash = AudioClip::Create("crash", 0.9f, AudioTimbre::Crash),
                                                door = AudioClip::Create("door", 0.25f, AudioTimbre::Door);
  switch (t) {
    case AudioTimbre::Engine: return engine;
    case AudioTimbre::TyreSqueal: return squeal;
    case AudioTimbre::Crash: return crash;
    default: return door;
  }
}

// A motorbike has no gearbox model: its revs climb through each of these many gears of speed.
constexpr int kBikeGears = 5;
constexpr float kBikeIdleRpm = 1400, kBikeMaxRpm = 9000;

}  // namespace

// 1500 rpm gives 0.5 and 6000 gives 2; from 9000 up the pitch stays at 3.
float VehicleAudio::EnginePitch(float rpm) { return std::clamp(rpm / 3000.f, 0.f, 3.f); }

void VehicleAudio::OnCreated() {
  car_ = GetComponent<CarController>();
  bike_ = GetComponent<MotorbikeController>();
  // A null clip makes a source that does not loop, used for one-shots.
  auto source = [this](const std::shared_ptr<const AudioClip>& loop) {
    engine::AudioSource* s = object().AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->spatial = true;
    s->loop = loop != nullptr;
    s->setClip(loop);
    return s;
  };
  engine_ = source(Clip(AudioTimbre::Engine));
  squeal_ = source(Clip(AudioTimbre::TyreSqueal));
  // The squeal loop starts at once but silent, so OnFrame only has to move its volume and pitch.
  squeal_->setVolume(0);
  squeal_->Play();
  effects_ = source(nullptr);
}

// The car is asked first, then the motorbike. With neither, the default values read as a stopped
// engine.
VehicleAudio::Drive VehicleAudio::drive() const {
  if (const CarController* car = car_.get()) {
    const CarSettings& s = car->settings();
    const float revs = std::clamp((car->engineRpm() - s.idleRpm) / std::max(1.f, s.maxRpm - s.idleRpm), 0.f, 1.f);
    return {car->engineRunning && car->enabled(), car->engineRpm(), revs, PedalInput(car->throttleInput)};
  }
  if (const MotorbikeController* bike = bike_.get()) {
    const float share = std::clamp(bike->speed() / std::max(1.f, bike->settings().maxSpeed), 0.f, 1.f) * kBikeGears;
    // The whole part of share is the gear and the rest is the progress through it. Holding the
    // floor's input just under 5 keeps top speed at the end of the last gear (5 - 4 = 1) instead
    // of dropping to the start of a sixth.
    const float inGear = share - std::floor(std::min(share, kBikeGears - 0.001f));
    // Revs climb within a gear and start a little higher in each next one. At 75 of 150 km/h share
    // is 2.5, so revs are 0.125 + 0.375 = 0.5, or 5200 rpm.
    const float revs = std::clamp(0.25f * share / kBikeGears + 0.75f * inGear, 0.f, 1.f);
    return {bike->enabled(), kBikeIdleRpm + (kBikeMaxRpm - kBikeIdleRpm) * revs, revs, PedalInput(bike->throttleInput)};
  }
  return {};
}

engine::VehicleWheels* VehicleAudio::wheels() const {
  if (const CarController* car = car_.get()) return car->wheels();
  if (const MotorbikeController* bike = bike_.get()) return bike->wheels();
  return nullptr;
}

void VehicleAudio::OnFrame() {
  engine::AudioSource* e = engine_.get();
  engine::AudioSource* sq = squeal_.get();
  if (!e || !sq) return;
  const Drive d = drive();
  if (d.running != e->isPlaying()) d.running ? e->Play() : e->Stop();
  e->setPitch(EnginePitch(d.rpm));
  // Idling is quiet; throttle (the load) and revs make it louder.
  e->setVolume(0.3f + 0.45f * d.throttle + 0.25f * d.revs);

  // The worst sliding wheel: silent while every tyre grips, full once one slides outright.
  float slide = 0;
  if (engine::VehicleWheels* w = wheels())
    for (int i = 0; i < w->wheelCount(); ++i) {
      const engine::WheelState& st = w->state(i);
      if (!st.grounded) continue;
      const engine::WheelSettings& ws = w->settings(i);
      // The floor of 0.1 avoids dividing by zero when slipFull equals slipStart.
      const float span = std::max(0.1f, ws.slipFull - ws.slipStart);
      slide = std::max(slide, std::clamp((st.slipSpeed - ws.slipStart) / span, 0.f, 1.f));
    }
  sq->setVolume(slide);
  sq->setPitch(0.9f + 0.2f * slide);
}

// Loudness follows the greatest speed along a contact normal, so scraping along a wall counts for
// far less than driving into it. Without contact points the whole relative speed is used.
void VehicleAudio::OnCollisionEnter(const engine::Collision& c) {
  engine::AudioSource* fx = effects_.get();
  if (!fx) return;
  float impact = 0;
  for (const engine::ContactPoint& p : c.contacts)
    impact = std::max(impact, std::fabs(engine::Vector3::Dot(c.relativeVelocity, p.normal)));
  if (c.contacts.empty()) impact = c.relativeVelocity.magnitude();
  if (impact < crashThreshold) return;
  // With the defaults, a hit at 9 m/s gives (9 - 3) / 12 = 0.5, so a pitch of 0.95 and a volume of
  // 0.675.
  const float hard = std::clamp((impact - crashThreshold) / std::max(0.1f, crashFullSpeed - crashThreshold), 0.f, 1.f);
  fx->setPitch(1.1f - 0.3f * hard);
  fx->PlayOneShot(Clip(AudioTimbre::Crash), 0.35f + 0.65f * hard);
}

void VehicleAudio::PlayDoor(bool opening) {
  engine::AudioSource* fx = effects_.get();
  if (!fx) return;
  fx->setPitch(opening ? 1.4f : 0.8f);
  fx->PlayOneShot(Clip(AudioTimbre::Door), opening ? 0.5f : 0.9f);
}

}  // namespace packages
