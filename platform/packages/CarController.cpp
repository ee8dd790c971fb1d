/*
 * Drives a car by turning pedal and steering inputs into torques, brakes and steer angles on its
 * VehicleWheels. Configure copies the settings and sets up the body and wheels, then ApplyBehavior
 * derives the scaled handling that the physics step reads. Each step takes the player's input if
 * the player has control, skips a car asleep on unchanged inputs, picks the gear, works out engine
 * speed and torque, and shares them among the wheels. It ends by burning fuel and checking whether
 * a parked car may sleep.
 */
#include "platform/packages/CarController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarBehavior.h"
#include "platform/packages/VehicleAudio.h"
#include "platform/packages/VehicleSceneManager.h"

namespace packages {

using engine::Vector3;

namespace {

// 60 / (2 pi), turning radians per second into turns per minute.
constexpr float kRadPerSecToRpm = 9.5492966f;
constexpr float kReverseMaxSpeed = 35.f;  // km/h
constexpr float kRestSpeed = 1.f;         // km/h under which brake turns into reverse and back
// A parked car below these speeds for kSleepSteps steps (about half a second) goes to sleep.
constexpr float kStillSpeed = 0.05f;  // m/s
constexpr float kStillTurn = 0.05f;   // rad/s
constexpr int kSleepSteps = 15;
// Full steering asks the tyres for this share of their peak grip in a turn, and lets the
// front slip by the speed at which their grip starts to fall: more lock only slides.
constexpr float kGravity = 9.81f;
constexpr float kCorneringShare = 0.8f;

}  // namespace

// Returns false and changes nothing once the fixed array is full.
bool CarSettings::AddWheel(Vector3 position, bool front, engine::Ref<engine::Transform> visual) {
  if (wheelCount >= MaxWheels) return false;
  wheels[wheelCount++] = CarWheel{position, front, visual};
  return true;
}

CarController::CarController() = default;
CarController::~CarController() = default;

// Picks up parts that are already on the object; either may be missing until Configure adds it,
// and OnPhysicsStep does nothing until both exist.
void CarController::OnCreated() {
  rb_ = GetComponent<engine::Rigidbody>();
  wheels_ = GetComponent<engine::VehicleWheels>();
}

void CarController::OnStarted() {
  if (!GetComponent<VehicleAudio>()) object().AddComponent<VehicleAudio>();
  // A negative index means no scene-wide preset, and the car keeps the behaviour it has.
  if (VehicleSceneManager* m = VehicleSceneManager::Find(); m && m->behaviorIndex() >= 0)
    ApplyBehavior(CarBehaviorPreset(m->behaviorIndex()));
}

void CarController::OnDisabled() {
  // Free wheels may roll: the car must not sleep on brakes it no longer holds.
  stillSteps_ = 0;
  if (rb_) rb_->WakeUp();
  engine::VehicleWheels* w = wheels_.get();
  for (int i = 0; w && i < w->wheelCount(); ++i) {
    w->setDriveTorque(i, 0);
    w->setBrakeTorque(i, 0);
    w->setLocked(i, false);
  }
}

void CarController::Configure(const CarSettings& s) {
  settings_ = s;
  // At least one gear must remain, since the physics step indexes gearRatios with gear_.
  settings_.gearCount = std::clamp(s.gearCount, 1, static_cast<int>(s.gearRatios.size()));
  settings_.wheelCount = std::clamp(s.wheelCount, 0, CarSettings::MaxWheels);
  // Limits just the top end: reverse is stored as -1 and passes through.
  gear_ = std::min(gear_, settings_.gearCount - 1);
  engine::SceneObject& o = object();
  rb_ = o.GetComponent<engine::Rigidbody>();
  if (!rb_) rb_ = o.AddComponent<engine::Rigidbody>();
  rb_->setMass(settings_.mass);
  wheels_ = o.GetComponent<engine::VehicleWheels>();
  if (!wheels_) wheels_ = o.AddComponent<engine::VehicleWheels>();
  engine::VehicleWheels& w = *wheels_;
  // Wheels already there (a second Configure) are set again in place.
  for (int i = 0; i < settings_.wheelCount; ++i) {
    engine::WheelSettings ws;
    ws.position = settings_.wheels[i].position;
    ws.radius = settings_.wheelRadius;
    ws.suspensionTravel = settings_.suspensionTravel;
    ws.springStiffness = settings_.springStiffness;
    ws.damping = settings_.damping;
    ws.visual = settings_.wheels[i].visual;
    if (i < w.wheelCount())
      w.settings(i) = ws;
    else
      w.AddWheel(ws);
  }
  w.antiRoll = settings_.antiRoll;
  float front = 0, rear = 0;
  int fronts = 0;
  for (int i = 0; i < settings_.wheelCount; ++i) {
    const CarWheel& wheel = settings_.wheels[i];
    (wheel.front ? front : rear) += wheel.position.z;
    fronts += wheel.front ? 1 : 0;
  }
  const int rears = settings_.wheelCount - fronts;
  // The distance between the mean z of the front and of the rear wheels: fronts at 1.4 and rears
  // at -1.2 give 2.6. With one axle missing, the earlier value stays.
  if (fronts > 0 && rears > 0) wheelbase_ = std::fabs(front / fronts - rear / rears);
  // Configuring again also refills the tank.
  fuelTank = settings_.fuelCapacity;
  // Has to come after the wheels are set up, because the fresh WheelSettings carry unscaled grip.
  // A preset chosen earlier is kept.
  ApplyBehavior(behavior_ ? *behavior_ : CarBehaviorPreset(0));
}

// Scales from settings_.handling and from default tyre values, not from the last result, so
// applying a preset twice does not compound: a torque factor of 1.3 stays 1.3. Drift grip is
// replaced rather than scaled. The address of `b` is kept for the next Configure, so `b` must
// outlive the car.
void CarController::ApplyBehavior(const CarBehavior& b) {
  behavior_ = &b;
  const CarHandling& h = settings_.handling;
  handling_ = h;
  handling_.engineTorque = h.engineTorque * b.torque;
  handling_.brakeTorque = h.brakeTorque * b.brakes;
  handling_.grip = h.grip * b.grip;
  handling_.maxSteerAngle = h.maxSteerAngle * b.steering;
  handling_.highSpeedSteerAngle = h.highSpeedSteerAngle * b.steering;
  handling_.driftGrip = b.driftGrip;
  if (!wheels_) return;
  const engine::WheelSettings tyre;  // the wheels' own peak and sliding grip
  for (int i = 0; i < wheels_->wheelCount() && i < settings_.wheelCount; ++i) {
    engine::WheelSettings& ws = wheels_->settings(i);
    ws.peakGrip = tyre.peakGrip * handling_.grip;
    ws.slideGrip = tyre.slideGrip * handling_.grip;
    ws.lockedLateralGrip = handling_.driftGrip;
  }
}

// Returns early without a change, so the events and camera messages go out once per handover.
// Losing control clears the inputs first, so listeners find the pedals released and the last
// player input does not linger.
void CarController::SetCanControl(bool on) {
  if (on == canControl_) return;
  canControl_ = on;
  if (!on) throttleInput = brakeInput = handbrakeInput = steerInput = 0;
  (on ? onEnter : onExit).Invoke();
  if (!engine::Engine::Exists()) return;
  // Each camera's object and the rig above it hear it once, however many cameras share a rig.
  std::vector<engine::SceneObject*> told;
  for (engine::Camera* cam : engine::Engine::Get().FindObjectsOfType<engine::Camera>())
    for (engine::Transform* t = &cam->transform(); t; t = t->parent()) {
      engine::SceneObject* o = &t->object();
      if (std::find(told.begin(), told.end(), o) != told.end()) continue;
      told.push_back(o);
      o->SendMessage("ToggleCamera", engine::MessageArg{on ? 1 : 0});
    }
}

void CarController::StartEngine() {
  if (useFuelConsumption && fuelTank <= 0) return;
  engineRunning = true;
}

void CarController::KillEngine() { engineRunning = false; }

// The y of the up vector is the cosine of the tilt, so 0.5 means leaning more than 60 degrees.
bool CarController::overturned() const { return transform().up().y < 0.5f; }

void CarController::SetInput(const DriverInput& in) {
  throttleInput = in.throttle;
  brakeInput = in.brake;
  handbrakeInput = in.handbrake;
  steerInput = in.steer;
}

// Uses the same PedalInput and SteerInput filters as the physics step, so resting() compares what
// the car would act on rather than raw values.
CarController::RestInputs CarController::restInputs() const {
  return {PedalInput(throttleInput), PedalInput(brakeInput), PedalInput(handbrakeInput), SteerInput(steerInput),
          PedalInput(fuelInput),     engineRunning};
}

// True when the step can be skipped: the body sleeps, the player is not in control and the inputs
// equal those it fell asleep with. Any other sleeping car is woken here, so a pressed pedal or a
// started engine takes effect in the same step. Needs rb_ to be set.
bool CarController::resting() {
  if (!rb_->IsSleeping()) return false;
  if (!canControl_ && restInputs() == asleepWith_) return true;
  rb_->WakeUp();
  return false;
}

// Counts consecutive still steps and puts the body to sleep at kSleepSteps; one step of movement,
// or a wheel off the ground, starts the count over. A car with no brake held does not qualify, as
// it could still roll. The inputs are saved for resting() to compare.
void CarController::watchRest() {
  const RestInputs in = restInputs();
  const bool parked = !canControl_ && !in.engine && in.throttle == 0 && (in.brake > 0.5f || in.handbrake > 0.5f);
  const engine::VehicleWheels& w = *wheels_;
  const bool still = parked && w.wheelCount() > 0 && w.groundedCount() == w.wheelCount() &&
                     rb_->velocity().magnitude() < kStillSpeed && rb_->angularVelocity().magnitude() < kStillTurn;
  stillSteps_ = still ? stillSteps_ + 1 : 0;
  if (stillSteps_ < kSleepSteps) return;
  stillSteps_ = 0;
  asleepWith_ = in;
  rb_->Sleep();
}

// Takes the smaller of two limits in degrees. The first slides from the low-speed to the
// high-speed lock: 35 and 10 with a steerSpeed of 100 give 22.5 at 50 km/h. The second is the
// angle the tyres can use at that speed.
float CarController::steerLock(float kmh) const {
  const float linear = handling_.maxSteerAngle + (handling_.highSpeedSteerAngle - handling_.maxSteerAngle) *
                                                     std::clamp(kmh / std::max(1.f, handling_.steerSpeed), 0.f, 1.f);
  // The floor of 1 m/s keeps the divisions below finite.
  const float v = std::max(kmh * engine::Mathf::Kmh2Ms, 1.f);
  const float turn = kCorneringShare * engine::WheelSettings{}.peakGrip * handling_.grip * kGravity;
  const float slip = engine::WheelSettings{}.slipStart;
  // A turn at sideways acceleration a has radius v * v / a, so the wheels need atan(a * wheelbase
  // / (v * v)), plus the slip angle. With a = 8, a wheelbase of 2.6 and 20 m/s, the first part is
  // about 3 degrees.
  const float grip = (std::atan(turn * wheelbase_ / (v * v)) + std::atan(slip / v)) * engine::Mathf::Rad2Deg;
  return std::min(linear, grip);
}

float CarController::engineTorque(float rpm) const {
  const CarSettings& s = settings_;
  // The caller clamps rpm to maxRpm, so reaching the limiter lands here and cuts the drive.
  if (rpm >= s.maxRpm) return 0;
  // Rises from 60% at idle to the peak, then falls to 70% at the limiter.
  float shape = rpm <= s.peakRpm
                    ? 0.6f + 0.4f * std::clamp((rpm - s.idleRpm) / std::max(1.f, s.peakRpm - s.idleRpm), 0.f, 1.f)
                    : 1.f - 0.3f * std::clamp((rpm - s.peakRpm) / std::max(1.f, s.maxRpm - s.peakRpm), 0.f, 1.f);
  // With idle 1000, peak 4000 and limit 6000, the shape is 0.8 at 2500 rpm and 0.85 at 5000.
  return handling_.engineTorque * shape;
}

void CarController::OnPhysicsStep() {
  if (!rb_ || !wheels_) return;
  // Comes before the rest check, so a sleeping car is still watched.
  if (VehicleSceneManager* m = VehicleSceneManager::Find()) m->WatchOverturned(*this, overturnedFor_);
  float dt = engine::Time::fixedDeltaTime();
  // Overwrites whatever other code put in the inputs while the player has control.
  if (canControl_) SetInput(DriverInput::Player());
  if (resting()) {
    speedKmh_ = 0;
    return;
  }
  float throttle = PedalInput(throttleInput), brake = PedalInput(brakeInput), handbrake = PedalInput(handbrakeInput);
  float steer = SteerInput(steerInput);
  float fuel = PedalInput(fuelInput);
  const CarSettings& s = settings_;

  // Signed: negative when rolling backwards, which the gear choice below depends on.
  speedKmh_ = Vector3::Dot(rb_->velocity(), transform().forward()) * engine::Mathf::Ms2Kmh;
  float kmh = speed();
  bool handbraked = handbrake > 0.5f;

  // Brake held at rest turns into reverse; throttle at rest turns back into forward. A dead
  // engine drives nowhere, so its brake stays a brake.
  if (gear_ >= 0 && engineRunning && brake > 0.1f && throttle < 0.05f && !handbraked && speedKmh_ < kRestSpeed)
    gear_ = -1;
  if (gear_ < 0 && throttle > 0.1f && speedKmh_ > -kRestSpeed) gear_ = 0;
  const bool inReverse = gear_ < 0;
  // In reverse the pedals swap: the brake drives and the throttle slows. If the engine dies there,
  // gear_ stays at -1 but the pedals take back their plain meaning.
  const bool reversing = inReverse && engineRunning;
  float drivePedal = reversing ? brake : throttle;
  float brakePedal = reversing ? throttle : brake;

  float radius = std::max(s.wheelRadius, 0.05f);
  // At 36 km/h on wheels of radius 0.35 this is about 273 rpm. The sign is dropped, so reversing
  // also gives a positive engine speed.
  float wheelRpm = std::fabs(speedKmh_ * engine::Mathf::Kmh2Ms) / radius * kRadPerSecToRpm;
  if (shiftTimer_ > 0) shiftTimer_ -= dt;
  // The timer spaces out shifts. A downshift also needs the lower gear to stay under 90% of the
  // upshift speed, below 5400 for a shiftUpRpm of 6000; otherwise the gears could flip back and
  // forth.
  if (!inReverse && shiftTimer_ <= 0) {
    float upRpm = wheelRpm * s.gearRatios[gear_] * s.finalDrive;
    if (upRpm > s.shiftUpRpm && gear_ + 1 < s.gearCount) {
      ++gear_;
      shiftTimer_ = s.shiftTime;
    } else if (upRpm < s.shiftDownRpm && gear_ > 0 &&
               wheelRpm * s.gearRatios[gear_ - 1] * s.finalDrive < s.shiftUpRpm * 0.9f) {
      --gear_;
      shiftTimer_ = s.shiftTime;
    }
  }
  float ratio = (inReverse ? s.reverseRatio : s.gearRatios[gear_]) * s.finalDrive;
  rpm_ = engineRunning ? std::clamp(wheelRpm * ratio, s.idleRpm, s.maxRpm) : 0.f;

  float limit = inReverse ? kReverseMaxSpeed : s.maxSpeed;
  float wheelTorque = 0;
  if (engineRunning && shiftTimer_ <= 0 && kmh < limit)
    wheelTorque = engineTorque(rpm_) * drivePedal * fuel * ratio * (inReverse ? -1.f : 1.f);
  // Applies whenever nothing drives the wheels: pedal up, in mid-shift, over the speed limit or
  // with a dead engine. It is added to the brake torque below, so it slows the car in either
  // direction.
  float engineDrag = wheelTorque == 0 ? handling_.engineTorque * s.engineBraking * ratio : 0.f;

  int driven = 0;
  // Counts the driven wheels so that the torque is split evenly: 300 over two wheels is 150 each.
  for (int i = 0; i < s.wheelCount; ++i) driven += (s.wheels[i].front ? s.frontDrive : s.rearDrive) ? 1 : 0;
  steerAngle_ = steer * steerLock(kmh);
  engine::VehicleWheels& w = *wheels_;
  for (int i = 0; i < s.wheelCount && i < w.wheelCount(); ++i) {
    bool front = s.wheels[i].front;
    bool drives = front ? s.frontDrive : s.rearDrive;
    w.setSteerAngle(i, front ? steerAngle_ : 0.f);
    w.setDriveTorque(i, drives && driven > 0 ? wheelTorque / driven : 0.f);
    w.setBrakeTorque(i, handling_.brakeTorque * brakePedal + (drives && driven > 0 ? engineDrag / driven : 0.f));
    // The handbrake locks the rear wheels and leaves the front ones free to steer.
    w.setLocked(i, !front && handbraked);
  }
  // Pushes along the car's own down axis and grows with the square of speed, so twice the speed
  // gives four times the force.
  if (s.downforce > 0) rb_->AddForce(transform().up() * (-s.downforce * kmh * kmh));

  if (useFuelConsumption && engineRunning) {
    // The 0.05 floor keeps a running engine burning fuel with the pedal up.
    fuelTank -= s.fuelConsumption * std::max(drivePedal * fuel, 0.05f) * (rpm_ / std::max(1.f, s.maxRpm)) * dt;
    if (fuelTank <= 0) {
      fuelTank = 0;
      fuelInput = 0;
      KillEngine();
    }
  }
  // Last, so an engine that ran dry in this step already counts as off.
  watchRest();
}

}  // namespace packages
