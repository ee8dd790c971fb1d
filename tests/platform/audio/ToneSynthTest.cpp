#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/ToneSynth.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

std::vector<float> Mix(ToneSynth& synth, double seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  // In device-sized blocks, as the device asks for them.
  for (size_t at = 0; at < out.size(); at += 1024)
    synth.Mix(out.data() + at, static_cast<int>(std::min<size_t>(1024, out.size() - at)));
  return out;
}

// Rising crossings of zero, with a margin so noise on the wave does not count twice.
double Frequency(const std::vector<float>& s) {
  int rises = 0;
  bool low = false;
  for (float v : s) {
    if (v < -0.02f) low = true;
    if (low && v > 0.02f) {
      ++rises;
      low = false;
    }
  }
  return rises * static_cast<double>(kRate) / static_cast<double>(s.size());
}

float LargestStep(const std::vector<float>& s, float& last) {
  float step = 0;
  for (float v : s) {
    step = std::max(step, std::fabs(v - last));
    last = v;
  }
  return step;
}

AudioVoice Voice(AudioTimbre t, float pitch, float volume = 1, uint64_t source = 7) {
  return {source, t, volume, pitch};
}

TEST(ToneSynthTest, AVoiceFrequencyFollowsItsSourcesPitch) {
  for (AudioTimbre t : {AudioTimbre::Engine, AudioTimbre::TyreSqueal}) {
    ToneSynth synth(kRate);
    for (float pitch : {0.3f, 1.f, 2.2f, 0.6f}) {
      const AudioVoice v[] = {Voice(t, pitch)};
      synth.SetVoices(v);
      Mix(synth, 0.3);  // the glide to the new pitch
      const double want = ToneSynth::Fundamental(t, pitch);
      EXPECT_NEAR(Frequency(Mix(synth, 1.0)), want, std::max(want * 0.03, 1.5)) << static_cast<int>(t) << " at pitch " << pitch;
    }
  }
  EXPECT_GT(ToneSynth::Fundamental(AudioTimbre::Engine, 2), ToneSynth::Fundamental(AudioTimbre::Engine, 1));
}

TEST(ToneSynthTest, PitchAndVolumeChangesAndEndsNeverStepTheWave) {
  // The engine's steepest rise at pitch 3 moves a sample by under 0.09; a volume that jumped
  // or a voice cut off mid-wave would move one by several tenths.
  constexpr float kBound = 0.1f;
  struct Change {
    float pitch, volume;
    bool listed;
  } changes[] = {{0.3f, 1, true}, {3, 1, true}, {0.3f, 1, true}, {2, 0.1f, true},
                 {2, 1, true},    {1.5f, 0, true}, {1.5f, 1, true}, {1, 1, false}};
  ToneSynth synth(kRate);
  float last = 0;
  for (const Change& c : changes) {
    const AudioVoice v[] = {Voice(AudioTimbre::Engine, c.pitch, c.volume)};
    synth.SetVoices(c.listed ? std::span<const AudioVoice>(v) : std::span<const AudioVoice>());
    // An odd length, so the changes land at different points of the wave.
    EXPECT_LT(LargestStep(Mix(synth, 0.137), last), kBound) << "to pitch " << c.pitch << ", volume " << c.volume;
  }
  EXPECT_LT(std::fabs(last), 1e-3f);
  Mix(synth, 0.1);
  EXPECT_EQ(synth.voiceCount(), 0);  // the faded voice gave its slot back
}

TEST(ToneSynthTest, SoundsAreSeededAndEndOnTheirOwn) {
  AudioPlayRecord crash;
  crash.clip = "crash";
  crash.timbre = AudioTimbre::Crash;
  crash.heard = 0.8f;
  AudioPlayRecord step = crash;
  step.timbre = AudioTimbre::Footstep;
  const AudioVoice city[] = {Voice(AudioTimbre::Ambience, 1, 0.5f)};
  auto run = [&] {
    ToneSynth synth(kRate);
    synth.SetVoices(city);
    synth.Start(crash);
    synth.Start(step);
    return Mix(synth, 1.0);
  };
  const std::vector<float> a = run(), b = run();
  EXPECT_EQ(a, b);

  ToneSynth synth(kRate);
  AudioPlayRecord unheard = crash;
  unheard.heard = 0;
  AudioPlayRecord engineLoop = crash;
  engineLoop.timbre = AudioTimbre::Engine;
  engineLoop.loop = true;  // sounds as its source's voice, not as a start
  for (const AudioPlayRecord& r : {unheard, engineLoop}) synth.Start(r);
  float last = 0;
  EXPECT_EQ(LargestStep(Mix(synth, 0.2), last), 0.f);

  synth.Start(crash);
  const std::vector<float> burst = Mix(synth, 1.0), after = Mix(synth, 0.2);
  float loudest = 0;
  for (float v : burst) loudest = std::max(loudest, std::fabs(v));
  EXPECT_GT(loudest, 0.2f);
  last = after.front();
  EXPECT_EQ(after.front(), 0.f);  // over within a second
  EXPECT_EQ(LargestStep(after, last), 0.f);
}

}  // namespace
}  // namespace engine
