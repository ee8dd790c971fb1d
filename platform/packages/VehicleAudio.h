#pragma once
// How a car or a motorbike sounds: an engine loop whose note follows the revs and grows louder
// under throttle, a tyre squeal as loud as the wheels slide, crashes as hard as the hits, and
// its doors. Its sources sit on the vehicle's object and fade with distance; the controllers
// add it to themselves when they start.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace engine {
struct Collision;
class VehicleWheels;
}  // namespace engine

namespace packages {

class CarController;
class MotorbikeController;

class VehicleAudio : public engine::Component {
 public:
  /// Hits slower than this (m/s along the contact) make no crash; at `crashFullSpeed` one is full.
  float crashThreshold = 3.f;
  float crashFullSpeed = 15.f;

  /// The engine loop's pitch at `rpm`: rpm / 3000, which makes the synthesised note a
  /// four-cylinder's firing note.
  static float EnginePitch(float rpm);

  engine::AudioSource* engineSource() const { return engine_.get(); }
  engine::AudioSource* squealSource() const { return squeal_.get(); }
  /// One-shots: crashes and doors.
  engine::AudioSource* effectsSource() const { return effects_.get(); }

  /// A door opening (a click) or shutting (a thump).
  void PlayDoor(bool opening);

  void OnCreated() override;
  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& c) override;

 private:
  struct Drive {
    bool running = false;
    float rpm = 0;
    /// 0 at idle .. 1 at the limiter.
    float revs = 0;
    float throttle = 0;
  };
  Drive drive() const;
  engine::VehicleWheels* wheels() const;

  engine::Ref<CarController> car_;
  engine::Ref<MotorbikeController> bike_;
  engine::Ref<engine::AudioSource> engine_, squeal_, effects_;
};

}  // namespace packages
