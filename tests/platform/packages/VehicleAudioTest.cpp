/*
 * Drives cars over flat ground and checks the sound that results: pitch and volume of the engine
 * loop, volume of the tyre squeal, and crash clips played on impact. Cars get 30 steps to settle
 * before anything is measured. Engine and squeal are read from their own sources, sampled while
 * the car runs because gear shifts and slides pass quickly. Crashes are read afterwards from the
 * mixer's play records, matched by source name and clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/packages/VehicleAudio.h"
#include "tests/platform/packages/CarFixture.h"

namespace packages::test {
namespace {

class VehicleAudioTest : public CarTest {
 protected:
  void SetUp() override { Ground(); }
  // Steps the scene before the lookup, so controls set earlier would already act during the
  // settling.
  VehicleAudio& AudioOf(CarController& car) {
    Steps(30);  // started and settled on its springs
    VehicleAudio* a = car.GetComponent<VehicleAudio>();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
};

TEST_F(VehicleAudioTest, EngineNoteRisesWithTheRevsAndGrowsLouderUnderThrottle) {
  CarController& car = Car("car", {0, 0, 0});
  VehicleAudio& audio = AudioOf(car);
  engine::AudioSource& e = *audio.engineSource();
  ASSERT_TRUE(e.isPlaying());
  const float idleVolume = e.volume();
  struct Sample {
    float rpm, pitch;
  };
  // The idle reading goes in first, so front() is the baseline for the pitch comparison after the
  // run.
  std::vector<Sample> samples{{car.engineRpm(), e.pitch()}};
  car.throttleInput = 1;
  StepUntil(
      [&] {
        samples.push_back({car.engineRpm(), e.pitch()});
        return car.speed() > 130;  // up through the gears, the revs falling at each shift
      },
      20);
  EXPECT_GT(e.volume(), idleVolume);
  int shifts = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample &a = samples[i - 1], &b = samples[i];
    // Only a fall of more than 200 rpm between two samples counts as a shift: 6000 to 5700 does,
    // 6000 to 5900 does not.
    shifts += b.rpm < a.rpm - 200 ? 1 : 0;
    // Samples within 1 rpm of each other are passed over, as a strict pitch comparison there would
    // hang on rounding.
    if (b.rpm > a.rpm + 1) EXPECT_GT(b.pitch, a.pitch) << "at " << b.rpm << " rpm";
    if (b.rpm < a.rpm - 1) EXPECT_LT(b.pitch, a.pitch) << "at " << b.rpm << " rpm";
  }
  EXPECT_GE(shifts, 2);
  EXPECT_GT(samples.back().pitch, 1.5f * samples.front().pitch);

  // The mixer hears the loop at the source's live pitch; a dead engine falls silent.
  std::vector<engine::AudioVoice> voices;
  mixer.LiveVoices(voices);
  ASSERT_FALSE(voices.empty());
  EXPECT_EQ(voices.front().source, e.id());
  EXPECT_FLOAT_EQ(voices.front().pitch, e.pitch());
  car.KillEngine();
  Steps(1);
  EXPECT_FALSE(e.isPlaying());
}

TEST_F(VehicleAudioTest, TyresSquealOnlyAsTheySlide) {
  CarController& car = Car("car", {0, 0, 0});
  VehicleAudio& audio = AudioOf(car);
  const engine::AudioSource& squeal = *audio.squealSource();
  float loudest = 0;
  car.throttleInput = 1;
  StepUntil(
      [&] {
        loudest = std::max(loudest, squeal.volume());
        return car.speed() > 70;
      },
      20);
  EXPECT_EQ(loudest, 0) << "gripping in a straight line";
  car.throttleInput = 0;
  car.handbrakeInput = 1;
  car.steerInput = 1;
  float slip = 0;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    // The worst wheel at any moment of the slide is kept, because a single reading at the end
    // could miss the peak.
    for (int w = 0; w < car.wheels()->wheelCount(); ++w) slip = std::max(slip, car.wheels()->state(w).slipSpeed);
    loudest = std::max(loudest, squeal.volume());
  }
  EXPECT_GT(slip, 4.f);
  EXPECT_GT(loudest, 0.5f) << "sliding on the handbrake";
  car.steerInput = 0;
  car.brakeInput = 1;
  StepUntil([&] { return car.speed() < 0.1f; }, 20);
  Steps(5);
  EXPECT_EQ(squeal.volume(), 0);
}

TEST_F(VehicleAudioTest, CrashesOnlyFromHitsAboveTheThresholdAndAsHardAsTheHit) {
  struct Case {
    const char* name;
    float speed;  // m/s into a wall
  } cases[] = {{"nudge", 1.5f}, {"bump", 6}, {"smash", 14}};
  std::vector<CarController*> cars;
  float x = 0;
  for (const Case& c : cases) {
    cars.push_back(&Car(c.name, {x, 0, 0}));
    // The centre lies at z = 2.9, so the near face of the 1 m deep wall is at 2.4.
    Box(std::string(c.name) + " wall", {x, 1, 2.1f + 0.3f + 0.5f}, {4, 2, 1});
    x += 10;
  }
  Steps(30);
  for (size_t i = 0; i < cars.size(); ++i) {
    CarController* car = cars[i];
    const Case& c = cases[i];
    car->setEnabled(false);  // rolls free into the wall
    car->rigidbody()->setVelocity({0, 0, c.speed});
  }
  // Cleared between settling and impact, so that the volumes read below belong to the hits.
  mixer.Clear();
  Steps(40);
  // Gives the loudest crash of one car, or 0 if it played none, which is how the nudge shows as
  // silent.
  auto crash = [&](const char* name) {
    float volume = 0;
    for (const engine::AudioPlayRecord& r : mixer.records())
      if (r.source == name && r.clip == "crash") volume = std::max(volume, r.volume);
    return volume;
  };
  EXPECT_EQ(crash("nudge"), 0);
  EXPECT_GT(crash("bump"), 0);
  EXPECT_GT(crash("smash"), crash("bump"));
}

}  // namespace
}  // namespace packages::test
