#pragma once
// Stand-in for the vehicle physics package's car controller: an engine with a torque curve
// and an automatic gearbox driving the raycast wheels on the same object, with brakes, a
// handbrake that locks the rear wheels, speed-limited steering, fuel and a control flag.
//
// Inputs are plain fields. While the controller has control it overwrites them each physics
// step from the player's input (axes "Horizontal" and "Vertical", key Space); without control
// whatever code writes into them (parked brakes, an AI driver) applies as written.
//
// A parked car (no control, engine off, brake or handbrake held) that has stood still for half
// a second puts its body to sleep and stops stepping its wheels. It wakes when an input or the
// engine state changes, control is given, or the body wakes (a push, a hit, a move).
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/packages/DriverInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleWheels.h"

namespace packages {

struct CarBehavior;

/// Handling figures a behaviour preset scales.
struct CarHandling {
  /// Peak engine torque, newton-metres.
  float engineTorque = 320.f;
  /// Brake torque per wheel at full brake, newton-metres.
  float brakeTorque = 1500.f;
  /// Scale of every tyre's grip.
  float grip = 1.f;
  /// Steering lock at rest and at `steerSpeed`, degrees; at speed the lock narrows further to
  /// what the tyres hold in a turn, so full steering corners hard without sliding away.
  float maxSteerAngle = 35.f;
  float highSpeedSteerAngle = 8.f;
  /// km/h at which the lock has narrowed to highSpeedSteerAngle.
  float steerSpeed = 140.f;
  /// Rear lateral grip scale while the handbrake locks them (lower drifts more).
  float driftGrip = 0.35f;
};

/// One wheel as a builder places it.
struct CarWheel {
  /// Top of the suspension in the car object's frame.
  engine::Vector3 position;
  /// Front wheels steer; rear wheels take the handbrake.
  bool front = false;
  /// The visible wheel object, turned and spun by the wheels.
  engine::Ref<engine::Transform> visual;
};

/// Everything a builder sets before the car starts (Configure applies it).
struct CarSettings {
  float mass = 1300.f;
  /// Newtons of downforce per (km/h)^2, which keeps a fast car planted.
  float downforce = 0.02f;
  static constexpr int MaxWheels = engine::VehicleWheels::MaxWheels;
  std::array<CarWheel, MaxWheels> wheels{};
  int wheelCount = 0;
  float wheelRadius = 0.35f;
  float suspensionTravel = 0.25f;
  /// Newtons per metre per wheel; damping in newton-seconds per metre.
  float springStiffness = 30000.f;
  float damping = 3200.f;
  /// Anti-roll bar of each axle, newtons per metre of compression difference.
  float antiRoll = 9000.f;
  /// Front wheels driven, rear wheels driven (both for four-wheel drive).
  bool frontDrive = false;
  bool rearDrive = true;
  CarHandling handling{};
  /// Engine speed range and where the torque peaks, revolutions per minute.
  float idleRpm = 900.f;
  float peakRpm = 4200.f;
  float maxRpm = 6500.f;
  /// Forward gear ratios (gears 0..n-1), the reverse ratio and the final drive.
  std::array<float, 8> gearRatios{3.4f, 2.2f, 1.6f, 1.22f, 0.96f, 0.8f, 0.f, 0.f};
  int gearCount = 6;
  float reverseRatio = 3.2f;
  float finalDrive = 3.7f;
  /// The gearbox shifts up above this rpm and down below the lower one.
  float shiftUpRpm = 5600.f;
  float shiftDownRpm = 2400.f;
  /// Drag of the engine in gear off the throttle, as a share of its peak torque.
  float engineBraking = 0.12f;
  /// Seconds the drive is cut during a shift.
  float shiftTime = 0.2f;
  /// km/h the car cannot exceed under power.
  float maxSpeed = 200.f;
  /// Litres in a full tank, and litres per second at full throttle and full rpm.
  float fuelCapacity = 60.f;
  float fuelConsumption = 0.02f;

  /// Adds a wheel; false when the list is full.
  bool AddWheel(engine::Vector3 position, bool front, engine::Ref<engine::Transform> visual = nullptr);
};

class CarController : public engine::Component {
 public:
  CarController();
  ~CarController() override;

  /// Applies the settings: the body's mass and the wheels (adding the rigid body and the
  /// wheels when the object lacks them) and a full tank. Call again after changing `settings`.
  void Configure(const CarSettings& s);
  const CarSettings& settings() const { return settings_; }

  // Inputs, written by the player's input while the controller has control, else by code.
  float throttleInput = 0;   ///< 0..1
  float brakeInput = 0;      ///< 0..1; at rest without throttle or handbrake it drives backwards in gear -1
  float handbrakeInput = 0;  ///< 0..1; above 0.5 the rear wheels lock
  float steerInput = 0;      ///< -1 (left)..1 (right)
  /// Fuel feed 0..1 scaling the engine's torque; set to 0 when the tank runs dry.
  float fuelInput = 1;
  /// Writes the four driving inputs at once (the player's each step while it has control).
  void SetInput(const DriverInput& in);

  /// Gives or takes away control: raises onEnter or onExit and sends "ToggleCamera"
  /// (1 or 0) to the scene's cameras and the rigs above them when it changes.
  void SetCanControl(bool on);
  bool canControl() const { return canControl_; }
  engine::Event<> onEnter;
  engine::Event<> onExit;

  /// Engine state; a dead engine gives no torque. Code may set engineRunning directly.
  bool engineRunning = true;
  void StartEngine();
  void KillEngine();

  /// Current fuel in litres, and whether the throttle burns it.
  float fuelTank = 60.f;
  bool useFuelConsumption = true;
  /// Whether the car takes damage (read by the game's damage code).
  bool useDamage = true;
  /// km/h; the engine gives no more torque at or above it.
  float maxSpeed() const { return settings_.maxSpeed; }
  void setMaxSpeed(float kmh) { settings_.maxSpeed = kmh; }

  /// Speed in km/h (>= 0), and the speed along the car's forward (negative backwards).
  float speed() const { return speedKmh_ < 0 ? -speedKmh_ : speedKmh_; }
  float forwardSpeed() const { return speedKmh_; }
  /// Gear 0..n-1 forward, -1 reverse.
  int currentGear() const { return gear_; }
  float engineRpm() const { return rpm_; }
  /// Degrees the front wheels are turned now.
  float steerAngle() const { return steerAngle_; }

  engine::Rigidbody* rigidbody() const { return rb_.get(); }
  engine::VehicleWheels* wheels() const { return wheels_.get(); }
  /// Tilted more than 60 degrees from upright (on its side or roof).
  bool overturned() const;

  /// Uses the preset's handling (scaling the builder's figures); preset 0 until set.
  void ApplyBehavior(const CarBehavior& b);

  void OnCreated() override;
  void OnStarted() override;
  /// A disabled controller leaves the wheels rolling free: no drive, no brakes.
  void OnDisabled() override;
  void OnPhysicsStep() override;

 private:
  /// The inputs a parked car went to sleep with; any change wakes it.
  struct RestInputs {
    float throttle, brake, handbrake, steer, fuel;
    bool engine;
    bool operator==(const RestInputs&) const = default;
  };
  RestInputs restInputs() const;
  /// True while the car sleeps on its brakes; wakes it when something changed.
  bool resting();
  /// Counts still, parked steps and puts the body to sleep after enough of them.
  void watchRest();
  float engineTorque(float rpm) const;
  /// Degrees of full steering at `kmh`: the handling's lock, narrowed to what the tyres hold.
  float steerLock(float kmh) const;

  CarSettings settings_{};
  CarHandling handling_{};  // the settings' handling scaled by the behaviour
  const CarBehavior* behavior_ = nullptr;
  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<engine::VehicleWheels> wheels_;
  bool canControl_ = false;
  float speedKmh_ = 0;
  int gear_ = 0;
  float rpm_ = 0;
  float shiftTimer_ = 0;
  float steerAngle_ = 0;
  float wheelbase_ = 2.5f;  // metres between the axles, from the wheels' mounts
  float overturnedFor_ = 0;  // seconds lying overturned, for the scene manager's auto-reset
  int stillSteps_ = 0;       // physics steps parked and still
  RestInputs asleepWith_{};
};

}  // namespace packages
