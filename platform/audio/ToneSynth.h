#pragma once
// The tone synthesis that voices what the sources play, from each clip's timbre (the clips
// carry no sound data). A continuous voice follows its source's live pitch and volume, both
// ramped sample by sample so a change never clicks; other sounds play once. The noise is
// seeded, so the same calls give the same samples. Mix allocates nothing, so it may run on an
// audio device's thread, with the other calls made under the same lock.
#include <array>
#include <cstdint>
#include <span>

#include "platform/audio/AudioMixer.h"

namespace engine {

class ToneSynth {
 public:
  static constexpr int MaxVoices = 24;
  static constexpr int MaxSounds = 32;

  /// Samples per second, at least 8000 (lower rates are raised to it).
  explicit ToneSynth(int sampleRate);

  /// The continuous voices to sound: a voice per listed source, faded in when new, moving to
  /// its source's pitch and volume, faded out once its source is no longer listed. A silent new
  /// source takes no voice; sources beyond MaxVoices go unheard.
  void SetVoices(std::span<const AudioVoice> voices);
  /// Sounds a started sound once; records of continuous loops are skipped (their sources sound
  /// as voices), and so are sounds started while MaxSounds play.
  void Start(const AudioPlayRecord& r);
  /// Writes `n` mono samples (within -1..1) to `out`.
  void Mix(float* out, int n);

  /// The fundamental frequency (Hz) of a continuous timbre at `pitch`: the engine's firing
  /// note, the squeal's whine, the ambience's rumble.
  static double Fundamental(AudioTimbre t, double pitch);
  int sampleRate() const { return rate_; }
  /// Voices sounding or fading out.
  int voiceCount() const;

 private:
  struct Voice {
    bool used = false, live = false;
    uint64_t source = 0;
    AudioTimbre timbre = AudioTimbre::Engine;
    double phase = 0, frequency = 0, targetFrequency = 0;
    float gain = 0, targetGain = 0;
    float slow = 0, low = 0, low2 = 0;  // filtered noise
    uint32_t noise = 1;
  };
  struct Sound {
    bool used = false;
    AudioTimbre timbre = AudioTimbre::Tone;
    int age = 0, length = 0;
    double phase = 0, frequency = 0;
    float gain = 0, low = 0;
    uint32_t noise = 1;
  };
  float voiceSample(Voice& v);
  float soundSample(Sound& s);

  int rate_;
  float frequencyRamp_, gainRamp_;  // per-sample shares of the way to the targets
  uint32_t started_ = 0;            // sounds started, seeding each one's noise
  std::array<Voice, MaxVoices> voices_{};
  std::array<Sound, MaxSounds> sounds_{};
};

}  // namespace engine
